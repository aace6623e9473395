#include <gtest/gtest.h>

#include "render/LabelFormat.h"

namespace kel::render {
namespace {

TEST(LabelFormatTest, NumbersFollowThePattern) {
  struct Case {
    const char16_t* pattern;
    double value;
    const char* expected;
  };
  const Case cases[] = {
      {u"#,##0.###", 1234567.5, "1,234,567.5"},
      {u"#,##0.###", 0.12345, "0.123"},
      {u"#,##0.###", -2.0, "-2"},
      {u"#,##0.###", -0.0001, "0"},  // rounds to zero: no sign
      {u"0.00", 3.1, "3.10"},
      {u"0.0#", 2.126, "2.13"},
      {u"0", 999.6, "1000"},
      {u"#,##0", 999.6, "1,000"},
      {u"0.###", 1e-7, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
  }
}

TEST(LabelFormatTest, DateTimesCountDaysFromTheLastDayBut1Of1899) {
  struct Case {
    double value;
    const char16_t* pattern;
    const char* expected;
  };
  const Case cases[] = {
      {0, u"dd/mm/yyyy", "30/12/1899"},
      {2, u"d/m/yy", "1/1/00"},
      {36526.5, u"yyyy-mm-dd hh:nn", "2000-01-01 12:00"},
      {45000, u"dd mmm yyyy", "15 Mar 2023"},
      // "mm" straight after an hour field is the minutes.
      {45000.0 + 14.0 / 24 + 5.0 / 1440 + 9.0 / 86400, u"hh:mm:ss", "14:05:09"},
      // Before the epoch the whole days count backwards and the fraction is
      // still the time of that day.
      {-1.25, u"dd/mm/yyyy hh:nn", "29/12/1899 06:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(FormatDateTime(c.value, c.pattern), c.expected);
  }
}

}  // namespace
}  // namespace kel::render
