// Outlines the painters share.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "render/Canvas.h"

namespace kel::render {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr Rgba kBlack{0, 0, 0, 1};
inline constexpr Rgba kWhite{1, 1, 1, 1};

// The rectangle with corners (x0, y0) and (x1, y1) in any order.
inline Path RectPath(double x0, double y0, double x1, double y1) {
  // Sorting the corners lets callers pass a bar's from and to in either direction; the corners go
  // left-top, right-top, right-bottom, left-bottom.
  const double left = std::min(x0, x1), right = std::max(x0, x1);
  const double top = std::min(y0, y1), bottom = std::max(y0, y1);
  return {{{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, true};
}

inline Path RectPath(const Rect& r) {
  return RectPath(r.left, r.top, r.right, r.bottom);
}

// Gives steps points evenly spaced in angle, the first at (centre.x + rx, centre.y); the first is
// not repeated, so callers close it with the path's closed flag, and steps of 0 or less give an
// empty list.
inline std::vector<Point> Ellipse(Point centre, double rx, double ry, int steps = 48) {
  std::vector<Point> points;
  for (int i = 0; i < steps; ++i) {
    const double angle = 2 * kPi * i / steps;
    points.push_back({centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)});
  }
  return points;
}

}  // namespace kel::render
