// The drawing of each kind of series on the plot's axes.
#include <algorithm>
#include <cmath>
#include <map>

#include "model/attributes/Brush.h"
#include "model/attributes/Font.h"
#include "model/attributes/Pen.h"
#include "model/extended/ArrowSeries.h"
#include "model/extended/BubbleSeries.h"
#include "model/extended/CandleSeries.h"
#include "model/extended/ChartShape.h"
#include "model/extended/GanttSeries.h"
#include "model/extended/OHLCSeries.h"
#include "model/extended/VolumeSeries.h"
#include "model/series/SeriesMarks.h"
#include "model/series/SeriesPointer.h"
#include "model/standard/BarSeries.h"
#include "model/standard/CustomSeries.h"
#include "persist/StringList.h"
#include "platform/Utf.h"
#include "render/Colors.h"
#include "render/LabelFormat.h"
#include "render/LineReduction.h"
#include "render/ModelProperties.h"
#include "render/Outlines.h"
#include "render/Plot.h"
#include "render/Style.h"

namespace kel::render {
namespace {

// The colour of point index as ToRgba builds it from the point's value colour, with the series'
// effective colour as the fallback and the series' transparency applied.
Rgba PointColor(const TChartSeries& series, int index) {
  return ToRgba(series.ValueColor(index), ToRgba(series.EffectiveColor()), series.Transparency());
}

// The series' own colour with its transparency, for parts drawn in one colour such as a line or a
// shape.
Rgba SeriesColor(const TChartSeries& series) {
  return ToRgba(series.EffectiveColor(), {}, series.Transparency());
}

// The outline of a pointer of this style around `centre`.
Path PointerPath(TSeriesPointerStyle style, Point c, double h, double v) {
  // h and v are half sizes, so the default box spans 2h by 2v around c. Crosses and stars are open
  // paths of separate strokes and are only stroked; psSmallDot is a fixed 2 by 2 pixel box
  // whatever the size.
  const double x = c.x, y = c.y;
  switch (style) {
    case psCircle:
    case psDonut:
      return {{Ellipse(c, h, v, 24)}, true};
    case psTriangle:
      return {{{{x, y - v}, {x + h, y + v}, {x - h, y + v}}}, true};
    case psDownTriangle:
      return {{{{x - h, y - v}, {x + h, y - v}, {x, y + v}}}, true};
    case psLeftTriangle:
      return {{{{x - h, y}, {x + h, y - v}, {x + h, y + v}}}, true};
    case psRightTriangle:
      return {{{{x + h, y}, {x - h, y - v}, {x - h, y + v}}}, true};
    case psDiamond:
      return {{{{x, y - v}, {x + h, y}, {x, y + v}, {x - h, y}}}, true};
    case psHexagon:
      return {{{{x - h / 2, y - v},
                {x + h / 2, y - v},
                {x + h, y},
                {x + h / 2, y + v},
                {x - h / 2, y + v},
                {x - h, y}}},
              true};
    case psCross:
      return {{{{x - h, y}, {x + h, y}}, {{x, y - v}, {x, y + v}}}, false};
    case psDiagCross:
      return {{{{x - h, y - v}, {x + h, y + v}}, {{x - h, y + v}, {x + h, y - v}}}, false};
    case psStar:
      return {{{{x - h, y}, {x + h, y}},
               {{x, y - v}, {x, y + v}},
               {{x - h, y - v}, {x + h, y + v}},
               {{x - h, y + v}, {x + h, y - v}}},
              false};
    case psSmallDot:
      return RectPath(x - 1, y - 1, x + 1, y + 1);
    default:
      return RectPath(x - h, y - v, x + h, y + v);
  }
}

// Paints one PlotSeries on a canvas with the scales of its two axes. Paint draws the body by kind
// and is called under the plot-area clip, and PaintMarks draws the labels afterwards. FSieve lives
// as long as the painter and is used only by the pointers, so marks keep a sieve of their own.
class SeriesPainter {
 public:
  // The sieve needs at least one pixel each way, so a zero-sized plot still gets a one-pixel grid.
  SeriesPainter(Canvas& canvas, Plot& plot, PlotSeries& series)
      : FCanvas(canvas),
        FPlot(plot),
        FPlotSeries(series),
        FSeries(*series.series),
        FH(series.horizAxis->scale),
        FV(series.vertAxis->scale),
        FSieve(std::max(plot.width, 1), std::max(plot.height, 1)) {}

  void Paint();
  void PaintMarks();

 private:
  // Values go to pixels through the axes' scales; PointAt uses the point's stored X and Y whatever
  // the series' orientation.
  Point At(double x, double y) const { return {FH.ToPixel(x), FV.ToPixel(y)}; }
  Point PointAt(int i) const { return At(FSeries.XValue(i), FSeries.YValue(i)); }
  void PaintLine(bool area, bool pointers);
  void PaintPointers();
  void PaintBars();
  void PaintGantt();
  void PaintBubbles();
  void PaintArrows();
  void PaintFinancial(bool candle);
  void PaintVolume();
  void PaintShape();
  void Frame(const Path& path, Rgba color);

