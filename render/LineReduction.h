// Lines with more points than pixels: within each pixel column only the
// first, lowest, highest and last point of a run are kept, which draws the
// same picture in memory and time bounded by the columns.
#pragma once

#include <cstddef>
#include <vector>

#include "render/Canvas.h"

namespace kel::render {

// Appends points of a line given in pixels, in order of non-decreasing x,
// and keeps at most four of them per pixel column.
class ColumnReducer {
 public:
  void Add(Point point);
  // The kept points; the reducer starts again empty.
  std::vector<Point> Take();

 private:
  void Flush();
  std::vector<Point> FKept;
  bool FOpen = false;
  long long FColumn = 0;
  Point FFirst, FLow, FHigh, FLast;
  size_t FLowOrder = 0, FHighOrder = 0, FCount = 0;
};

// Remembers the pixels already drawn on, so that a marker or a mark on a
// pixel that holds one is not drawn again.
class PixelSieve {
 public:
  PixelSieve(int width, int height);
  // Whether the pixel of `point` was free (and takes it); points outside the
  // picture are never free.
  bool Take(Point point);

 private:
  int FWidth, FHeight;
  std::vector<bool> FTaken;
};

}  // namespace kel::render
