/*
 * Thins a pixel-space polyline column by column and records which pixels are already drawn on.
 * ColumnReducer::Add gathers the points of one open column as first, lowest, highest and last. A
 * point in another column, or Take, flushes that column's survivors into FKept, and Take hands
 * them over and empties the reducer. PixelSieve keeps one flag per pixel, row after row.
 */
#include "render/LineReduction.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace kel::render {

void ColumnReducer::Add(Point point) {
  const auto column = static_cast<long long>(std::floor(point.x));
  if (FOpen && column != FColumn) Flush();
  if (!FOpen) {
    FOpen = true;
    FColumn = column;
    FFirst = FLow = FHigh = FLast = point;
    FCount = 1;
    FLowOrder = FHighOrder = 0;
    return;
  }
  // Strict comparisons keep the earliest of equal extremes, so a flat column keeps only its first
  // and last point.
  if (point.y < FLow.y) {
    FLow = point;
    FLowOrder = FCount;
  }
  if (point.y > FHigh.y) {
    FHigh = point;
    FHighOrder = FCount;
  }
  FLast = point;
  ++FCount;
}

void ColumnReducer::Flush() {
  if (!FOpen) return;
  FOpen = false;
  // First, extremes and last in the order they came, each once, so that the
  // line keeps its shape.
  std::pair<size_t, Point> kept[] = {
      {0, FFirst}, {FLowOrder, FLow}, {FHighOrder, FHigh}, {FCount - 1, FLast}};
  std::sort(std::begin(kept), std::end(kept),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (size_t i = 0; i < std::size(kept); ++i) {
    // Equal orders mean the same point: a column of one point gives four entries of order 0 and
    // keeps one.
    if (i == 0 || kept[i].first != kept[i - 1].first) FKept.push_back(kept[i].second);
  }
}

std::vector<Point> ColumnReducer::Take() {
  Flush();
  std::vector<Point> kept = std::move(FKept);
  FKept.clear();
  return kept;
}

PixelSieve::PixelSieve(int width, int height)
    : FWidth(width), FHeight(height), FTaken(static_cast<size_t>(width) * height) {}

bool PixelSieve::Take(Point point) {
  const double x = std::floor(point.x);
  const double y = std::floor(point.y);
  if (!(x >= 0 && y >= 0 && x < FWidth && y < FHeight)) return false;
  const size_t index = static_cast<size_t>(y) * FWidth + static_cast<size_t>(x);
  if (FTaken[index]) return false;
  FTaken[index] = true;
  return true;
}

}  // namespace kel::render
