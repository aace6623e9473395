// The surface the chart painter draws on. Two backends implement it: Cairo
// (raster pictures) and a plain SVG writer whose texts stay real text, so
// that both pictures come from the same drawing code.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kel::render {

struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
  bool operator==(const Rgba&) const = default;
};

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double left = 0, top = 0, right = 0, bottom = 0;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
};

// A fill: one colour, or a linear gradient from `from` (colour `color`) to
// `to` (colour `endColor`).
struct Fill {
  Rgba color;
  std::optional<Rgba> endColor;
  Point from, to;
};

enum class DashStyle { Solid, Dash, Dot, DashDot, DashDotDot };

struct Stroke {
  Rgba color;
  double width = 1;
  DashStyle dash = DashStyle::Solid;
};

// Closed or open outlines, each a list of points; filled with the non-zero
// rule.
struct Path {
  std::vector<std::vector<Point>> outlines;
  bool closed = true;
};

struct Font {
  std::string family;  // UTF-8
  double pixelSize = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  Rgba color;
};

struct TextExtent {
  double width = 0, height = 0;
  double baseline = 0;  // from the top of the box
};

enum class TextAnchor { Start, Middle, End };

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Draws the path's outlines; an outline with a point that is not a finite
  // number (a value the axes cannot place) is left out.
  void Draw(const Path& path, const Fill* fill, const Stroke* stroke);
  // One line of UTF-8 text whose box has its top edge at y and its anchor at
  // x, turned by `angle` degrees counter-clockwise about (x, y); nothing when
  // the place is not finite.
  void Text(const std::string& text,
            double x,
            double y,
            TextAnchor anchor,
            const Font& font,
            double angle = 0);
  // Later drawing is limited to `clip` until the matching PopClip.
  virtual void PushClip(const Rect& clip) = 0;
  virtual void PopClip() = 0;
  // The size of one line of text in this font.
  virtual TextExtent Measure(const std::string& text, const Font& font) = 0;

 protected:
  // What Draw and Text do with finite coordinates.
  virtual void DrawPath(const Path& path, const Fill* fill, const Stroke* stroke) = 0;
  virtual void DrawText(const std::string& text,
                        double x,
                        double y,
                        TextAnchor anchor,
                        const Font& font,
                        double angle) = 0;
};

}  // namespace kel::render
