/*
 * Turns a date-time value into ISO 8601 text: the whole days counted from kEpoch give the date,
 * and the fraction gives the time of day. FormatIsoDateTimeTo writes ASCII into the caller's
 * buffer to the nearest millisecond. DateTimeText builds UTF-16 text to the nearest second. Both
 * split the value the same way, and both carry a time that rounds up to a full day into the next
 * day. Values outside the range, and NaN, give length 0 or the general number text.
 */
#include "store/export/DateTimeText.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "store/export/NumberFormat.h"

namespace kel {
namespace {

// Day 0 of date-time values.
constexpr std::chrono::sys_days kEpoch{std::chrono::year{1899} / 12 / 30};
// 0001-01-01 and 9999-12-31 as date-time values.
constexpr double kFirstDay = -693593;
constexpr double kLastDay = 2958465;
constexpr int kSecondsPerDay = 86400;

constexpr int64_t kMillisecondsInDay = 86'400'000;

}  // namespace

size_t FormatIsoDateTimeTo(char* out, double value) {
  // The range test is written negated so that NaN fails it as well, since every comparison with
  // NaN is false.
  if (!(value >= kFirstDay && value < kLastDay + 1)) return 0;
  // As DateTimeText: the whole days count the date, the fraction (of either
  // sign) the time.
  auto day = static_cast<int64_t>(std::trunc(value));
  auto milliseconds =
      std::llround(std::fabs(value - static_cast<double>(day)) * kMillisecondsInDay);
  // Example: 0.9999999999 rounds to 86,400,000 ms, so the time becomes 00:00:00 and the day moves
  // from 0 to 1, giving 1899-12-31T00:00:00 instead of an hour 24.
  if (milliseconds == kMillisecondsInDay) {
    milliseconds = 0;
    day += value < 0 ? -1 : 1;
  }
  const std::chrono::year_month_day date{kEpoch + std::chrono::days(day)};
  const auto seconds = static_cast<int>(milliseconds / 1000);
  int length = std::snprintf(out, kMaxIsoDateTimeText, "%04d-%02u-%02uT%02d:%02d:%02d",
                             static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                             static_cast<unsigned>(date.day()), seconds / 3600, seconds / 60 % 60,
                             seconds % 60);
  // Example: 0.5 gives 43,200,000 ms, which is a whole second, so no ".fff" is added.
  if (milliseconds % 1000 != 0) {
    length += std::snprintf(out + length, kMaxIsoDateTimeText - static_cast<size_t>(length),
                            ".%03d", static_cast<int>(milliseconds % 1000));
  }
  return static_cast<size_t>(length);
}

std::u16string DateTimeText(double value) {
  if (!(value >= kFirstDay && value < kLastDay + 1)) return FormatGeneralNumber(value, u'.');
  // The whole days count the date, the fraction (of either sign) the time.
  double day = std::trunc(value);
  // Example: 1.25 gives day 1 and lround(0.25 * 86400) = 21600 seconds, so the text is "1899-12-31
  // 06:00:00".
  auto seconds = static_cast<int>(std::lround(std::fabs(value - day) * kSecondsPerDay));
  if (seconds == kSecondsPerDay) {
    seconds = 0;
    day += value < 0 ? -1 : 1;
  }
  const std::chrono::year_month_day date{kEpoch + std::chrono::days(static_cast<int>(day))};
  char text[32];
  int length =
      std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                    static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  if (seconds != 0) {
    length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length),
                            " %02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  }
  return std::u16string(text, text + length);
}

}  // namespace kel
