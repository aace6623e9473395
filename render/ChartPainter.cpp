/*
 * Paints a chart model onto a Canvas in one pass of ChartPainter::Paint. It fills the panel, then
 * places titles, the legend and the room for axes, each step shrinking the Rect `inner` that the
 * next step gets. CollectSeries turns the active series into PlotSeries in FPlot, with pointers to
 * PlotAxis entries in FPlot.axes. ScaleAxes then gives each axis its scale and pixel place.
 * Drawing then runs back wall, grid, series on axes, axes, pies and notes, so axes lie over the
 * series. FNotes holds a line for each series whose kind cannot be drawn.
 */
#include "render/ChartPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/attributes/Brush.h"
#include "model/attributes/Font.h"
#include "model/attributes/Pen.h"
#include "model/axes/AxisGridPen.h"
#include "model/axes/ChartAxis.h"
#include "model/axes/ChartAxisPen.h"
#include "model/axes/ChartAxisTitle.h"
#include "model/axes/Ticks.h"
#include "model/chart/Chart.h"
#include "model/series/ChartSeries.h"
#include "model/series/SeriesMarks.h"
#include "model/standard/PieSeries.h"
#include "model/titles/ChartTitle.h"
#include "model/titles/ChartWalls.h"
#include "model/titles/Legend.h"
#include "persist/StringList.h"
#include "platform/Utf.h"
#include "render/Colors.h"
#include "render/LabelFormat.h"
#include "render/ModelProperties.h"
#include "render/Outlines.h"
#include "render/Plot.h"
#include "render/Style.h"

namespace kel::render {
namespace {

// Left alignment gives Start, right gives End, and any other alignment is centred.
TextAnchor AnchorOf(TAlignment alignment) {
  return alignment == taLeftJustify    ? TextAnchor::Start
         : alignment == taRightJustify ? TextAnchor::End
                                       : TextAnchor::Middle;
}

// Only the first Labels().Count() points are checked, and the first non-empty label ends the scan.
bool HasLabels(const TChartSeries& series) {
  for (int i = 0; i < series.Labels().Count(); ++i)
    if (!series.XLabel(i).empty()) return true;
  return false;
}

// A place on an axis, its value, where a tick, a grid line and a text stand.
struct AxisLabel {
  double value;
  std::string text;
};

// One legend line: its text and the colour of its swatch.
struct LegendEntry {
  std::string text;
  Rgba color;
};

// Holds the state of one picture; PaintChart makes it, calls Paint once and drops it.
class ChartPainter {
 public:
  // The picture size goes into FPlot, where PaintPanel and the margins read it.
  ChartPainter(Canvas& canvas, TCustomChart& chart, int width, int height)
      : FCanvas(canvas), FChart(chart) {
    FPlot.width = width;
    FPlot.height = height;
  }
  void Paint();

 private:
  void PaintPanel();
  Rect PaintTitles(Rect inner);
  Rect PaintLegend(Rect inner);
  std::vector<LegendEntry> LegendEntries(size_t limit);
  void CollectSeries();
  PlotAxis* AxisFor(TChartAxis* axis, bool horizontal);
  void ScaleAxes(const Rect& area);
  Rect ReserveAxes(Rect inner);
  std::vector<AxisLabel> Labels(const PlotAxis& axis) const;
  void PaintBackWall();
  void PaintGrid();
  void PaintAxis(const PlotAxis& axis);
  void PaintPies(const std::vector<PlotSeries*>& pies);
  void PaintPie(PlotSeries& pie, const Rect& box);
  void PaintNotes();
  // Reads FPlot.area, so it is only meaningful once the area has been set in ReserveAxes.
  double AxisLength(const PlotAxis& axis) const {
    return axis.horizontal ? FPlot.area.Width() : FPlot.area.Height();
  }

