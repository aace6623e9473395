// An axis's range and its mapping to pixels, and the values its labels
// stand at.
#pragma once

#include <vector>

namespace kel::render {

// The values a set of series shows along one axis.
struct ValueRange {
  double min = 0, max = 0;
  bool empty = true;
  void Include(double value);
};

class AxisScale {
 public:
  AxisScale() = default;
  AxisScale(double minimum, double maximum, bool logarithmic, double base, bool inverted);

  // The axis lies from pixel `start` (its minimum, unless inverted) to `end`.
  void Place(double start, double end);
  double ToPixel(double value) const;
  double Minimum() const { return FMin; }
  double Maximum() const { return FMax; }
  bool Logarithmic() const { return FLogarithmic; }

  // Values for labels in the range: the multiples of `increment` (or of a
  // round step giving at most maxCount labels when increment is 0), or on
  // a logarithmic axis the powers of its base.
  std::vector<double> LabelValues(double increment, int maxCount) const;

 private:
  double Position(double value) const;
  double FMin = 0, FMax = 1;
  bool FLogarithmic = false;
  double FBase = 10;
  bool FInverted = false;
  double FStart = 0, FEnd = 1;
};

// A step of 1, 2 or 5 times a power of ten for which `range` holds at most
// maxCount steps.
double RoundStep(double range, int maxCount);

// A step for date-time values (in days): seconds, minutes, hours, days,
// weeks, months or years.
double DateTimeStep(double range, int maxCount);

}  // namespace kel::render
