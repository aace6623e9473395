/*
 * Serialises the canvas's paths, texts and clips into one growing SVG string, which Finish closes
 * and hands over. Gradients and clips become definitions whose ids come from one shared counter,
 * written just before the element that uses them. Each clip opens a group that PopClip or Finish
 * closes, so pushes and pops must nest. Text is placed through Measure, so its baseline comes from
 * the same measurement callers use.
 */
#include "render/SvgCanvas.h"

#include <cmath>
#include <cstdio>

namespace kel::render {
namespace {

// A coordinate with at most two decimals and no trailing zeros.
std::string Number(double value) {
  // Infinite or NaN values are written as 0 so the document stays parseable.
  if (!std::isfinite(value)) value = 0;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text(buffer);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  // A tiny negative such as -0.001 prints as -0.00 and trims to -0, written as 0.
  return text == "-0" ? "0" : text;
}

std::string ColorText(const Rgba& color) {
  char buffer[8];
  // Each channel from 0 to 1 is scaled and rounded, e.g. 0.5 gives 127.5, rounded to 128, written
  // 80; the mask keeps it to two hex digits.
  auto channel = [](double value) { return static_cast<int>(std::lround(value * 255)) & 0xFF; };
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", channel(color.r), channel(color.g),
                channel(color.b));
  return buffer;
}

std::string Opacity(const char* attribute, const Rgba& color) {
  // Opaque colours get no opacity attribute.
  if (color.a >= 1) return {};
  return std::string(" ") + attribute + "=\"" + Number(color.a) + "\"";
}

std::string DashArray(DashStyle dash, double width) {
  // Dash lengths scale with the stroke width, never below one unit: a Dash at width 3 becomes 12
  // 6.
  const double unit = std::max(width, 1.0);
  auto list = [&](std::initializer_list<double> lengths) {
    std::string text = " stroke-dasharray=\"";
    for (double length : lengths) text += Number(length * unit) + " ";
    // The space after the last length becomes the closing quote.
    text.back() = '"';
    return text;
  };
  switch (dash) {
    case DashStyle::Solid:
      return {};
    case DashStyle::Dash:
      return list({4, 2});
    case DashStyle::Dot:
      return list({1, 2});
    case DashStyle::DashDot:
      return list({4, 2, 1, 2});
    case DashStyle::DashDotDot:
      return list({4, 2, 1, 2, 1, 2});
  }
  return {};
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        // Bytes at or above 0x20, UTF-8 sequences included, pass unchanged; other control
        // characters are dropped, since XML 1.0 cannot carry them even as references.
        if (byte >= 0x20 || c == '\t' || c == '\n' || c == '\r') escaped += c;
    }
  }
  return escaped;
}

SvgCanvas::SvgCanvas(int width, int height) {
  // The same width and height form the viewBox, so one user unit is one pixel.
  FSvg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
      "width=\"" +
      std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" viewBox=\"0 0 " +
      std::to_string(width) + " " + std::to_string(height) + "\">\n";
}

std::string SvgCanvas::FillAttributes(const Fill& fill) {
  if (!fill.endColor)
    return " fill=\"" + ColorText(fill.color) + "\"" + Opacity("fill-opacity", fill.color);
  const std::string id = "g" + std::to_string(FNextId++);
  const Rgba& end = *fill.endColor;
  // The definition is appended now, before the caller writes the element that refers to it;
  // userSpaceOnUse makes from and to absolute canvas coordinates.
  FSvg += "<defs><linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
          Number(fill.from.x) + "\" y1=\"" + Number(fill.from.y) + "\" x2=\"" + Number(fill.to.x) +
          "\" y2=\"" + Number(fill.to.y) + "\"><stop offset=\"0\" stop-color=\"" +
          ColorText(fill.color) + "\"" + Opacity("stop-opacity", fill.color) +
          "/><stop offset=\"1\" stop-color=\"" + ColorText(end) + "\"" +
          Opacity("stop-opacity", end) + "/></linearGradient></defs>\n";
  return " fill=\"url(#" + id + ")\"";
}

