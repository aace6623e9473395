/*
 * Maps axis values to pixels and picks the values an axis labels. ValueRange gathers the finite
 * values of the series. AxisScale holds the ends derived from those values, widens a range of a
 * single value and drops the logarithmic mode when an end is not positive. Place must be called
 * before ToPixel gives canvas pixels; until then the pixel span is 0 to 1. LabelValues, RoundStep
 * and DateTimeStep choose evenly spaced label values from a wanted label count.
 */
#include "render/AxisScale.h"

#include <algorithm>
#include <cmath>

namespace kel::render {

void ValueRange::Include(double value) {
  // NaN and infinities are skipped, so a range made only of them stays empty.
  if (!std::isfinite(value)) return;
  if (empty) {
    min = max = value;
    empty = false;
  } else {
    min = std::min(min, value);
    max = std::max(max, value);
  }
}

// Logarithmic mode needs both ends above zero, and a base of 0 or below, or exactly 1, falls back
// to 10.
AxisScale::AxisScale(double minimum, double maximum, bool logarithmic, double base, bool inverted)
    : FMin(minimum),
      FMax(maximum),
      FLogarithmic(logarithmic && minimum > 0 && maximum > 0),
      FBase(base > 0 && base != 1 ? base : 10),
      FInverted(inverted) {
  // This also catches NaN ends and a maximum below the minimum.
  if (!(FMax > FMin)) {
    // One value: a range around it.
    const double spread = FMin == 0 ? 1 : std::fabs(FMin) / 10;
    // Example: 5 to 5 becomes 4.5 to 5.5, and 0 to 0 becomes -1 to 1. On a logarithmic axis only
    // the maximum grows, since lowering the minimum could reach zero.
    FMin -= FLogarithmic ? 0 : spread;
    FMax += spread;
  }
}

void AxisScale::Place(double start, double end) {
  FStart = start;
  FEnd = end;
}

// Gives the value's fraction of the way from minimum to maximum, unclamped: 0 at the minimum, 1 at
// the maximum, outside 0 to 1 beyond the ends.
double AxisScale::Position(double value) const {
  if (FLogarithmic) {
    // Zero, negative and NaN values have no logarithm; -1 puts them a whole axis length before the
    // start.
    if (!(value > 0)) return -1;
    return (std::log(value) - std::log(FMin)) / (std::log(FMax) - std::log(FMin));
  }
  return (value - FMin) / (FMax - FMin);
}

double AxisScale::ToPixel(double value) const {
  double position = Position(value);
  // Inverting mirrors the fraction, so the maximum lands on `start`.
  if (FInverted) position = 1 - position;
  // Far outside values are held where the canvas can still draw them.
  return std::clamp(FStart + position * (FEnd - FStart), -1e6, 1e6);
}

std::vector<double> AxisScale::LabelValues(double increment, int maxCount) const {
  std::vector<double> values;
  // At least two labels are always allowed, whatever the caller asks.
  maxCount = std::max(maxCount, 2);
  if (FLogarithmic) {
    const double logBase = std::log(FBase);
    // The 1e-9 margins keep rounding errors from dropping an exact power. Example: 2 to 5000 in
    // base 10 gives exponents 1 to 3, and with maxCount 2 the stride is ceil(3 / 2) = 2, so the
    // labels are 10 and 1000.
    const double first = std::ceil(std::log(FMin) / logBase - 1e-9);
    const double last = std::floor(std::log(FMax) / logBase + 1e-9);
    const double every = std::max(1.0, std::ceil((last - first + 1) / maxCount));
    // The count is capped at 1000 labels on both kinds of axis.
    for (double power = first; power <= last && values.size() < 1000; power += every)
      values.push_back(std::pow(FBase, power));
    return values;
  }
  double step = RoundStep(FMax - FMin, maxCount);
  // A given increment is used only if it gives at most maxCount labels. Otherwise the round step
  // is used, so a tiny increment on a wide range cannot flood the axis.
  if (increment > 0 && (FMax - FMin) / increment <= maxCount) step = increment;
  // Example: 3 to 97 with maxCount 5 gives step 20 and first 20, so the labels are 20, 40, 60 and
  // 80.
  const double first = std::ceil(FMin / step - 1e-9) * step;
  for (int i = 0; i < 1000; ++i) {
    const double value = first + i * step;
    if (value > FMax + step * 1e-9) break;
    // A multiple that should be zero but comes out as a tiny error, such as -0.1 + 0.1, is written
    // as 0 so that it does not print as a tiny number.
    values.push_back(std::fabs(value) < step * 1e-9 ? 0 : value);
  }
  return values;
}

double RoundStep(double range, int maxCount) {
  // An empty, negative, NaN or infinite range gets step 1.
  if (!(range > 0) || !std::isfinite(range)) return 1;
  const double rough = range / std::max(maxCount, 1);
  // The power of ten just at or below the rough step. Example: range 94 in 10 steps gives rough
  // 9.4 and power 1, so factor 10 gives a step of 10.
  const double power = std::pow(10, std::floor(std::log10(rough)));
  for (double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= rough) return factor * power;
  }
  return 10 * power;
}

double DateTimeStep(double range, int maxCount) {
  // Steps in days, from 1 second through 5, 15 and 30 seconds, the same in minutes, 1 to 12 hours,
  // 1 and 2 days, 1 and 2 weeks, about 1, 3 and 6 months, up to a year.
  static constexpr double kSteps[] = {
      1.0 / 86400, 5.0 / 86400, 15.0 / 86400, 30.0 / 86400, 1.0 / 1440, 5.0 / 1440, 15.0 / 1440,
      30.0 / 1440, 1.0 / 24,    3.0 / 24,     6.0 / 24,     12.0 / 24,  1,          2,
      7,           14,          30,           91,           182,        365};
  const double rough = range / std::max(maxCount, 1);
  for (double step : kSteps) {
    // The first listed step that gives at most maxCount labels. Example: 3 days in 6 labels gives
    // rough 0.5, hence 12 hours.
    if (step >= rough) return step;
  }
  // Beyond a year, whole years in round steps. Example: 3650 days in 5 labels gives RoundStep(10,
  // 5) = 2, hence 730 days.
  return RoundStep(range / 365, maxCount) * 365;
}

}  // namespace kel::render