  Canvas& FCanvas;
  TCustomChart& FChart;
  // The series, the axes and the plot area, all filled in during Paint.
  Plot FPlot;
  // Texts shown over the plot for series that cannot be drawn, gathered by CollectSeries.
  std::vector<std::string> FNotes;
  // Whether axes, grid and the back wall's frame are drawn.
  bool FHasAxes = false;
};

void ChartPainter::Paint() {
  PaintPanel();
  const double w = FPlot.width, h = FPlot.height;
  // Index 0 to 3 are the left, top, right and bottom margins, in percent of the picture's width or
  // height, or in pixels. Example: 5 percent of a width of 400 is 20 pixels.
  auto margin = [&](int index, double size) {
    const double value = FChart.Margin(index);
    return FChart.MarginUnits() == muPercent ? size * value / 100 : value;
  };
  Rect inner{margin(0, w), margin(1, h), w - margin(2, w), h - margin(3, h)};
  // Titles take their room from the margins inward before the legend takes its own.
  inner = PaintTitles(inner);
  // Series must be collected before the legend, which lists FPlot.series.
  CollectSeries();
  inner = PaintLegend(inner);
  std::vector<PlotSeries*> pies;
  for (PlotSeries& s : FPlot.series)
    if (s.kind == SeriesKind::Pie) pies.push_back(&s);
  // Axes are shown when the chart allows them and some series is not a pie, or when there are no
  // series at all. Example: two pies alone give no axes, while a pie with a line series gives
  // axes.
  FHasAxes = FChart.FAxisVisible && (pies.empty() || pies.size() < FPlot.series.size());
  FPlot.area = FHasAxes ? ReserveAxes(inner) : inner;
  // When titles, legend and axes leave no room, nothing more is drawn, not even the notes.
  if (FPlot.area.Empty()) return;
  PaintBackWall();
  if (FHasAxes) PaintGrid();
  // Only series drawn against axes are painted here; pies come after the axes.
  for (PlotSeries& s : FPlot.series) {
    if (UsesAxes(s.kind)) PaintSeries(FCanvas, FPlot, s);
  }
  if (FHasAxes) {
    for (const PlotAxis& axis : FPlot.axes)
      if (axis.used) PaintAxis(axis);
  }
  // Pies are painted after the axes, in the same plot area.
  if (!pies.empty()) PaintPies(pies);
  PaintNotes();
}

// Fills the whole picture, then draws an optional bevel and border over its edge.
void ChartPainter::PaintPanel() {
  const Rect all{0, 0, static_cast<double>(FPlot.width), static_cast<double>(FPlot.height)};
  // The chart colour falls back to white; FillOf can give no fill, and then the panel stays
  // unpainted.
  const std::optional<Fill> fill = FillOf(ToRgba(FChart.Color(), kWhite), FChart.Gradient(), all);
  if (fill) FCanvas.Draw(RectPath(all), &*fill, nullptr);
  // Raised bevels are light on the top and left and dark on the bottom and right; lowered bevels
  // swap the two.
  if (FChart.FBevelOuter != bvNone) {
    const bool raised = FChart.FBevelOuter == bvRaised;
    const Stroke light{raised ? kWhite : Rgba{0.5, 0.5, 0.5, 1}, 1, DashStyle::Solid};
    const Stroke dark{raised ? Rgba{0.5, 0.5, 0.5, 1} : kWhite, 1, DashStyle::Solid};
    // Coordinates on half pixels put 1-pixel lines on pixel centres, so they cover one whole row
    // or column.
    const double r = all.right - 0.5, b = all.bottom - 0.5;
    FCanvas.Draw({{{{0.5, b}, {0.5, 0.5}, {r, 0.5}}}, false}, nullptr, &light);
    FCanvas.Draw({{{{r, 0.5}, {r, b}, {0.5, b}}}, false}, nullptr, &dark);
  }
  if (const std::optional<Stroke> border = StrokeOf(*FChart.Border())) {
    // Insetting by half the width keeps the whole border inside the picture. Example: width 2
    // draws the rectangle from 1 to w - 1.
    const double half = border->width / 2;
    FCanvas.Draw(RectPath({half, half, all.right - half, all.bottom - half}), nullptr, &*border);
  }
}

// Title and SubTitle stack down from the top, then SubFoot and Foot stack up from the bottom. Each
// one takes its height plus 6 pixels off `inner`, which is returned.
Rect ChartPainter::PaintTitles(Rect inner) {
  struct Placed {
    TChartTitle* title;
    bool top;
  };
  const Placed titles[] = {{FChart.Title(), true},
                           {FChart.SubTitle(), true},
                           {FChart.SubFoot(), false},
                           {FChart.Foot(), false}};
  for (const Placed& placed : titles) {
    TChartTitle& title = *placed.title;
    const TStringList& lines = *title.Lines();
    // Hidden titles and titles with no lines take no room.
    if (!title.Visible() || lines.Count() == 0) continue;
    const Font font = FontOf(*title.Font());
    // "Ag" has both a capital and a descender, so its height serves as the height of any line.
    const double lineHeight = FCanvas.Measure("Ag", font).height;
    double textWidth = 0;
    std::vector<std::string> texts;
    // At most 100 lines are measured and drawn per title.
    for (int i = 0; i < lines.Count() && i < 100; ++i) {
      texts.push_back(Utf16ToUtf8(lines[i]));
      textWidth = std::max(textWidth, FCanvas.Measure(texts.back(), font).width);
    }
    const double height = lineHeight * static_cast<double>(texts.size());
    // Two pixels in from the current edge. Bottom titles are placed by their full height above it.
    const double top = placed.top ? inner.top + 2 : inner.bottom - 2 - height;
    const TextAnchor anchor = AnchorOf(title.Alignment());
    // The anchor's x is 4 pixels inside the left or right edge, or the middle of `inner`.
    const double x = anchor == TextAnchor::Start ? inner.left + 4
                     : anchor == TextAnchor::End ? inner.right - 4
                                                 : (inner.left + inner.right) / 2;
    // The box is sized to the widest line plus 2 pixels on each side and 1 above and below, and
    // starts from the anchor in the same way the text does.
    if (!title.Transparent()) {
      const double left = anchor == TextAnchor::Start ? x - 2
                          : anchor == TextAnchor::End ? x - textWidth - 2
                                                      : x - textWidth / 2 - 2;
      const Rect box{left, top - 1, left + textWidth + 4, top + height + 1};
      const std::optional<Fill> fill =
          BrushFill(*title.Brush(), ToRgba(title.Color(), kWhite), box);
      const std::optional<Stroke> frame = StrokeOf(*title.Pen());
      FCanvas.Draw(RectPath(box), fill ? &*fill : nullptr, frame ? &*frame : nullptr);
    }
    for (size_t i = 0; i < texts.size(); ++i)
      FCanvas.Text(texts[i], x, top + lineHeight * static_cast<double>(i), anchor, font);
    // Example: two lines of height 14 take 28 + 6 = 34 pixels from the top of `inner`.
    if (placed.top)
      inner.top += height + 6;
    else
      inner.bottom -= height + 6;
  }
  return inner;
}

// Builds at most `limit` entries before any reversal, so an inverted list shows the first `limit`
// entries in reverse order.
std::vector<LegendEntry> ChartPainter::LegendEntries(size_t limit) {
  TChartLegend& legend = *FChart.Legend();
  std::vector<PlotSeries*> shown;
  for (PlotSeries& s : FPlot.series)
    if (s.series->ShowInLegend()) shown.push_back(&s);
  std::vector<LegendEntry> entries;
  TLegendStyle style = legend.LegendStyle();
  // Automatic style lists the points of a series when exactly one series is in the legend, and
  // lists the series otherwise.
  if (style == lsAuto) style = shown.size() == 1 ? lsValues : lsSeries;
  // With no series in the legend, the values style falls through to the series branch, which then
  // makes no entries.
  if (style == lsValues && !shown.empty()) {
    TChartSeries& series = *shown.front()->series;
    const TChartValueList& values = *series.MandatoryValueList();
    double total = 0;
    // The total is summed only for the percent styles; null points are left out of it.
    if (legend.TextStyle() == ltsLeftPercent || legend.TextStyle() == ltsRightPercent ||
        legend.TextStyle() == ltsPercent || legend.TextStyle() == ltsXAndPercent) {
      for (int i = 0; i < series.Count(); ++i)
        if (!series.IsNull(i)) total += std::fabs(values.Value(i));
    }
    // Points start at FirstValue, a negative one counting as 0, and null points make no entry.
    for (int i = std::max(legend.FirstValue(), 0); i < series.Count() && entries.size() < limit;
         ++i) {
      if (series.IsNull(i)) continue;
      const std::string label = Utf16ToUtf8(series.XLabel(i));
      const std::string value = SeriesValueText(series, values.Value(i));
      // Each share is the absolute value's percent of the total. Example: values 1 and -3 give "25
      // %" and "75 %". A total of zero shows "0 %".
      const std::string percent =
          FormatNumber(total > 0 ? std::fabs(values.Value(i)) * 100 / total : 0, u"##0.##") + " %";
      const std::string x = SeriesValueText(series, series.NotMandatoryValueList()->Value(i));
      std::string text;
      switch (legend.TextStyle()) {
        case ltsPlain:
          text = label;
          break;
        case ltsLeftValue:
          text = value + " " + label;
          break;
        case ltsRightValue:
          text = label + " " + value;
          break;
        case ltsLeftPercent:
          text = percent + " " + label;
          break;
        case ltsRightPercent:
          text = label + " " + percent;
          break;
        case ltsXValue:
          text = x;
          break;
        case ltsValue:
          text = value;
          break;
        case ltsPercent:
          text = percent;
          break;
        case ltsXAndValue:
          text = x + " " + value;
          break;
        case ltsXAndPercent:
          text = x + " " + percent;
          break;
        case ltsXAndText:
          text = x + " " + label;
          break;
      }
      // The point's own colour, falling back to the series colour.
      const TColor color = series.ValueColor(i);
      entries.push_back({text, ToRgba(color, ToRgba(series.EffectiveColor()))});
    }
  } else {
    for (PlotSeries* s : shown) {
      if (entries.size() >= limit) break;
      TChartSeries& series = *s->series;
      // The text falls back from the legend title to the series title, then to the series name.
      std::u16string title = series.LegendTitle();
      if (title.empty()) title = series.Title();
      if (title.empty()) title = series.Name();
      std::string text = Utf16ToUtf8(title);
      // The last-values style appends the series' last value; a series with no points shows only
      // its name.
      if (style == lsLastValues && series.Count() > 0)
        text += " " + SeriesValueText(series, series.MandatoryValueList()->Last());
      entries.push_back({text, ToRgba(series.EffectiveColor())});
    }
  }
  if (legend.Inverted()) std::reverse(entries.begin(), entries.end());
  return entries;
}

// Draws the legend box and its entries and returns `inner` less the legend's side. The box is
// sized by the widest entry, laid out as a column on the left or right, otherwise as a row.
Rect ChartPainter::PaintLegend(Rect inner) {
  TChartLegend* legend = FChart.Legend();
  if (legend == nullptr || !legend->Visible() || FPlot.series.empty()) return inner;
  const Font font = FontOf(*legend->Font());
  // Each line is the text height plus the legend's vertical spacing.
  const double lineHeight = FCanvas.Measure("Ag", font).height + legend->VertSpacing();
  const bool vertical = legend->Alignment() == laLeft || legend->Alignment() == laRight;
  // Only the entries that fit are made: a series of millions of points lists
  // as many as the legend can show.
  const size_t fitting =
      static_cast<size_t>(std::max(1.0, vertical ? (inner.Height() - 8) / lineHeight : 200.0));
  // A column holds as many lines as fit in the height less 8 pixels of padding, at least one. A
  // row makes at most 200 entries. Example: height 300 with lines of 14 gives 20 entries.
  const std::vector<LegendEntry> entries = LegendEntries(fitting);
  if (entries.empty()) return inner;
  double textWidth = 0;
  std::vector<double> widths;
  for (const LegendEntry& entry : entries) {
    widths.push_back(FCanvas.Measure(entry.text, font).width);
    textWidth = std::max(textWidth, widths.back());
  }
  // The swatch grows with ColorWidth and is held between 6 and 40 pixels. Example: lines of 15
  // with ColorWidth 25 give 15 pixels.
  const double symbol = std::clamp(lineHeight * legend->ColorWidth() / 20.0 * 0.8, 6.0, 40.0);
  const double gap = legend->TextSymbolGap() + 4;
  const double itemWidth = symbol + gap + textWidth;
  Rect box;
  size_t shown = entries.size();
  // A column is centred in the height and cut off at the bottom of `inner`; lines beyond the cut
  // are still drawn.
  if (vertical) {
    const double width = itemWidth + 12;
    const double height = lineHeight * static_cast<double>(shown) + 8;
    const double left = legend->Alignment() == laRight ? inner.right - width : inner.left;
    const double top = inner.top + std::max(0.0, (inner.Height() - height) / 2);
    box = {left, top, left + width, std::min(top + height, inner.bottom)};
  } else {
    // A row keeps entries while they fit the width, each taking its swatch, gap, text and 10
    // pixels. So a row can show none, and then only its frame is drawn.
    double total = 8;
    shown = 0;
    for (double w : widths) {
      if (total + symbol + gap + w + 10 > inner.Width()) break;
      total += symbol + gap + w + 10;
      ++shown;
    }
    const double height = lineHeight + 8;
    const double left = inner.left + std::max(0.0, (inner.Width() - total) / 2);
    const double top = legend->Alignment() == laTop ? inner.top : inner.bottom - height;
    box = {left, top, left + total, top + height};
  }
  // A custom position keeps the size but moves the box to the legend's Left and Top.
  if (legend->CustomPosition()) {
    box = {static_cast<double>(legend->Left()), static_cast<double>(legend->Top()),
           legend->Left() + box.Width(), legend->Top() + box.Height()};
  }
  const std::optional<Fill> fill =
      legend->Transparent() ? std::nullopt
                            : BrushFill(*legend->Brush(), ToRgba(legend->Color(), kWhite), box);
  const std::optional<Stroke> frame = StrokeOf(*legend->Pen());
  FCanvas.Draw(RectPath(box), fill ? &*fill : nullptr, frame ? &*frame : nullptr);
  double x = box.left + 6, y = box.top + 4;
  for (size_t i = 0; i < shown; ++i) {
    const LegendEntry& entry = entries[i];
    const Fill swatch{entry.color, std::nullopt, {}, {}};
    const Stroke outline{kBlack, 1, DashStyle::Solid};
    // The swatch leaves a fifth of the line height free above and below.
    const double inset = lineHeight * 0.2;
    FCanvas.Draw(RectPath({x, y + inset, x + symbol, y + lineHeight - inset}), &swatch, &outline);
    Font itemFont = font;
    // With FontSeriesColor, each entry's text takes its swatch colour.
    if (legend->FontSeriesColor()) itemFont.color = entry.color;
    FCanvas.Text(entry.text, x + symbol + gap, y, TextAnchor::Start, itemFont);
    if (vertical)
      y += lineHeight;
    else
      x += symbol + gap + widths[i] + 10;
  }
  // A legend at a custom position, or one that does not resize the chart, overlaps the plot
  // instead of taking room.
  if (legend->CustomPosition() || !legend->ResizeChart()) return inner;
  switch (legend->Alignment()) {
    case laLeft:
      inner.left = box.right + 6;
      break;
    case laRight:
      inner.right = box.left - 6;
      break;
    case laTop:
      inner.top = box.bottom + 6;
      break;
    case laBottom:
      inner.bottom = box.top - 6;
      break;
  }
  return inner;
}

// Returns the one PlotAxis for a model axis, appending it on first use. The pointer is into
// FPlot.axes, which is why CollectSeries reserves the vector first.
PlotAxis* ChartPainter::AxisFor(TChartAxis* axis, bool horizontal) {
  for (PlotAxis& plotAxis : FPlot.axes)
    if (plotAxis.axis == axis) return &plotAxis;
  PlotAxis plotAxis;
  plotAxis.axis = axis;
  plotAxis.horizontal = horizontal;
  // The top and right axes, and custom axes that ask for it, stand on the far side of the plot
  // area.
  plotAxis.otherSide = axis == FChart.TopAxis() || axis == FChart.RightAxis() || axis->OtherSide();
  FPlot.axes.push_back(plotAxis);
  return &FPlot.axes.back();
}

// Makes the PlotSeries for the active series, ties each to its two axes, and marks which axes are
// used, which hold dates and which take point labels.
void ChartPainter::CollectSeries() {
  // The standard axes first, so that the plot's axes never move once taken.
  FPlot.axes.reserve(4 + static_cast<size_t>(FChart.CustomAxes()->Count()) + 1);
  // The standard axes come first in the order left, bottom, right, top, so they are always the
  // first four entries.
  AxisFor(FChart.LeftAxis(), false);
  AxisFor(FChart.BottomAxis(), true);
  AxisFor(FChart.RightAxis(), false);
  AxisFor(FChart.TopAxis(), true);
  for (int i = 0; i < FChart.CustomAxes()->Count(); ++i) {
    TChartAxis* custom = FChart.CustomAxes()->Items(i);
    AxisFor(custom, custom->Horizontal());
  }
  for (int i = 0; i < FChart.SeriesCount(); ++i) {
    auto* series = dynamic_cast<TChartSeries*>(&FChart.Series(i)->SeriesComponent());
    // Items that are not chart series, and inactive series, are skipped without a note.
    if (series == nullptr || !series->Active()) continue;
    PlotSeries s;
    s.series = series;
    s.kind = SeriesKindOfClass(series->ClassName());
    // A kind that cannot be drawn becomes a note such as "TFooSeries (Series1): not drawn" and
    // takes no axes.
    if (s.kind == SeriesKind::NotDrawn) {
      FNotes.push_back(Utf16ToUtf8(series->ClassName()) + " (" + Utf16ToUtf8(series->Name()) +
                       "): not drawn");
      continue;
    }
    // Any horizontal choice other than top or a set custom axis, both axes included, ties the
    // series to the bottom axis; the vertical choice works the same way with the left axis.
    TChartAxis* h = series->HorizAxis() == aTopAxis ? FChart.TopAxis() : FChart.BottomAxis();
    if (series->HorizAxis() == aCustomHorizAxis && series->CustomHorizAxis() != nullptr)
      h = series->CustomHorizAxis();
    TChartAxis* v = series->VertAxis() == aRightAxis ? FChart.RightAxis() : FChart.LeftAxis();
    if (series->VertAxis() == aCustomVertAxis && series->CustomVertAxis() != nullptr)
      v = series->CustomVertAxis();
    s.horizAxis = AxisFor(h, true);
    s.vertAxis = AxisFor(v, false);
    FPlot.series.push_back(s);
  }
  // LayOutBars runs once every series is in FPlot.
  LayOutBars(FPlot);
  // Ranges are taken after bar layout, and only for series drawn on axes.
  for (PlotSeries& s : FPlot.series) {
    if (!UsesAxes(s.kind)) continue;
    IncludeSeriesRange(s);
    // Both axes of a side when the series asks for both.
    if (s.series->HorizAxis() == aBothHorizAxis)
      AxisFor(FChart.TopAxis(), true)->range = s.horizAxis->range;
    // The right axis gets a copy of the left axis's range as it stands after this series.
    if (s.series->VertAxis() == aBothVertAxis)
      AxisFor(FChart.RightAxis(), false)->range = s.vertAxis->range;
    for (PlotAxis* axis : {s.horizAxis, s.vertAxis}) {
      axis->used = true;
      // The axis that runs across the series' own direction carries the point positions. Example:
      // for an upright bar series, that is the horizontal axis.
      const bool onPositions = axis->horizontal != IsHorizontal(s.kind);
      const TChartValueList* list = axis->horizontal ? s.series->XValues() : s.series->YValues();
      // One date-time value list is enough to make its axis a date-time axis.
      if (list->DateTime()) axis->dateTime = true;
      const TAxisLabelStyle style = axis->axis->LabelStyle();
      // The first fitting series with point labels gives an axis its texts; shape series never do.
      if (onPositions && axis->labelSeries == nullptr && (style == talAuto || style == talText) &&
          HasLabels(*s.series) && s.kind != SeriesKind::Shape)
        axis->labelSeries = s.series;
    }
  }
  // With no series on axes, the left and bottom axes are still drawn, so an empty chart keeps its
  // frame of axes.
  if (FPlot.series.empty() || std::all_of(FPlot.series.begin(), FPlot.series.end(),
                                          [](const PlotSeries& s) { return !UsesAxes(s.kind); })) {
    // A chart without series on axes still shows its left and bottom axes.
    for (PlotAxis& axis : FPlot.axes)
      if (axis.axis == FChart.LeftAxis() || axis.axis == FChart.BottomAxis()) axis.used = true;
  }
  // Hidden axes are never drawn, whatever their series.
  for (PlotAxis& axis : FPlot.axes) {
    if (!axis.axis->Visible()) axis.used = false;
  }
}

// Gives each axis its AxisScale from its range or its fixed ends, and its pixel span and place
// within `area`.
void ChartPainter::ScaleAxes(const Rect& area) {
  for (PlotAxis& plotAxis : FPlot.axes) {
    const TChartAxis& axis = *plotAxis.axis;
    // An axis with no values starts at 0 to 0, which AxisScale widens to -1 to 1.
    double minimum = plotAxis.range.empty ? 0 : plotAxis.range.min;
    double maximum = plotAxis.range.empty ? 0 : plotAxis.range.max;
    // An end that is not automatic takes the axis's fixed value; ends given the wrong way round
    // are swapped.
    const bool autoMin = axis.Automatic() || axis.AutomaticMinimum();
    const bool autoMax = axis.Automatic() || axis.AutomaticMaximum();
    if (!autoMin) minimum = axis.Minimum();
    if (!autoMax) maximum = axis.Maximum();
    if (maximum < minimum) std::swap(minimum, maximum);
    const double length = plotAxis.horizontal ? area.Width() : area.Height();
    // Number axes get about one label per 40 pixels. Example: 3 to 97 on 400 pixels gives step 10,
    // so the axis runs 0 to 100. Category, date-time and logarithmic axes keep their exact ends.
    if (!plotAxis.category && !plotAxis.dateTime && !axis.Logarithmic() && maximum > minimum) {
      // Automatic ends are rounded outward to the labels' step.
      const double step = RoundStep(maximum - minimum, std::max(2, static_cast<int>(length / 40)));
      if (autoMin) minimum = std::floor(minimum / step + 1e-9) * step;
      if (autoMax) maximum = std::ceil(maximum / step - 1e-9) * step;
    }
    plotAxis.scale =
        AxisScale(minimum, maximum, axis.Logarithmic(), axis.LogarithmicBase(), axis.Inverted());
    // StartPosition and EndPosition are percents of the plot area's length.
    const double start = axis.StartPosition() / 100, end = axis.EndPosition() / 100;
    if (plotAxis.horizontal) {
      plotAxis.scale.Place(area.left + area.Width() * start, area.left + area.Width() * end);
      // Only custom axes move inward by PositionPercent of the plot area's other side; the
      // standard axes sit on its edge.
      const double offset = axis.IsCustom() ? area.Height() * axis.PositionPercent() / 100 : 0;
      plotAxis.position = plotAxis.otherSide ? area.top + offset : area.bottom - offset;
    } else {
      // Vertical axes run from the bottom upward, since pixel y grows downward.
      plotAxis.scale.Place(area.bottom - area.Height() * start, area.bottom - area.Height() * end);
      const double offset = axis.IsCustom() ? area.Width() * axis.PositionPercent() / 100 : 0;
      plotAxis.position = plotAxis.otherSide ? area.right - offset : area.left + offset;
    }
  }
}

// Gives the values and texts to label on an axis. These are the points' own labels when the axis
// has a label series; otherwise they are values chosen from the scale and formatted as numbers or
// dates.
std::vector<AxisLabel> ChartPainter::Labels(const PlotAxis& plotAxis) const {
  std::vector<AxisLabel> labels;
  TChartAxis& axis = *plotAxis.axis;
  // Labels turned off, or the none style, give no labels.
  if (!axis.Labels() || axis.LabelStyle() == talNone) return labels;
  // An automatic axis without values has nothing to label.
  if (plotAxis.range.empty && axis.Automatic()) return labels;
  const Font font = FontOf(*axis.LabelsFont());
  const double length = std::max(AxisLength(plotAxis), 1.0);
  // Uses the scale's ends in rising order, whatever their order in the scale.
  const double minimum = std::min(plotAxis.scale.Minimum(), plotAxis.scale.Maximum());
  const double maximum = std::max(plotAxis.scale.Minimum(), plotAxis.scale.Maximum());
  if (plotAxis.labelSeries != nullptr) {
    // The points' own labels, where they do not overlap the previous one.
    const TChartSeries& series = *plotAxis.labelSeries;
    // Labels along a vertical axis are spaced by text height, and those along a horizontal one by
    // text width.
    const bool alongY = !plotAxis.horizontal;
    double lastPixel = -1e9;
    const double room = alongY ? font.pixelSize * 1.4 : 0;
    for (int i = 0; i < series.Count() && labels.size() < 1000; ++i) {
      const double value = alongY ? series.YValue(i) : series.XValue(i);
      if (value < minimum || value > maximum) continue;
      const std::u16string label = series.XLabel(i);
      if (label.empty()) continue;
      const double pixel = plotAxis.scale.ToPixel(value);
      // Labels closer than a few pixels overlap whatever their width.
      if (std::fabs(pixel - lastPixel) < 4) continue;
      // Only labels past the quick 4-pixel check are measured, which keeps long series cheap.
      const std::string text = Utf16ToUtf8(label);
      // Example: an 11-pixel font needs 15.4 pixels between vertical labels; horizontal labels
      // need their width plus 30 percent of LabelsSeparation.
      const double need =
          alongY ? room : FCanvas.Measure(text, font).width + axis.LabelsSeparation() * 0.3;
      if (std::fabs(pixel - lastPixel) < need) continue;
      lastPixel = pixel;
      labels.push_back({value, text});
    }
    return labels;
  }
  // Each label is assumed to need 5 times the font size across, or 1.8 times upright, plus half
  // the separation. Example: 500 pixels, an 11-pixel font and separation 10 across give 500 / 60 =
  // 8 labels at most.
  const double sample = plotAxis.horizontal ? font.pixelSize * 5 : font.pixelSize * 1.8;
  const int maxCount =
      std::max(2, static_cast<int>(length / (sample + axis.LabelsSeparation() * 0.5)));
  std::vector<double> values;
  if (plotAxis.dateTime && !plotAxis.scale.Logarithmic()) {
    const double step =
        axis.Increment() > 0 ? axis.Increment() : DateTimeStep(maximum - minimum, maxCount);
    // The count passed is one more than the steps in the range, so LabelValues accepts the date
    // step. Example: 10 days at 2-day steps passes 6, and 5 ≤ 6.
    values = plotAxis.scale.LabelValues(step, 1 + static_cast<int>((maximum - minimum) / step));
  } else {
    values = plotAxis.scale.LabelValues(axis.Increment(), maxCount);
  }
  for (double value : values) {
    std::string text;
    if (plotAxis.dateTime) {
      std::u16string format = axis.DateTimeFormat();
      // Without a format, a span under 2 days shows hours and minutes, and a longer span shows the
      // date.
      if (format.empty()) format = maximum - minimum < 2 ? u"hh:nn" : u"dd/mm/yyyy";
      text = FormatDateTime(value, format);
    } else {
      // Numbers use the axis format, or a grouped format with up to three decimals.
      text = FormatNumber(value,
                          axis.AxisValuesFormat().empty() ? u"#,##0.###" : axis.AxisValuesFormat());
    }
    labels.push_back({value, text});
  }
  return labels;
}

// Shrinks `inner` by the room each standard axis's ticks, labels and title need on its side, and
// leaves the axes scaled to the result.
Rect ChartPainter::ReserveAxes(Rect inner) {
  // The room of the labels depends on the scale, which depends on the room
  // left: scaled once on the whole space, then again inside the reserve.
  ScaleAxes(inner);
  // On the first pass AxisLength, which Labels uses, measures the whole `inner`.
  FPlot.area = inner;
  Rect area = inner;
  for (const PlotAxis& plotAxis : FPlot.axes) {
    // Custom axes take no room of their own; they stand inside the plot area.
    if (!plotAxis.used || plotAxis.axis->IsCustom()) continue;
    TChartAxis& axis = *plotAxis.axis;
    const Font font = FontOf(*axis.LabelsFont());
    // The room for a side is the tick plus 3 pixels, then the labels' depth, then the title's
    // height plus 4.
    double size = axis.TickLength() + 3;
    const std::vector<AxisLabel> labels = Labels(plotAxis);
    double widest = 0;
    for (const AxisLabel& label : labels)
      widest = std::max(widest, FCanvas.Measure(label.text, font).width);
    const double textHeight = FCanvas.Measure("Ag", font).height;
    // A turned label, at any angle that is not a multiple of 180, makes a horizontal axis as deep
    // as the widest label and a vertical one as wide as a text line.
    const bool turned = axis.LabelsAngle() % 180 != 0;
    if (!labels.empty()) size += plotAxis.horizontal != turned ? textHeight : widest;
    TChartAxisTitle* title = axis.Title();
    if (title->Visible() && !title->Caption().empty())
      size += FCanvas.Measure("Ag", FontOf(*title->Font())).height + 4;
    // Two axes on one side take the larger of their rooms, not the sum, since each is measured
    // from `inner`.
    if (plotAxis.horizontal) {
      if (plotAxis.otherSide)
        area.top = std::max(area.top, inner.top + size);
      else
        area.bottom = std::min(area.bottom, inner.bottom - size);
      // Room for the half of the first and last label beyond the ends.
      area.left = std::max(area.left, inner.left + widest / 2);
      area.right = std::min(area.right, inner.right - widest / 2);
    } else {
      // On a vertical axis, half a text line is kept at the top, so the highest label is not cut
      // off.
      if (plotAxis.otherSide)
        area.right = std::min(area.right, inner.right - size);
      else
        area.left = std::max(area.left, inner.left + size);
      area.top = std::max(area.top, inner.top + textHeight / 2);
    }
  }
  // The second scaling on the smaller area can choose other round ends than the first pass
  // measured.
  ScaleAxes(area);
  return area;
}

// Draws the plot area's back wall, in the wall colour or its gradient.
void ChartPainter::PaintBackWall() {
  TChartBackWall& wall = *FChart.Walls().Back();
  if (!wall.Visible()) return;
  const Rect& a = FPlot.area;
  const TKelBrush& brush = *wall.Brush();
  std::optional<Fill> fill;
  // A transparent wall gets no fill. The gradient is used only when the brush has one.
  if (!wall.Transparent()) {
    fill = FillOf(ToRgba(wall.Color(), kWhite),
                  brush.HasGradient() ? const_cast<TKelBrush&>(brush).Gradient() : nullptr, a);
  }
  // A chart without axes, such as one of pies alone, gets no frame.
  const std::optional<Stroke> frame = FHasAxes ? StrokeOf(*wall.Pen()) : std::nullopt;
  FCanvas.Draw(RectPath(a), fill ? &*fill : nullptr, frame ? &*frame : nullptr);
}

// Draws one grid line across the plot area at each label of each used axis.
void ChartPainter::PaintGrid() {
  const Rect& a = FPlot.area;
  for (const PlotAxis& plotAxis : FPlot.axes) {
    if (!plotAxis.used) continue;
    // No grid is drawn for an axis when StrokeOf gives no stroke for its grid pen.
    const std::optional<Stroke> grid = StrokeOf(*plotAxis.axis->Grid(), {0.5, 0.5, 0.5, 1});
    if (!grid) continue;
    Path lines{{}, false};
    for (const AxisLabel& label : Labels(plotAxis)) {
      // Rounding to a whole pixel and adding 0.5 lays the line on a pixel centre, so a 1-pixel
      // line stays sharp.
      const double p = std::round(plotAxis.scale.ToPixel(label.value)) + 0.5;
      if (plotAxis.horizontal)
        lines.outlines.push_back({{p, a.top}, {p, a.bottom}});
      else
        lines.outlines.push_back({{a.left, p}, {a.right, p}});
    }
    FCanvas.Draw(lines, nullptr, &*grid);
  }
}

// Draws an axis line, its outer and inner ticks and its labels, then a title beyond the farthest
// label.
void ChartPainter::PaintAxis(const PlotAxis& plotAxis) {
  TChartAxis& axis = *plotAxis.axis;
  const double at = plotAxis.position;
  // The line spans the scale's two ends in pixels, whichever way the axis runs.
  const double start = plotAxis.scale.ToPixel(plotAxis.scale.Minimum());
  const double end = plotAxis.scale.ToPixel(plotAxis.scale.Maximum());
  // Outer ticks on the bottom and left axes point down and left; on the far-side axes they point
  // up and right. Inner ticks point the other way.
  const double outward = plotAxis.otherSide ? -1 : 1;  // down or left is outward
  if (const std::optional<Stroke> line = StrokeOf(*axis.Axis())) {
    FCanvas.Draw(plotAxis.horizontal ? Path{{{{start, at}, {end, at}}}, false}
                                     : Path{{{{at, start}, {at, end}}}, false},
                 nullptr, &*line);
  }
  const std::vector<AxisLabel> labels = Labels(plotAxis);
  const std::optional<Stroke> ticks = StrokeOf(*axis.Ticks(), {0.25, 0.25, 0.25, 1});
  const std::optional<Stroke> inner = StrokeOf(*axis.TicksInner(), {0.25, 0.25, 0.25, 1});
  Path tickPath{{}, false}, innerPath{{}, false};
  for (const AxisLabel& label : labels) {
    const double p = plotAxis.scale.ToPixel(label.value);
    const double length = axis.TickLength(), innerLength = axis.TickInnerLength();
    if (plotAxis.horizontal) {
      tickPath.outlines.push_back({{p, at}, {p, at + outward * length}});
      if (innerLength > 0) innerPath.outlines.push_back({{p, at}, {p, at - outward * innerLength}});
    } else {
      tickPath.outlines.push_back({{at, p}, {at - outward * length, p}});
      if (innerLength > 0) innerPath.outlines.push_back({{at, p}, {at + outward * innerLength, p}});
    }
  }
  // A tick length of zero or less draws no outer ticks.
  if (ticks && axis.TickLength() > 0) FCanvas.Draw(tickPath, nullptr, &*ticks);
  if (inner) FCanvas.Draw(innerPath, nullptr, &*inner);
  const Font font = FontOf(*axis.LabelsFont());
  const double angle = axis.LabelsAngle();
  const double gap = axis.TickLength() + 3;
  // How far the labels reach from the tick gap, so that the title clears them.
  double farthest = 0;
  for (const AxisLabel& label : labels) {
    const double p = plotAxis.scale.ToPixel(label.value);
    const TextExtent extent = FCanvas.Measure(label.text, font);
    if (plotAxis.horizontal) {
      // Unturned labels are centred on their tick: below the axis, or above it on the far side.
      if (angle == 0) {
        const double y = plotAxis.otherSide ? at - gap - extent.height : at + gap;
        FCanvas.Text(label.text, p, y, TextAnchor::Middle, font);
        farthest = std::max(farthest, extent.height);
      } else {
        // A turned label ends at its tick and is moved half a line left so that it is centred on
        // it.
        FCanvas.Text(label.text, p - extent.height / 2, at + outward * gap, TextAnchor::End, font,
                     angle);
        farthest = std::max(farthest, extent.width);
      }
    } else {
      // Vertical labels end just left of the axis, or start just right of it on the far side, and
      // are centred on their tick's height.
      const double x = plotAxis.otherSide ? at + gap : at - gap;
      FCanvas.Text(label.text, x, p - extent.height / 2,
                   plotAxis.otherSide ? TextAnchor::Start : TextAnchor::End, font);
      farthest = std::max(farthest, extent.width);
    }
  }
  TChartAxisTitle& title = *axis.Title();
  if (!title.Visible() || title.Caption().empty()) return;
  const Font titleFont = FontOf(*title.Font());
  const std::string caption = Utf16ToUtf8(title.Caption());
  const double titleHeight = FCanvas.Measure(caption, titleFont).height;
  const double middle = (start + end) / 2;
  // The title stands 2 pixels beyond the tick gap and the deepest label.
  const double distance = gap + farthest + 2;
  if (plotAxis.horizontal) {
    const double y = plotAxis.otherSide ? at - distance - titleHeight : at + distance;
    FCanvas.Text(caption, middle, y, TextAnchor::Middle, titleFont);
  } else if (plotAxis.otherSide) {
    // Far-side vertical titles read from top to bottom, and near-side ones from bottom to top. The
    // x is offset by the title height, since a turned text's box grows from its anchor.
    FCanvas.Text(caption, at + distance + titleHeight, middle, TextAnchor::Middle, titleFont, -90);
  } else {
    FCanvas.Text(caption, at - distance - titleHeight, middle, TextAnchor::Middle, titleFont, 90);
  }
}

// Several pies share the plot area side by side. Example: 600 pixels and 3 pies give 200 each.
void ChartPainter::PaintPies(const std::vector<PlotSeries*>& pies) {
  // Several pies share the plot area side by side.
  const Rect& a = FPlot.area;
  const double width = a.Width() / static_cast<double>(pies.size());
  for (size_t i = 0; i < pies.size(); ++i)
    PaintPie(*pies[i], {a.left + width * static_cast<double>(i), a.top,
                        a.left + width * static_cast<double>(i + 1), a.bottom});
}

// Draws a pie's slices in turn from its rotation angle, each slice sweeping its share of the
// total. An optional mark on a line from each slice's edge follows.
void ChartPainter::PaintPie(PlotSeries& plotSeries, const Rect& box) {
  auto& pie = static_cast<TPieSeries&>(*plotSeries.series);
  const TChartValueList& values = *pie.YValues();
  // The total uses absolute values, so negative values get slices by their size.
  double total = 0;
  int biggest = -1;
  // Slices of a value that is not a finite number are left out.
  auto shown = [&](int i) { return !pie.IsNull(i) && std::isfinite(values.Value(i)); };
  // `biggest` ends as the first of the largest values, or stays -1 with nothing to show.
  for (int i = 0; i < pie.Count(); ++i) {
    if (!shown(i)) continue;
    total += std::fabs(values.Value(i));
    if (biggest < 0 || std::fabs(values.Value(i)) > std::fabs(values.Value(biggest))) biggest = i;
  }
  TSeriesMarks& marks = *pie.Marks();
  const Font markFont = FontOf(*marks.Font());
  const double markHeight = FCanvas.Measure("Ag", markFont).height;
  double labelWidth = 0;
  if (marks.Visible()) {
    // Only the first 200 points are measured, to leave room beside the pie for the widest mark.
    for (int i = 0; i < pie.Count() && i < 200; ++i) {
      if (!shown(i)) continue;
      const std::u16string label = pie.XLabel(i);
      labelWidth = std::max(
          labelWidth,
          FCanvas
              .Measure(label.empty() ? SeriesValueText(pie, values.Value(i)) : Utf16ToUtf8(label),
                       markFont)
              .width);
    }
  }
  // The gap between the pie and its marks, with the marks' line running through it.
  const double room = marks.Visible() ? 14 : 4;
  const Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  // The radii leave room for the marks on each side but never go below 4 pixels.
  double rx = std::max(4.0, box.Width() / 2 - labelWidth - room);
  double ry = std::max(4.0, box.Height() / 2 - markHeight - room);
  // A circled pie takes the smaller radius on both axes; custom radii then override either one.
  if (pie.Circled()) rx = ry = std::min(rx, ry);
  if (pie.CustomXRadius() > 0) rx = pie.CustomXRadius();
  if (pie.CustomYRadius() > 0) ry = pie.CustomYRadius();
  // With no positive finite total nothing is drawn, marks included.
  if (!(total > 0) || !std::isfinite(total)) return;
  const std::optional<Stroke> pen = StrokeOf(*pie.Pen(), kBlack);
  const int explodeBiggest = static_cast<int>(OrdinalProperty(pie, u"ExplodeBiggest", 0));
  // The rotation is in degrees, and the angles grow counter-clockwise.
  double angle = pie.RotationAngle() * kPi / 180;
  struct Slice {
    int index;
    double middle;
    Point centre;
  };
  std::vector<Slice> slices;
  for (int i = 0; i < pie.Count(); ++i) {
    if (!shown(i)) continue;
    // Example: values 1 and 3 sweep a quarter and three quarters of the circle.
    const double sweep = 2 * kPi * std::fabs(values.Value(i)) / total;
    const double middle = angle + sweep / 2;
    // A slice's explode percent, raised to ExplodeBiggest for the largest slice, moves it out by
    // that share of the radius along its middle angle.
    int explode = i < pie.ExplodedSlice.Count() ? pie.ExplodedSlice.Value(i) : 0;
    if (i == biggest) explode = std::max(explode, explodeBiggest);
    const double shift = std::clamp(explode, 0, 100) / 100.0;
    // Screen y grows downward, so the sine is subtracted to keep angles counter-clockwise.
    const Point c{centre.x + std::cos(middle) * rx * shift,
                  centre.y - std::sin(middle) * ry * shift};
    std::vector<Point> outline{c};
    // Arcs get about 96 segments per full turn, and at least 2. Example: a quarter slice gets 24.
    const int steps = std::max(2, static_cast<int>(sweep / (2 * kPi) * 96));
    for (int step = 0; step <= steps; ++step) {
      const double t = angle + sweep * step / steps;
      outline.push_back({c.x + std::cos(t) * rx, c.y - std::sin(t) * ry});
    }
    // The point colour falls back to the series colour, with the series transparency applied.
    const Rgba color = ToRgba(pie.ValueColor(i), ToRgba(pie.EffectiveColor()), pie.Transparency());
    const Fill fill{color, std::nullopt, {}, {}};
    // Each slice is a closed outline from its centre along its arc.
    FCanvas.Draw({{outline}, true}, &fill, pen ? &*pen : nullptr);
    slices.push_back({i, middle, c});
    angle += sweep;
  }
  // Slices are drawn first and their marks afterwards, so no slice covers a mark.
  if (!marks.Visible()) return;
  const std::optional<Stroke> frame = StrokeOf(*marks.Pen(), kBlack);
  const Rgba back = ToRgba(marks.Color(), ToRgba(TSeriesMarks::kMarksColor));
  for (const Slice& slice : slices) {
    const std::u16string label = pie.XLabel(slice.index);
    const std::string text =
        label.empty() ? SeriesValueText(pie, values.Value(slice.index)) : Utf16ToUtf8(label);
    // The mark line runs from the slice's edge outward by the room less 4 pixels along its middle
    // angle.
    const double cx = std::cos(slice.middle), cy = -std::sin(slice.middle);
    const Point edge{slice.centre.x + cx * rx, slice.centre.y + cy * ry};
    const Point out{slice.centre.x + cx * (rx + room - 4), slice.centre.y + cy * (ry + room - 4)};
    const Stroke arrow{frame ? frame->color : kBlack, 1, DashStyle::Solid};
    FCanvas.Draw({{{edge, out}}, false}, nullptr, &arrow);
    const TextExtent extent = FCanvas.Measure(text, markFont);
    // On the right half the mark box starts at the end of the line; on the left half it ends
    // there.
    const double left = cx >= 0 ? out.x : out.x - extent.width - 4;
    const Rect markBox{left, out.y - extent.height / 2 - 1, left + extent.width + 4,
                       out.y + extent.height / 2 + 1};
    const std::optional<Fill> fill =
        marks.Transparent() ? std::nullopt : FillOf(back, nullptr, markBox);
    FCanvas.Draw(RectPath(markBox), fill ? &*fill : nullptr, frame ? &*frame : nullptr);
    FCanvas.Text(text, markBox.left + 2, markBox.top + 1, TextAnchor::Start, markFont);
  }
}

// Writes the notes in dark red, centred in the plot area as one block.
void ChartPainter::PaintNotes() {
  if (FNotes.empty()) return;
  Font font;
  font.family = Utf16ToUtf8(FontDefaultName);
  font.pixelSize = 12;
  font.color = {0.6, 0, 0, 1};
  const double lineHeight = FCanvas.Measure("Ag", font).height;
  const Rect& a = FPlot.area;
  // The block's top is half its height above the middle of the plot area.
  double y = (a.top + a.bottom) / 2 - lineHeight * static_cast<double>(FNotes.size()) / 2;
  for (const std::string& note : FNotes) {
    FCanvas.Text(note, (a.left + a.right) / 2, y, TextAnchor::Middle, font);
    y += lineHeight;
  }
}

}  // namespace

// A fresh painter is made for each picture, so nothing carries over from one call to the next.
void PaintChart(Canvas& canvas, TCustomChart& chart, int width, int height) {
  ChartPainter(canvas, chart, width, height).Paint();
}

}  // namespace kel::render
