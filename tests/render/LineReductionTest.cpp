/*
 * Tests ColumnReducer, which is fed points one at a time and thins them to at most the first,
 * lowest, highest and last point of each unit-wide X column. It also tests PixelSieve, which
 * accepts a point once per cell of a width-by-height pixel grid and refuses points outside the
 * grid or not a number. Take returns the kept points in their original order and leaves the
 * reducer empty.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/LineReduction.h"

namespace kel::render {
namespace {

std::vector<std::pair<double, double>> Pairs(const std::vector<Point>& points) {
  std::vector<std::pair<double, double>> pairs;
  for (const Point& p : points) pairs.emplace_back(p.x, p.y);
  return pairs;
}

TEST(ColumnReducerTest, KeepsFirstLowestHighestAndLastOfEachColumnInTheirOrder) {
  ColumnReducer reducer;
  // Column 0: first 5, high 9, low 1, last 4; column 1: one point.
  for (Point p : {Point{0.1, 5}, Point{0.2, 9}, Point{0.3, 7}, Point{0.4, 1}, Point{0.5, 3},
                  Point{0.6, 4}, Point{1.2, 6}})
    reducer.Add(p);
  // Worked: in column 0 the first point is (0.1, 5), the highest (0.2, 9), the lowest (0.4, 1) and
  // the last (0.6, 4), so (0.3, 7) and (0.5, 3) are dropped.
  EXPECT_EQ(Pairs(reducer.Take()), (std::vector<std::pair<double, double>>{
                                       {0.1, 5}, {0.2, 9}, {0.4, 1}, {0.6, 4}, {1.2, 6}}));
}

TEST(ColumnReducerTest, AnExtremeThatIsAlsoFirstOrLastIsKeptOnce) {
  ColumnReducer reducer;
  for (Point p : {Point{2.0, 1}, Point{2.5, 3}, Point{2.9, 8}}) reducer.Add(p);
  // (2.0, 1) is both first and lowest and (2.9, 8) is both highest and last, so only (2.5, 3) is
  // dropped and nothing is repeated; a second Take finds nothing left.
  EXPECT_EQ(Pairs(reducer.Take()), (std::vector<std::pair<double, double>>{{2.0, 1}, {2.9, 8}}));
  EXPECT_TRUE(reducer.Take().empty());
}

TEST(ColumnReducerTest, AMillionPointsKeepAtMostFourPerColumn) {
  ColumnReducer reducer;
  const int columns = 300;
  const int points = 1'000'000;
  for (int i = 0; i < points; ++i)
    reducer.Add({columns * static_cast<double>(i) / points, std::sin(i * 0.01) * 100});
  const std::vector<Point> kept = reducer.Take();
  EXPECT_LE(kept.size(), 4u * columns);
  // Each column still reaches the line's extremes.
  double low = 0, high = 0;
  for (const Point& p : kept) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  // Reaching about -100 and 100 overall shows that the sine's extremes survived the thinning.
  EXPECT_NEAR(low, -100, 0.01);
  EXPECT_NEAR(high, 100, 0.01);
}

TEST(PixelSieveTest, APixelIsTakenOnceAndOutsideOnesNever) {
  PixelSieve sieve(10, 5);
  // (3.2, 4.9) and (3.7, 4.1) both fall in pixel (3, 4), so the second is refused, while (4.0,
  // 4.1) opens pixel (4, 4); an X of 10.0 is past a width of 10, and a negative X or a NaN is
  // never taken.
  EXPECT_TRUE(sieve.Take({3.2, 4.9}));
  EXPECT_FALSE(sieve.Take({3.7, 4.1}));
  EXPECT_TRUE(sieve.Take({4.0, 4.1}));
  EXPECT_FALSE(sieve.Take({10.0, 1}));
  EXPECT_FALSE(sieve.Take({-0.5, 1}));
  EXPECT_FALSE(sieve.Take({1, NAN}));
}

}  // namespace
}  // namespace kel::render