void SvgCanvas::DrawPath(const Path& path, const Fill* fill, const Stroke* stroke) {
  std::string data;
  for (const std::vector<Point>& outline : path.outlines) {
    for (size_t i = 0; i < outline.size(); ++i)
      data += (i == 0 ? "M" : "L") + Number(outline[i].x) + " " + Number(outline[i].y);
    // Each outline is its own subpath starting with M and, when closed, ending with Z, so separate
    // pieces share one element.
    if (path.closed && !outline.empty()) data += "Z";
  }
  if (data.empty()) return;
  // Open paths are never filled, even when a fill is passed.
  std::string attributes =
      fill != nullptr && path.closed ? FillAttributes(*fill) : " fill=\"none\"";
  if (stroke != nullptr) {
    attributes += " stroke=\"" + ColorText(stroke->color) + "\"" +
                  Opacity("stroke-opacity", stroke->color) + " stroke-width=\"" +
                  Number(stroke->width) + "\" stroke-linejoin=\"round\"" +
                  DashArray(stroke->dash, stroke->width);
  }
  FSvg += "<path d=\"" + data + "\"" + attributes + "/>\n";
}

void SvgCanvas::DrawText(const std::string& text,
                         double x,
                         double y,
                         TextAnchor anchor,
                         const Font& font,
                         double angle) {
  const TextExtent extent = Measure(text, font);
  static const char* const kAnchors[] = {"start", "middle", "end"};
  // SVG places text by its baseline, so y is moved down by the measured baseline offset.
  FSvg += "<text x=\"" + Number(x) + "\" y=\"" + Number(y + extent.baseline) + "\" text-anchor=\"" +
          kAnchors[static_cast<int>(anchor)] + "\" font-family=\"" + XmlEscaped(font.family) +
          ", sans-serif\" font-size=\"" + Number(font.pixelSize) + "\" fill=\"" +
          ColorText(font.color) + "\"" + Opacity("fill-opacity", font.color);
  if (font.bold) FSvg += " font-weight=\"bold\"";
  if (font.italic) FSvg += " font-style=\"italic\"";
  if (font.underline) FSvg += " text-decoration=\"underline\"";
  // The rotation turns about the given point, and the angle is negated because SVG rotates
  // clockwise with y pointing down.
  if (angle != 0)
    FSvg += " transform=\"rotate(" + Number(-angle) + " " + Number(x) + " " + Number(y) + ")\"";
  FSvg += " xml:space=\"preserve\">" + XmlEscaped(text) + "</text>\n";
}

void SvgCanvas::PushClip(const Rect& clip) {
  // Clip and gradient ids share one counter under different prefixes, so all ids stay unique.
  const std::string id = "c" + std::to_string(FNextId++);
  FSvg += "<clipPath id=\"" + id + "\"><rect x=\"" + Number(clip.left) + "\" y=\"" +
          Number(clip.top) + "\" width=\"" + Number(std::max(clip.Width(), 0.0)) + "\" height=\"" +
          Number(std::max(clip.Height(), 0.0)) + "\"/></clipPath>\n<g clip-path=\"url(#" + id +
          ")\">\n";
  ++FOpenClips;
}

void SvgCanvas::PopClip() {
  // An unmatched pop is ignored, keeping the count from going below zero.
  if (FOpenClips == 0) return;
  --FOpenClips;
  FSvg += "</g>\n";
}

TextExtent SvgCanvas::Measure(const std::string& text, const Font& font) {
  return TextLayout(FMeasuring.Context(), text, font).Extent();
}

std::string SvgCanvas::Finish() {
  while (FOpenClips > 0) PopClip();
  FSvg += "</svg>\n";
  return std::move(FSvg);
}

}  // namespace kel::render
