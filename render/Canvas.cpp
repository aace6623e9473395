/*
 * Guards the Canvas entry points against coordinates that are not finite numbers before they reach
 * a backend's DrawPath or DrawText. Draw drops only the outlines that contain such a point. Text
 * drops the whole call.
 */
#include "render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace kel::render {

void Canvas::Draw(const Path& path, const Fill* fill, const Stroke* stroke) {
  auto finite = [](const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); };
  // When every point is finite, the path goes through as it stands, without a copy.
  const bool allFinite = std::all_of(
      path.outlines.begin(), path.outlines.end(),
      [&](const auto& outline) { return std::all_of(outline.begin(), outline.end(), finite); });
  if (allFinite) {
    DrawPath(path, fill, stroke);
    return;
  }
  // The copy keeps the path's closed flag, and each outline is kept or dropped as a whole.
  // Example: {(0,0),(NaN,5)} is left out, while {(1,1),(2,2)} is drawn.
  Path drawable{{}, path.closed};
  for (const std::vector<Point>& outline : path.outlines) {
    if (std::all_of(outline.begin(), outline.end(), finite)) drawable.outlines.push_back(outline);
  }
  // When no outline is left, the backend is not called at all.
  if (!drawable.outlines.empty()) DrawPath(drawable, fill, stroke);
}

void Canvas::Text(const std::string& text,
                  double x,
                  double y,
                  TextAnchor anchor,
                  const Font& font,
                  double angle) {
  // A NaN angle skips the text as well as a NaN place.
  if (std::isfinite(x) && std::isfinite(y) && std::isfinite(angle))
    DrawText(text, x, y, anchor, font, angle);
}

}  // namespace kel::render
