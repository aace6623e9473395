/*
 * Turns a chart into the bytes of an SVG or PNG file: it picks the canvas for the format, lets
 * PaintChart draw on it at a clamped size, and returns what that canvas produces when finished.
 */
#include "render/ChartPicture.h"

#include <algorithm>

#include "model/chart/Chart.h"
#include "render/CairoCanvas.h"
#include "render/ChartPainter.h"
#include "render/SvgCanvas.h"

namespace kel::render {

std::optional<PictureFormat> PictureFormatNamed(std::string_view name) {
  auto same = [name](std::string_view other) {
    // Lengths must match too, so "svgz" fails; setting bit 0x20 lower-cases each letter of the
    // name, so "SVG" and "Png" match.
    return std::equal(name.begin(), name.end(), other.begin(), other.end(),
                      [](char a, char b) { return (a | 0x20) == b; });
  };
  if (same("svg")) return PictureFormat::Svg;
  if (same("png")) return PictureFormat::Png;
  return std::nullopt;
}

std::string_view PictureExtension(PictureFormat format) {
  return format == PictureFormat::Svg ? "svg" : "png";
}

std::string RenderChart(TCustomChart& chart, PictureFormat format, PictureSize size) {
  // A zero side uses the chart's own, then clamps: a chart width of 10000 gives 8192.
  const int width = std::clamp(size.width > 0 ? size.width : chart.Width(), 1, kMaxPictureSide);
  const int height = std::clamp(size.height > 0 ? size.height : chart.Height(), 1, kMaxPictureSide);
  if (format == PictureFormat::Svg) {
    SvgCanvas canvas(width, height);
    PaintChart(canvas, chart, width, height);
    return canvas.Finish();
  }
  CairoCanvas canvas(width, height);
  PaintChart(canvas, chart, width, height);
  return canvas.Png();
}

}  // namespace kel::render
