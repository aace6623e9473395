// What the chart painter and the series painters share: the plot area, the
// axes in use with their scales, and the series to draw on them.
#pragma once

#include <string>
#include <vector>

#include "render/AxisScale.h"
#include "render/Canvas.h"
#include "render/SeriesKind.h"

namespace kel {
class TChartAxis;
class TChartSeries;
}  // namespace kel

namespace kel::render {

struct PlotAxis {
  TChartAxis* axis = nullptr;
  bool horizontal = false;
  ValueRange range;
  // The series' points stand at whole steps (bars, candles): the range is
  // widened by half a step and not rounded.
  bool category = false;
  bool dateTime = false;
  // A series whose point labels are shown as this axis's labels.
  const TChartSeries* labelSeries = nullptr;
  bool used = false;
  AxisScale scale;
  // The pixel column of a vertical axis, the pixel row of a horizontal one.
  double position = 0;
  bool otherSide = false;
};

// One bar of a bar series: where it starts and ends in values.
struct BarSpan {
  double from = 0, to = 0;
};

struct PlotSeries {
  TChartSeries* series = nullptr;
  SeriesKind kind = SeriesKind::NotDrawn;
  PlotAxis* horizAxis = nullptr;
  PlotAxis* vertAxis = nullptr;
  // Bars: the span of each point, and the slot among side-by-side series.
  std::vector<BarSpan> bars;
  int slot = 0, slots = 1;
};

struct Plot {
  Rect area;  // inside the axes
  int width = 0, height = 0;
  std::vector<PlotAxis> axes;
  std::vector<PlotSeries> series;
};

// The spans of every bar series of the plot (stacked, 100 % or side by
// side, as each series' MultiBar says) and their slots.
void LayOutBars(Plot& plot);

// Widens the series' axes' ranges by what it shows.
void IncludeSeriesRange(const PlotSeries& series);

// Draws the series inside the plot area, then its marks.
void PaintSeries(Canvas& canvas, Plot& plot, PlotSeries& series);

// The text of a value in the series' value format.
std::string SeriesValueText(const TChartSeries& series, double value);

}  // namespace kel::render
