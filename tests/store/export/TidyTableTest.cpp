#include <gtest/gtest.h>

#include "platform/Utf.h"
#include "store/export/TidyTable.h"
#include "tests/store/export/ExportChart.h"

namespace kel::test {
namespace {

using TidyTableTest = ExportChartTest;

std::vector<std::string> Names(const TTidyTable& table) {
  std::vector<std::string> names;
  for (const std::u16string& name : table.FurtherColumns()) names.push_back(Utf16ToUtf8(name));
  return names;
}

TEST_F(TidyTableTest, FurtherListsShareColumnsByNameInFirstSeenOrder) {
  auto* candle = AddSeries<TCandleSeries>();
  auto* gantt = AddSeries<TGanttSeries>();
  auto* other = AddSeries<TCandleSeries>();
  const TTidyTable table({candle, gantt, other});
  EXPECT_EQ(Names(table), (std::vector<std::string>{"High", "Low", "Open", "End", "NextTask"}));
  // The second candle series writes into the first one's columns.
  ASSERT_EQ(table.Series()[2].Further.size(), 3u);
  EXPECT_EQ(table.Series()[2].Further[0].second, 0);
  EXPECT_EQ(table.Series()[2].Further[2].second, 2);
}

TEST_F(TidyTableTest, ListNamesThatWouldMeetAnotherColumnGetASuffix) {
  auto* candle = AddSeries<TCandleSeries>();
  candle->ValueLists()[2]->SetName(u"y");     // a leading column
  candle->ValueLists()[3]->SetName(u"Open");  // the series' own next list
  candle->ValueLists()[4]->SetName(u"");
  auto* other = AddSeries<TCandleSeries>();
  other->ValueLists()[2]->SetName(u"Open");
  other->ValueLists()[3]->SetName(u"Open");
  other->ValueLists()[4]->SetName(u"");
  const TTidyTable table({candle, other});
  EXPECT_EQ(Names(table), (std::vector<std::string>{"y_2", "Open", "_", "Open_2"}));
  // The second series' two "Open" lists take the two columns of that name,
  // its unnamed list the first series' one.
  EXPECT_EQ(table.Series()[1].Further[0].second, 1);
  EXPECT_EQ(table.Series()[1].Further[1].second, 3);
  EXPECT_EQ(table.Series()[1].Further[2].second, 2);
}

}  // namespace
}  // namespace kel::test
