/*
 * Formats numbers and date-times as UTF-8 label text from UTF-16 patterns: FormatNumber takes its
 * decimal counts and grouping from a pattern such as "#,##0.0#", and FormatDateTime turns the
 * value into a civil date with ToCivil, then prints each run of one pattern letter as a padded
 * field.
 */
#include "render/LabelFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/Utf.h"

namespace kel::render {
namespace {

struct CivilTime {
  int year, month, day, hour, minute, second;
};

// The whole days count from 30 December 1899, backwards for negative
// values; the fraction, whatever the sign, is the time of that day.
CivilTime ToCivil(double dateTime) {
  // Clamping keeps the day count in range; the fraction is rounded to whole seconds, so 0.5 gives
  // 43200 seconds, noon.
  const double clamped = std::clamp(dateTime, -1e9, 1e9);
  long long days = static_cast<long long>(std::trunc(clamped));
  auto seconds =
      static_cast<long long>(std::llround(std::fabs(clamped - static_cast<double>(days)) * 86400));
  // A fraction that rounds to a full day, as 0.9999999, moves to the next day (the previous one
  // for negative values) at 00:00:00.
  if (seconds >= 86400) {
    seconds -= 86400;
    days += clamped < 0 ? -1 : 1;
  }
  // Days from 1899-12-30 to 1970-01-01 are 25569; then the civil date.
  const long long z = days - 25569 + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return {year,
          month,
          day,
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

std::string Padded(int value, int width) {
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

}  // namespace

std::string FormatNumber(double value, std::u16string_view pattern) {
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "INF" : "-INF";
  const size_t point = pattern.find(u'.');
  const std::u16string_view integral = pattern.substr(0, point);
  int required = 0;
  int optional = 0;
  if (point != std::u16string_view::npos) {
    for (char16_t c : pattern.substr(point + 1)) {
      if (c == u'0')
        ++required;
      else if (c == u'#')
        ++optional;
      else
        break;
    }
  }
  const bool grouped = integral.find(u',') != std::u16string_view::npos;
  char buffer[400];
  // Prints all allowed decimals, then trims trailing zeros beyond the required count: with "0.0#",
  // 2.5 prints "2.50" and becomes "2.5", and 2 gives "2.0".
  std::snprintf(buffer, sizeof buffer, "%.*f", required + optional, std::fabs(value));
  std::string digits(buffer);
  std::string decimals;
  if (const size_t dot = digits.find('.'); dot != std::string::npos) {
    decimals = digits.substr(dot + 1);
    digits.resize(dot);
  }
  while (static_cast<int>(decimals.size()) > required && decimals.back() == '0')
    decimals.pop_back();
  if (grouped) {
    // A comma goes every three digits from the right: 1234567 gives 1,234,567.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
      digits.insert(static_cast<size_t>(i), ",");
  }
  // A value that rounds to zero, as -0.001 with "0.00", drops its minus sign.
  const bool zero = digits.find_first_not_of("0,") == std::string::npos &&
                    decimals.find_first_not_of('0') == std::string::npos;
  std::string text = (value < 0 && !zero ? "-" : "") + digits;
  if (!decimals.empty()) text += "." + decimals;
  return text;
}

std::string FormatDateTime(double value, std::u16string_view pattern) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (!std::isfinite(value)) return FormatNumber(value, u"0");
  const CivilTime time = ToCivil(value);
  std::string text;
  bool afterHour = false;
  size_t i = 0;
  while (i < pattern.size()) {
    // Letters compare case-insensitively, and a run of one letter is a single field, so "yyyy"
    // prints four year digits and "yy" two.
    const char16_t c = static_cast<char16_t>(pattern[i] | 0x20);
    size_t run = 1;
    while (i + run < pattern.size() && static_cast<char16_t>(pattern[i + run] | 0x20) == c) ++run;
    const int wide = run >= 2 ? 2 : 1;
    switch (c) {
      case u'y':
        text += run >= 4 ? Padded(time.year, 4) : Padded(time.year % 100, 2);
        break;
      case u'm':
        // An m run right after an h run, or after h and colons only, means minutes, so "hh:mm"
        // prints 14:05; elsewhere "mmm" prints a month name.
        if (afterHour)
          text += Padded(time.minute, wide);
        else if (run >= 3)
          text += kMonths[time.month - 1];
        else
          text += Padded(time.month, wide);
        break;
      case u'd':
        text += Padded(time.day, wide);
        break;
      case u'h':
        text += Padded(time.hour, wide);
        break;
      case u'n':
        text += Padded(time.minute, wide);
        break;
      case u's':
        text += Padded(time.second, wide);
        break;
      default:
        text += Utf16ToUtf8(pattern.substr(i, run));
        // Other text is copied as it is and ends the minute context unless it is a colon.
        afterHour = afterHour && (pattern[i] == u':');
        i += run;
        continue;
    }
    afterHour = c == u'h';
    i += run;
  }
  return text;
}

}  // namespace kel::render