  Canvas& FCanvas;
  Plot& FPlot;
  PlotSeries& FPlotSeries;
  TChartSeries& FSeries;
  const AxisScale& FH;
  const AxisScale& FV;
  PixelSieve FSieve;
};

// A filled outline in the given colour, edged with the series' pen; StrokeOf falls back on black,
// and either part is left out when its optional is empty.
void SeriesPainter::Frame(const Path& path, Rgba color) {
  const std::optional<Fill> fill = FillOf(color, nullptr, {});
  const std::optional<Stroke> stroke = StrokeOf(*FSeries.Pen(), kBlack);
  FCanvas.Draw(path, fill ? &*fill : nullptr, stroke ? &*stroke : nullptr);
}

void SeriesPainter::PaintLine(bool area, bool pointers) {
  const int count = FSeries.Count();
  const bool horizontal = IsHorizontal(FPlotSeries.kind);
  const TChartValueList& order = horizontal ? *FSeries.YValues() : *FSeries.XValues();
  // Per-point colours are on when ColorEachPoint says so, or when any non-null point stores a
  // colour other than clDefault; the loop stops at the first such point.
  bool perPointColors = FSeries.ColorEachPoint();
  for (int i = 0; i < count && !perPointColors && FSeries.HasColors(); ++i)
    perPointColors = FSeries.StoredColor(i) != clDefault && !FSeries.IsNull(i);
  // A line of one colour along a sorted list is reduced per pixel column.
  const bool reducible = order.Order() != loNone && !perPointColors;
  std::optional<Stroke> line = StrokeOf(*FSeries.Pen(), SeriesColor(FSeries));
  // Only FastLine always keeps its line; other kinds drop it when DrawLine is false, unless they
  // are areas.
  if (FPlotSeries.kind != SeriesKind::FastLine && !BoolProperty(FSeries, u"DrawLine", true) &&
      !area)
    line.reset();
  // The pen gives the line its width and style; its colour is the series'.
  if (line) line->color = SeriesColor(FSeries);

  std::vector<std::vector<Point>> runs;
  ColumnReducer reducer;
  std::vector<Point> run;
  // With reduction the points went into the reducer, so Take returns the run and also empties the
  // reducer for the next run; empty runs are never stored.
  auto endRun = [&] {
    if (reducible) run = reducer.Take();
    if (!run.empty()) runs.push_back(std::move(run));
    run.clear();
  };
  for (int i = 0; i < count; ++i) {
    const Point p = PointAt(i);
    // A value the axes cannot place breaks the line as a null point does.
    if (FSeries.IsNull(i) || !std::isfinite(p.x) || !std::isfinite(p.y)) {
      endRun();
      continue;
    }
    if (reducible && horizontal) {
      // Reduced along the vertical direction: swap in and out.
      reducer.Add({p.y, p.x});
    } else if (reducible) {
      reducer.Add(p);
    } else {
      run.push_back(p);
    }
  }
  endRun();
  // Swapping back restores x and y after the reducer worked on pixel rows of a horizontal series.
  if (reducible && horizontal) {
    for (auto& r : runs)
      for (Point& p : r) std::swap(p.x, p.y);
  }

  if (area) {
    const Rect& a = FPlot.area;
    const std::optional<Fill> fill =
        FillOf(SeriesColor(FSeries), static_cast<TCustomSeries&>(FSeries).Gradient(), a);
    for (const std::vector<Point>& r : runs) {
      // Each run is closed down to the zero line, clamped into the plot area: a vertical run
      // (10,50),(20,40) with base 200 adds (20,200) and (10,200).
      std::vector<Point> outline = r;
      if (horizontal) {
        const double base = std::clamp(FH.ToPixel(0), a.left, a.right);
        outline.push_back({base, r.back().y});
        outline.push_back({base, r.front().y});
      } else {
        const double base = std::clamp(FV.ToPixel(0), a.top, a.bottom);
        outline.push_back({r.back().x, base});
        outline.push_back({r.front().x, base});
      }
      if (fill) FCanvas.Draw({{outline}, true}, &*fill, nullptr);
    }
  }
  // All runs go in one draw with one stroke; the per-point branch below works on the unreduced
  // points.
  if (line && !perPointColors) {
    FCanvas.Draw({runs, false}, nullptr, &*line);
  } else if (line) {
    // Each segment in the colour of the point it leads to; segments of one
    // colour in a row make one line.
    Stroke stroke = *line;
    std::vector<Point> run;
    for (int i = 0; i < count; ++i) {
      // A null point ends the current stretch, and a stretch of one point draws nothing.
      if (FSeries.IsNull(i)) {
        if (run.size() > 1) FCanvas.Draw({{run}, false}, nullptr, &stroke);
        run.clear();
        continue;
      }
      const Rgba color = PointColor(FSeries, i);
      if (!run.empty() && !(color == stroke.color)) {
        if (run.size() > 1) FCanvas.Draw({{run}, false}, nullptr, &stroke);
        // All but the last point are dropped, so the next segment starts where the drawn one
        // ended: colours A, A, B draw points 0 to 1 in A, then 1 to 2 in B.
        run.erase(run.begin(), run.end() - 1);
      }
      stroke.color = color;
      run.push_back(PointAt(i));
    }
    if (run.size() > 1) FCanvas.Draw({{run}, false}, nullptr, &stroke);
  }
  // Pointers come last, over the line and the area.
  if (pointers) PaintPointers();
}

void SeriesPainter::PaintPointers() {
  // Only TCustomSeries has a pointer; for other series, a hidden pointer or psNothing, nothing is
  // drawn.
  auto* custom = dynamic_cast<TCustomSeries*>(&FSeries);
  if (custom == nullptr || custom->Pointer() == nullptr || !custom->Pointer()->Visible()) return;
  TSeriesPointer& pointer = *custom->Pointer();
  if (pointer.Style() == psNothing) return;
  const double h = pointer.HorizSize(), v = pointer.VertSize();
  const std::optional<Stroke> pen = StrokeOf(*pointer.Pen(), kBlack);
  for (int i = 0; i < FSeries.Count(); ++i) {
    if (FSeries.IsNull(i)) continue;
    const Point p = PointAt(i);
    // Markers on one pixel draw the same picture: the first is enough.
    if (!FSieve.Take(p)) continue;
    const Path path = PointerPath(pointer.Style(), p, h, v);
    const std::optional<Fill> fill = BrushFill(*pointer.Brush(), PointColor(FSeries, i), {});
    Fill color{PointColor(FSeries, i), std::nullopt, {}, {}};
    // Closed shapes are filled in the point's colour only when the pointer's brush yields a fill,
    // and edged with the pointer's pen; open shapes are stroked one pixel wide in the point's
    // colour.
    if (path.closed) {
      FCanvas.Draw(path, fill ? &color : nullptr, pen ? &*pen : nullptr);
    } else {
      Stroke stroke{PointColor(FSeries, i), 1, DashStyle::Solid};
      FCanvas.Draw(path, nullptr, &stroke);
    }
  }
}

void SeriesPainter::PaintBars() {
  const bool horizontal = FPlotSeries.kind == SeriesKind::HorizBar;
  const AxisScale& position = horizontal ? FV : FH;
  // step is the pixel length of one value unit along the position axis: step 40 at 70 percent
  // gives a 28 pixel bar, split into two slots of 14, with slot 1 starting at the position itself.
  const double step = std::fabs(position.ToPixel(1) - position.ToPixel(0));
  const double percent = static_cast<double>(OrdinalProperty(FSeries, u"BarWidthPercent", 70));
  const double width = std::max(1.0, step * percent / 100);
  const double slotWidth = width / FPlotSeries.slots;
  const std::optional<Stroke> pen = StrokeOf(*FSeries.Pen(), kBlack);
  const TCustomKelGradient* gradient = static_cast<TCustomBarSeries&>(FSeries).Gradient();
  const auto style = static_cast<TBarStyle>(OrdinalProperty(FSeries, u"BarStyle", bsRectangle));
  for (int i = 0; i < FSeries.Count(); ++i) {
    // Spans come from LayOutBars, sized to the series' count at that time; points past that size
    // are skipped.
    if (FSeries.IsNull(i) || i >= static_cast<int>(FPlotSeries.bars.size())) continue;
    const BarSpan span = FPlotSeries.bars[static_cast<size_t>(i)];
    const double at = position.ToPixel(horizontal ? FSeries.YValue(i) : FSeries.XValue(i));
    const double low = at - width / 2 + FPlotSeries.slot * slotWidth;
    const double high = low + slotWidth;
    const AxisScale& value = horizontal ? FH : FV;
    // The bar runs from its span's from to its to on the value axis, so a stacked bar starts where
    // the one below it ends.
    const double from = value.ToPixel(span.from), to = value.ToPixel(span.to);
    Rect box = horizontal ? Rect{std::min(from, to), low, std::max(from, to), high}
                          : Rect{low, std::min(from, to), high, std::max(from, to)};
    Path path = RectPath(box.left, box.top, box.right, box.bottom);
    const Point tip = horizontal ? Point{to, (low + high) / 2} : Point{(low + high) / 2, to};
    switch (style) {
      // Pyramid and cone point from a base at from to a tip at to in the middle of the bar; the
      // inverted forms swap base and tip; ellipse and diamond fill the box.
      case bsPyramid:
      case bsCone:
        path = horizontal ? Path{{{{from, low}, tip, {from, high}}}, true}
                          : Path{{{{low, from}, tip, {high, from}}}, true};
        break;
      case bsInvPyramid:
      case bsInvCone:
        path = horizontal ? Path{{{{to, low}, {from, (low + high) / 2}, {to, high}}}, true}
                          : Path{{{{low, to}, {(low + high) / 2, from}, {high, to}}}, true};
        break;
      case bsEllipse:
        path = {{Ellipse({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, box.Width() / 2,
                         box.Height() / 2)},
                true};
        break;
      case bsDiamond: {
        const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
        path = {{{{cx, box.top}, {box.right, cy}, {cx, box.bottom}, {box.left, cy}}}, true};
        break;
      }
      default:
        break;
    }
    // The box, not the shape, bounds the gradient.
    const std::optional<Fill> fill = FillOf(PointColor(FSeries, i), gradient, box);
    FCanvas.Draw(path, fill ? &*fill : nullptr, pen ? &*pen : nullptr);
  }
}

void SeriesPainter::PaintGantt() {
  auto& gantt = static_cast<TGanttSeries&>(FSeries);
  const double step = std::fabs(FV.ToPixel(1) - FV.ToPixel(0));
  // Half a bar's height is 30 percent of one vertical step, kept between 2 and 40 pixels: a 20
  // pixel step gives 6, so the bar is 12 pixels tall.
  const double half = std::clamp(step * 0.3, 2.0, 40.0);
  const std::optional<Stroke> connect = StrokeOf(*gantt.ConnectingPen(), kBlack);
  for (int i = 0; i < gantt.Count(); ++i) {
    if (gantt.IsNull(i)) continue;
    const double y = FV.ToPixel(gantt.YValue(i));
    const double x0 = FH.ToPixel(gantt.StartValues()->Value(i));
    const double x1 = FH.ToPixel(gantt.EndValues()->Value(i));
    Frame(RectPath(x0, y - half, x1, y + half), PointColor(gantt, i));
    const double nextTask = gantt.NextTask()->Value(i);
    // NextTask holds an index as a value; an index outside the points, the task itself or a null
    // task gets no connector.
    const int next = nextTask >= 0 && nextTask < gantt.Count() ? static_cast<int>(nextTask) : -1;
    if (connect && next >= 0 && next != i && !gantt.IsNull(next)) {
      const double nx = FH.ToPixel(gantt.StartValues()->Value(next));
      const double ny = FV.ToPixel(gantt.YValue(next));
      // The connector leaves the bar's end, turns at the middle between that end and the next
      // start, and reaches the next task's start.
      FCanvas.Draw({{{{x1, y}, {(x1 + nx) / 2, y}, {(x1 + nx) / 2, ny}, {nx, ny}}}, false}, nullptr,
                   &*connect);
    }
  }
}

void SeriesPainter::PaintBubbles() {
  auto& bubble = static_cast<TBubbleSeries&>(FSeries);
  for (int i = 0; i < bubble.Count(); ++i) {
    if (bubble.IsNull(i)) continue;
    const Point c = PointAt(i);
    const double r = bubble.RadiusValues()->Value(i);
    // The radius is in value units, so it is turned into pixels on each axis; Squared uses the
    // vertical radius both ways for a circle. Radii are capped at 10000 pixels.
    const double ry = std::fabs(FV.ToPixel(bubble.YValue(i) + r) - c.y);
    const double rx = bubble.Squared() ? ry : std::fabs(FH.ToPixel(bubble.XValue(i) + r) - c.x);
    Frame({{Ellipse(c, std::min(rx, 1e4), std::min(ry, 1e4))}, true}, PointColor(bubble, i));
  }
}

void SeriesPainter::PaintArrows() {
  auto& arrow = static_cast<TArrowSeries&>(FSeries);
  // The head is at least 4 pixels long and its half width at least 2.
  const double head = std::max(arrow.ArrowHeight(), 4);
  const double half = std::max(arrow.ArrowWidth(), 2);
  for (int i = 0; i < arrow.Count(); ++i) {
    if (arrow.IsNull(i)) continue;
    const Point a = PointAt(i);
    const Point b = At(arrow.EndXValues()->Value(i), arrow.EndYValues()->Value(i));
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    // A zero-length arrow has no direction to draw its head along.
    if (length < 1e-6) continue;
    const double ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
    // base lies head pixels back from the tip, and (-uy, ux) is perpendicular: from (0,0) to
    // (10,0) with head 4 and half 2, base is (6,0) and the head's corners (6,2) and (6,-2).
    const Point base{b.x - ux * head, b.y - uy * head};
    const Rgba color = PointColor(arrow, i);
    const Stroke shaft{color, 1, DashStyle::Solid};
    FCanvas.Draw({{{a, base}}, false}, nullptr, &shaft);
    const Fill fill{color, std::nullopt, {}, {}};
    FCanvas.Draw(
        {{{b, {base.x - uy * half, base.y + ux * half}, {base.x + uy * half, base.y - ux * half}}},
         true},
        &fill, nullptr);
  }
}

void SeriesPainter::PaintFinancial(bool candle) {
  auto& ohlc = static_cast<TOHLCSeries&>(FSeries);
  // OHLC series are always drawn as candle bars.
  const auto style = candle ? static_cast<TCandleSeries&>(ohlc).CandleStyle() : csCandleBar;
  // The body spans width pixels on each side of the date.
  const double width = std::max(1.0, static_cast<double>(OrdinalProperty(ohlc, u"CandleWidth", 4)));
  std::vector<Point> closes;
  for (int i = 0; i < ohlc.Count(); ++i) {
    if (ohlc.IsNull(i)) continue;
    const double x = FH.ToPixel(ohlc.DateValues()->Value(i));
    const double open = FV.ToPixel(ohlc.OpenValues()->Value(i));
    const double close = FV.ToPixel(ohlc.CloseValues()->Value(i));
    const double high = FV.ToPixel(ohlc.HighValues()->Value(i));
    const double low = FV.ToPixel(ohlc.LowValues()->Value(i));
    const bool up = ohlc.CloseValues()->Value(i) >= ohlc.OpenValues()->Value(i);
    Rgba color = PointColor(ohlc, i);
    // Candles without stored per-point colours take the up or down close colour, so close 12 over
    // open 10 takes UpCloseColor; the point colour is ToRgba's fallback.
    if (candle && !ohlc.HasColors()) {
      auto& c = static_cast<TCandleSeries&>(ohlc);
      color = ToRgba(up ? c.UpCloseColor() : c.DownCloseColor(), color);
    }
    closes.push_back({x, close});
    // Candle wicks and bodies are edged in black; OHLC bars use the point's colour.
    const Stroke stroke{candle ? kBlack : color, 1, DashStyle::Solid};
    const Stroke bar{color, 1, DashStyle::Solid};
    switch (style) {
      case csCandleStick:
        FCanvas.Draw({{{{x, high}, {x, low}}}, false}, nullptr, &stroke);
        // A candlestick is its wick plus the open-close body drawn by the next case.
        [[fallthrough]];
      case csOpenClose: {
        const Fill fill{color, std::nullopt, {}, {}};
        FCanvas.Draw(RectPath(x - width, open, x + width, close), &fill, &stroke);
        break;
      }
      case csCandleBar:
        // A high-low line with the open tick to the left and the close tick to the right.
        FCanvas.Draw({{{{x, high}, {x, low}},
                       {{x - width, open}, {x, open}},
                       {{x, close}, {x + width, close}}},
                      false},
                     nullptr, &bar);
        break;
      case csLine:
        break;
    }
  }
  // csLine draws nothing per point; the closes gathered above make one polyline in the series'
  // colour.
  if (style == csLine) {
    const Stroke line{SeriesColor(ohlc), 1, DashStyle::Solid};
    FCanvas.Draw({{closes}, false}, nullptr, &line);
  }
}

void SeriesPainter::PaintVolume() {
  auto& volume = static_cast<TVolumeSeries&>(FSeries);
  const double origin = FV.ToPixel(volume.UseYOrigin() ? volume.YOrigin() : 0);
  // Volume lines rise from YOrigin when UseYOrigin is set and from 0 otherwise, clamped so they
  // stay inside the plot area.
  const double base = std::clamp(origin, FPlot.area.top, FPlot.area.bottom);
  const std::optional<Stroke> pen = StrokeOf(*volume.Pen(), SeriesColor(volume));
  for (int i = 0; i < volume.Count(); ++i) {
    // Without a pen nothing is drawn; each line takes the pen's width and style in its point's
    // colour.
    if (volume.IsNull(i) || !pen) continue;
    const Point p = PointAt(i);
    Stroke stroke = *pen;
    stroke.color = PointColor(volume, i);
    FCanvas.Draw({{{{p.x, base}, p}}, false}, nullptr, &stroke);
  }
}

void SeriesPainter::PaintShape() {
  auto& shape = static_cast<TChartShape&>(FSeries);
  // With fewer than two points nothing is drawn, text included.
  if (shape.Count() < 2) return;
  Point a{shape.X0(), shape.Y0()};
  Point b{shape.X1(), shape.Y1()};
  // xysPixels corners are already pixels; others are values placed through the axes.
  if (shape.XYStyle() != xysPixels) {
    a = At(a.x, a.y);
    b = At(b.x, b.y);
  }
  const Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
  Path path = RectPath(box.left, box.top, box.right, box.bottom);
  switch (shape.Style()) {
    case chasCircle:
      path = {{Ellipse({cx, cy}, box.Width() / 2, box.Height() / 2)}, true};
      break;
    case chasVertLine:
      path = {{{{cx, box.top}, {cx, box.bottom}}}, false};
      break;
    case chasHorizLine:
      path = {{{{box.left, cy}, {box.right, cy}}}, false};
      break;
    case chasLine:
      // The line keeps a and b as given, so its slope is not lost to the normalised box.
      path = {{{a, b}}, false};
      break;
    case chasTriangle:
    case chasPyramid:
      path = {{{{cx, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}}, true};
      break;
    case chasInvertTriangle:
    case chasInvertPyramid:
      path = {{{{box.left, box.top}, {box.right, box.top}, {cx, box.bottom}}}, true};
      break;
    case chasDiamond:
      path = {{{{cx, box.top}, {box.right, cy}, {cx, box.bottom}, {box.left, cy}}}, true};
      break;
    case chasCross:
      path = {{{{box.left, cy}, {box.right, cy}}, {{cx, box.top}, {cx, box.bottom}}}, false};
      break;
    case chasDiagCross:
    case chasStar:
      path = {{{{box.left, box.top}, {box.right, box.bottom}},
               {{box.left, box.bottom}, {box.right, box.top}}},
              false};
      break;
    default:
      break;
  }
  const std::optional<Fill> fill =
      shape.Transparent() ? std::nullopt : BrushFill(*shape.Brush(), SeriesColor(shape), box);
  std::optional<Stroke> pen = StrokeOf(*shape.Pen(), kBlack);
  // An open path without a pen would not show, so it gets a one-pixel stroke in the series'
  // colour.
  if (!path.closed && !pen) pen = Stroke{SeriesColor(shape), 1, DashStyle::Solid};
  FCanvas.Draw(path, fill ? &*fill : nullptr, pen ? &*pen : nullptr);
  const Font font = FontOf(*shape.Font());
  const TStringList& lines = *shape.Text();
  // The line height comes from measuring "Ag"; the block is centred on the box unless VertAlign
  // puts it at the top or ends it at the bottom.
  double lineHeight = FCanvas.Measure("Ag", font).height;
  double y = cy - lineHeight * lines.Count() / 2;
  if (shape.VertAlign() == vaTop) y = box.top;
  if (shape.VertAlign() == vaBottom) y = box.bottom - lineHeight * lines.Count();
  for (int i = 0; i < lines.Count(); ++i, y += lineHeight) {
    const TextAnchor anchor = shape.Alignment() == taLeftJustify    ? TextAnchor::Start
                              : shape.Alignment() == taRightJustify ? TextAnchor::End
                                                                    : TextAnchor::Middle;
    // Left and right text sits 2 pixels in from the box's edge; centred text sits at cx.
    const double x = anchor == TextAnchor::Start ? box.left + 2
                     : anchor == TextAnchor::End ? box.right - 2
                                                 : cx;
    FCanvas.Text(Utf16ToUtf8(lines[i]), x, y, anchor, font);
  }
}

// Line and area kinds draw pointers after the line, FastLine has none, Point draws pointers alone,
// and Pie and NotDrawn draw nothing here.
void SeriesPainter::Paint() {
  switch (FPlotSeries.kind) {
    case SeriesKind::Line:
    case SeriesKind::HorizLine:
      PaintLine(false, true);
      break;
    case SeriesKind::FastLine:
      PaintLine(false, false);
      break;
    case SeriesKind::Point:
      PaintPointers();
      break;
    case SeriesKind::Area:
    case SeriesKind::HorizArea:
      PaintLine(true, true);
      break;
    case SeriesKind::Bar:
    case SeriesKind::HorizBar:
      PaintBars();
      break;
    case SeriesKind::Gantt:
      PaintGantt();
      break;
    case SeriesKind::Bubble:
      PaintBubbles();
      break;
    case SeriesKind::Arrow:
      PaintArrows();
      break;
    case SeriesKind::Candle:
      PaintFinancial(true);
      break;
    case SeriesKind::OHLC:
      PaintFinancial(false);
      break;
    case SeriesKind::Volume:
      PaintVolume();
      break;
    case SeriesKind::Shape:
      PaintShape();
      break;
    case SeriesKind::Pie:
    case SeriesKind::NotDrawn:
      break;
  }
}

void SeriesPainter::PaintMarks() {
  TSeriesMarks* marks = FSeries.Marks();
  // Shapes carry their own text and get no marks.
  if (marks == nullptr || !marks->Visible() || FPlotSeries.kind == SeriesKind::Shape) return;
  const Font font = FontOf(*marks->Font());
  const std::optional<Stroke> frame = StrokeOf(*marks->Pen(), kBlack);
  const Rgba back = ToRgba(marks->Color(), ToRgba(TSeriesMarks::kMarksColor));
  // A DrawEvery below 1 counts as 1; with 3 the marks go on points 0, 3, 6 and so on.
  const int every = std::max(marks->DrawEvery(), 1);
  // A sieve apart from the pointers' lets a mark stand on a pixel that holds a marker, while two
  // marks still never share a pixel.
  PixelSieve taken(std::max(FPlot.width, 1), std::max(FPlot.height, 1));
  double lastRight = -1e300, lastY = 0;
  for (int i = 0; i < FSeries.Count(); i += every) {
    if (FSeries.IsNull(i)) continue;
    Point p = PointAt(i);
    double value = FSeries.MandatoryValueList()->Value(i);
    // Bars carry their mark at the far end of their span, which for stacked bars is the end of
    // that segment, not the raw value.
    if (i < static_cast<int>(FPlotSeries.bars.size())) {
      const double to = FPlotSeries.bars[static_cast<size_t>(i)].to;
      if (FPlotSeries.kind == SeriesKind::HorizBar)
        p.x = FH.ToPixel(to);
      else
        p.y = FV.ToPixel(to);
    }
    // A mark that would start inside the last one drawn on its row is left
    // out before its text is laid out.
    if (p.x < lastRight && std::fabs(p.y - lastY) < font.pixelSize * 1.5) continue;
    // The sieve also drops marks whose point is outside the picture.
    if (!taken.Take(p)) continue;
    const std::u16string label = FSeries.XLabel(i);
    // A non-empty X label is shown as it is; otherwise the mandatory value is shown in the series'
    // value format.
    const std::string text = label.empty() ? SeriesValueText(FSeries, value) : Utf16ToUtf8(label);
    const TextExtent extent = FCanvas.Measure(text, font);
    const double gap = 8;
    // The box has 2 pixels of padding around the text and its bottom 8 pixels above the point,
    // joined to the point by a one-pixel line.
    const Rect box{p.x - extent.width / 2 - 2, p.y - gap - extent.height - 2,
                   p.x + extent.width / 2 + 2, p.y - gap};
    const Stroke arrow{frame ? frame->color : kBlack, 1, DashStyle::Solid};
    FCanvas.Draw({{{p, {p.x, box.bottom}}}, false}, nullptr, &arrow);
    const std::optional<Fill> fill =
        marks->Transparent() ? std::nullopt : FillOf(back, nullptr, box);
    FCanvas.Draw(RectPath(box.left, box.top, box.right, box.bottom), fill ? &*fill : nullptr,
                 frame ? &*frame : nullptr);
    FCanvas.Text(text, p.x, box.top + 1, TextAnchor::Middle, font);
    // These feed the overlap test above for the next mark.
    lastRight = box.right;
    lastY = p.y;
  }
}

}  // namespace

std::string SeriesValueText(const TChartSeries& series, double value) {
  // An empty ValueFormat uses "#,##0.###", so 1234.5 gives 1,234.5.
  return FormatNumber(value, series.ValueFormat().empty() ? u"#,##0.###" : series.ValueFormat());
}

void LayOutBars(Plot& plot) {
  // Side-by-side slots are counted per kind of bar; stacks per position.
  for (SeriesKind kind : {SeriesKind::Bar, SeriesKind::HorizBar}) {
    std::vector<PlotSeries*> bars;
    for (PlotSeries& s : plot.series)
      if (s.kind == kind) bars.push_back(&s);
    if (bars.empty()) continue;
    // The first series of a kind decides MultiBar for every series of that kind; mbSideAll is
    // treated like mbSide.
    const auto layout = static_cast<TCustomBarSeries*>(bars.front()->series)->MultiBar();
    const bool stacked = layout == mbStacked || layout == mbStacked100;
    const bool side = layout == mbSide || layout == mbSideAll;
    // Running tops per position, keyed by the exact position value; positive and negative bars
    // stack apart, so negatives grow from 0 the other way.
    std::map<double, double> positive, negative, totals;
    auto positionOf = [kind](const TChartSeries& s, int i) {
      return kind == SeriesKind::HorizBar ? s.YValue(i) : s.XValue(i);
    };
    auto valueOf = [kind](const TChartSeries& s, int i) {
      return kind == SeriesKind::HorizBar ? s.XValue(i) : s.YValue(i);
    };
    // For 100 percent stacks the totals of absolute values per position come first: A 30 and B 10
    // at one position total 40.
    if (layout == mbStacked100) {
      for (PlotSeries* s : bars)
        for (int i = 0; i < s->series->Count(); ++i) {
          const double at = positionOf(*s->series, i), value = valueOf(*s->series, i);
          if (!s->series->IsNull(i) && std::isfinite(at) && std::isfinite(value))
            totals[at] += std::fabs(value);
        }
    }
    for (size_t n = 0; n < bars.size(); ++n) {
      PlotSeries& s = *bars[n];
      s.slot = side ? static_cast<int>(n) : 0;
      s.slots = side ? static_cast<int>(bars.size()) : 1;
      // Unstacked bars start at YOrigin when UseYOrigin holds (true by default), else at 0;
      // stacked bars start at 0.
      const double origin = BoolProperty(*s.series, u"UseYOrigin", true)
                                ? FloatProperty(*s.series, u"YOrigin", 0)
                                : 0;
      // Every point gets a span, so index i is valid for IncludeSeriesRange and the painters;
      // skipped points keep 0 to 0.
      s.bars.assign(static_cast<size_t>(s.series->Count()), {});
      for (int i = 0; i < s.series->Count(); ++i) {
        double value = valueOf(*s.series, i);
        const double at = positionOf(*s.series, i);
        // A bar at no place or of no value stands for nothing.
        if (s.series->IsNull(i) || !std::isfinite(at) || !std::isfinite(value)) continue;
        if (!stacked) {
          s.bars[static_cast<size_t>(i)] = {origin, value};
          continue;
        }
        if (layout == mbStacked100) {
          const double total = totals[at];
          // Continuing the example, A becomes 75 and B 25, so A spans 0 to 75 and B 75 to 100.
          value = total > 0 ? value * 100 / total : 0;
        }
        // top is a reference into the map, so adding the value moves that stack's top for the next
        // series.
        double& top = value >= 0 ? positive[at] : negative[at];
        s.bars[static_cast<size_t>(i)] = {top, top + value};
        top += value;
      }
    }
  }
}

void IncludeSeriesRange(const PlotSeries& s) {
  const TChartSeries& series = *s.series;
  ValueRange& h = s.horizAxis->range;
  ValueRange& v = s.vertAxis->range;
  const int count = series.Count();
  auto each = [&](auto&& include) {
    for (int i = 0; i < count; ++i)
      if (!series.IsNull(i)) include(i);
  };
  switch (s.kind) {
    case SeriesKind::Bar:
    case SeriesKind::HorizBar: {
      // Positions widen by half a step each way so whole bars fit, and the value range takes both
      // span ends, which brings in the origin. This reads s.bars, so LayOutBars must run first.
      const bool horizontal = s.kind == SeriesKind::HorizBar;
      ValueRange& position = horizontal ? v : h;
      ValueRange& value = horizontal ? h : v;
      each([&](int i) {
        const double at = horizontal ? series.YValue(i) : series.XValue(i);
        position.Include(at - 0.5);
        position.Include(at + 0.5);
        value.Include(s.bars[static_cast<size_t>(i)].from);
        value.Include(s.bars[static_cast<size_t>(i)].to);
      });
      (horizontal ? s.vertAxis : s.horizAxis)->category = true;
      break;
    }
    case SeriesKind::Gantt: {
      auto& gantt = static_cast<const TGanttSeries&>(series);
      each([&](int i) {
        h.Include(gantt.StartValues()->Value(i));
        h.Include(gantt.EndValues()->Value(i));
        v.Include(series.YValue(i) - 0.5);
        v.Include(series.YValue(i) + 0.5);
      });
      s.vertAxis->category = true;
      break;
    }
    case SeriesKind::Bubble: {
      auto& bubble = static_cast<const TBubbleSeries&>(series);
      each([&](int i) {
        // The radius is added on both axes in value units, as PaintBubbles does.
        const double r = std::fabs(bubble.RadiusValues()->Value(i));
        h.Include(series.XValue(i) - r);
        h.Include(series.XValue(i) + r);
        v.Include(series.YValue(i) - r);
        v.Include(series.YValue(i) + r);
      });
      break;
    }
    case SeriesKind::Arrow: {
      auto& arrow = static_cast<const TArrowSeries&>(series);
      each([&](int i) {
        h.Include(series.XValue(i));
        h.Include(arrow.EndXValues()->Value(i));
        v.Include(series.YValue(i));
        v.Include(arrow.EndYValues()->Value(i));
      });
      break;
    }
    case SeriesKind::Candle:
    case SeriesKind::OHLC: {
      auto& ohlc = static_cast<const TOHLCSeries&>(series);
      each([&](int i) {
        // Each candle takes half a step on each side, and the vertical range covers open, high,
        // low and close.
        h.Include(series.XValue(i) - 0.5);
        h.Include(series.XValue(i) + 0.5);
        for (const TChartValueList* list :
             {ohlc.OpenValues(), ohlc.HighValues(), ohlc.LowValues(), ohlc.CloseValues()})
          v.Include(list->Value(i));
      });
      s.horizAxis->category = true;
      break;
    }
    case SeriesKind::Volume:
      each([&](int i) {
        h.Include(series.XValue(i));
        v.Include(series.YValue(i));
      });
      // 0 always joins the vertical range of a volume series.
      v.Include(0);
      break;
    case SeriesKind::Shape: {
      auto& shape = const_cast<TChartShape&>(static_cast<const TChartShape&>(series));
      // Pixel-placed shapes do not widen the axes.
      if (shape.Count() >= 2 && shape.XYStyle() != xysPixels) {
        h.Include(shape.X0());
        h.Include(shape.X1());
        v.Include(shape.Y0());
        v.Include(shape.Y1());
      }
      break;
    }
    case SeriesKind::Area:
      each([&](int i) {
        h.Include(series.XValue(i));
        v.Include(series.YValue(i));
      });
      // Areas are filled down to 0, so 0 joins the value range, but only when the series has
      // points.
      if (count > 0) v.Include(0);
      break;
    case SeriesKind::HorizArea:
      each([&](int i) {
        h.Include(series.XValue(i));
        v.Include(series.YValue(i));
      });
      if (count > 0) h.Include(0);
      break;
    default:
      each([&](int i) {
        h.Include(series.XValue(i));
        v.Include(series.YValue(i));
      });
      break;
  }
}

void PaintSeries(Canvas& canvas, Plot& plot, PlotSeries& series) {
  SeriesPainter painter(canvas, plot, series);
  // The body is clipped to the plot area; marks are drawn after PopClip, so they may reach beyond
  // it.
  canvas.PushClip(plot.area);
  painter.Paint();
  canvas.PopClip();
  painter.PaintMarks();
}

}  // namespace kel::render
