/*
 * Checks the texts made of a day count whose day 0 is 1899-12-30. DateTimeText adds the time only
 * when it is not midnight, and falls back to the number's own text outside years 1 to 9999 or for
 * NaN. FormatIsoDateTimeTo writes the time to the millisecond, and nothing when there is no date.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Utf.h"
#include "store/export/DateTimeText.h"

namespace kel {
namespace {

TEST(DateTimeTextTest, DateAndTimeOfDay) {
  const std::pair<double, const char*> cases[] = {
      {0, "1899-12-30"},
      {45000, "2023-03-15"},
      {45000.5, "2023-03-15 12:00:00"},
      {45000.99999999, "2023-03-16"},  // rounds up to the next midnight
      {-1.25, "1899-12-29 06:00:00"},
      {-693593, "0001-01-01"},
      {2958465.75, "9999-12-31 18:00:00"},
      {3e6, "3000000"},
      {NAN, "NAN"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Utf16ToUtf8(DateTimeText(value)), text) << value;
  }
}

TEST(DateTimeTextTest, IsoDateTimeToTheMillisecond) {
  // A day's 1/1024 is 84.375 seconds, hence 00:01:24.375; a negative count keeps its fraction as
  // time forward from the date, so -1.25 is 06:00 on day -1.
  const std::pair<double, const char*> cases[] = {
      {0, "1899-12-30T00:00:00"},
      {45293, "2024-01-02T00:00:00"},
      {45293.5, "2024-01-02T12:00:00"},
      {45293 + 1.0 / 1024, "2024-01-02T00:01:24.375"},
      {45293.99999999999, "2024-01-03T00:00:00"},  // rounds up to the next midnight
      {-1.25, "1899-12-29T06:00:00"},
      {-693593, "0001-01-01T00:00:00"},
      {2958465.75, "9999-12-31T18:00:00"},
      {-693594, ""},  // no date: the caller writes the number
      {3e6, ""},
      {NAN, ""},
      {INFINITY, ""},
  };
  for (const auto& [value, text] : cases) {
    char out[kMaxIsoDateTimeText];
    EXPECT_EQ(std::string(out, FormatIsoDateTimeTo(out, value)), text) << value;
  }
}

}  // namespace
}  // namespace kel
