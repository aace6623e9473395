#include <gtest/gtest.h>

#include "render/AxisScale.h"

namespace kel::render {
namespace {

TEST(AxisScaleTest, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
  struct Case {
    double range;
    int maxCount;
    double step;
  };
  const Case cases[] = {{10, 5, 2},    {10, 10, 1},    {100, 3, 50},
                        {0.7, 7, 0.1}, {1234, 5, 500}, {0, 5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.range) + " / " + std::to_string(c.maxCount));
    EXPECT_DOUBLE_EQ(RoundStep(c.range, c.maxCount), c.step);
  }
}

TEST(AxisScaleTest, LabelsStandAtMultiplesOfTheStepInsideTheRange) {
  const AxisScale scale(-3, 9, false, 10, false);
  EXPECT_EQ(scale.LabelValues(0, 4), (std::vector<double>{0, 5}));
  // A set increment is kept while its labels fit.
  EXPECT_EQ(scale.LabelValues(3, 10), (std::vector<double>{-3, 0, 3, 6, 9}));
  // One that would give too many labels gives way to a round step.
  EXPECT_EQ(scale.LabelValues(0.5, 4), (std::vector<double>{0, 5}));
}

TEST(AxisScaleTest, LogarithmicLabelsArePowersOfTheBase) {
  const AxisScale scale(0.5, 2000, true, 10, false);
  EXPECT_EQ(scale.LabelValues(0, 10), (std::vector<double>{1, 10, 100, 1000}));
}

TEST(AxisScaleTest, PixelsFollowTheDirectionTheInversionAndTheLogarithm) {
  AxisScale linear(0, 10, false, 10, false);
  linear.Place(100, 200);
  EXPECT_DOUBLE_EQ(linear.ToPixel(0), 100);
  EXPECT_DOUBLE_EQ(linear.ToPixel(2.5), 125);
  AxisScale inverted(0, 10, false, 10, true);
  inverted.Place(100, 200);
  EXPECT_DOUBLE_EQ(inverted.ToPixel(2.5), 175);
  AxisScale logarithmic(1, 100, true, 10, false);
  logarithmic.Place(0, 100);
  EXPECT_DOUBLE_EQ(logarithmic.ToPixel(10), 50);
}

TEST(AxisScaleTest, AnEmptyRangeIsWidenedAndALogarithmicOneNeedsPositiveEnds) {
  const AxisScale single(5, 5, false, 10, false);
  EXPECT_LT(single.Minimum(), 5);
  EXPECT_GT(single.Maximum(), 5);
  // Zero cannot be on a logarithmic axis: the axis is drawn linear.
  const AxisScale notPositive(0, 100, true, 10, false);
  EXPECT_FALSE(notPositive.Logarithmic());
}

}  // namespace
}  // namespace kel::render
