// How a series is drawn, chosen by the name of its class: a class that is
// only named by the catalogue has no drawing of its own.
#pragma once

#include <string_view>

namespace kel::render {

enum class SeriesKind {
  Line,
  HorizLine,
  FastLine,
  Point,
  Area,
  HorizArea,
  Bar,
  HorizBar,
  Pie,
  Gantt,
  Bubble,
  Arrow,
  Candle,
  Volume,
  OHLC,
  Shape,
  NotDrawn,
};

SeriesKind SeriesKindOfClass(std::u16string_view className);

// Whether the kind places its points on the chart's axes.
inline bool UsesAxes(SeriesKind kind) {
  return kind != SeriesKind::Pie && kind != SeriesKind::NotDrawn;
}

// Whether the kind's points are placed along the vertical axis and its
// values along the horizontal one.
inline bool IsHorizontal(SeriesKind kind) {
  return kind == SeriesKind::HorizLine || kind == SeriesKind::HorizArea ||
         kind == SeriesKind::HorizBar || kind == SeriesKind::Gantt;
}

}  // namespace kel::render
