/*
 * Maps a series class name to its SeriesKind by exact, case-sensitive comparison with a fixed
 * table; any unlisted name, including a subclass known by its own name, gives NotDrawn.
 */
#include "render/SeriesKind.h"

#include <utility>

namespace kel::render {

SeriesKind SeriesKindOfClass(std::u16string_view className) {
  static constexpr std::pair<std::u16string_view, SeriesKind> kKinds[] = {
      {u"TLineSeries", SeriesKind::Line},         {u"THorizLineSeries", SeriesKind::HorizLine},
      {u"TFastLineSeries", SeriesKind::FastLine}, {u"TPointSeries", SeriesKind::Point},
      {u"TAreaSeries", SeriesKind::Area},         {u"THorizAreaSeries", SeriesKind::HorizArea},
      {u"TBarSeries", SeriesKind::Bar},           {u"THorizBarSeries", SeriesKind::HorizBar},
      {u"TPieSeries", SeriesKind::Pie},           {u"TGanttSeries", SeriesKind::Gantt},
      {u"TBubbleSeries", SeriesKind::Bubble},     {u"TArrowSeries", SeriesKind::Arrow},
      {u"TCandleSeries", SeriesKind::Candle},     {u"TVolumeSeries", SeriesKind::Volume},
      {u"TOHLCSeries", SeriesKind::OHLC},         {u"TChartShape", SeriesKind::Shape},
  };
  // A linear scan is enough for sixteen entries.
  for (const auto& [name, kind] : kKinds) {
    if (name == className) return kind;
  }
  return SeriesKind::NotDrawn;
}

}  // namespace kel::render
