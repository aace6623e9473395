// The conversion's values document: NAME.xml beside NAME.txt exactly when
// data are wanted and the chart has series.
#include <gtest/gtest.h>

#include "store/ChartConversion.h"
#include "store/ChartStore.h"
#include "tests/store/DataFolder.h"
#include "tests/store/export/ExportChart.h"

namespace kel::test {
namespace {

class ConversionXmlTest : public ExportChartTest {
 protected:
  // The sales chart (see BuildSalesChart) as a chart file in text form.
  std::string WriteSalesChart() {
    BuildSalesChart();
    const std::string path = FFolder / "sales.kel";
    WriteChartToFile(FChart, path, true, true);
    return path;
  }

  std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ConversionXmlTest, DataWantedWritesTheValuesBesideTheText) {
  const std::string path = WriteSalesChart();
  ConvertChartFile(path, {.includeData = true});
  EXPECT_EQ(FFolder.Names(), (std::vector<std::string>{"sales.kel", "sales.txt", "sales.xml"}));

  // export/sales.xml: the chart's values worked out by hand, with a full
  // stop as the decimal separator.
  std::string expected, document;
  ASSERT_TRUE(ReadDataFile(KEL_TEST_DATA, "export/sales.xml", expected));
  const std::string bytes = ReadBytes(FFolder / "sales.xml");
  ASSERT_TRUE(DecodeUtf16Document(bytes, document));
  EXPECT_EQ(document, expected);
  EXPECT_EQ(XmlLintErrors(bytes), "");
}

TEST_F(ConversionXmlTest, NoDataWritesNoValues) {
  const std::string path = WriteSalesChart();
  ConvertChartFile(path, {.includeData = false});
  EXPECT_EQ(FFolder.Names(), (std::vector<std::string>{"sales.kel", "sales.txt"}));
}

TEST_F(ConversionXmlTest, ChartWithoutSeriesWritesNoValues) {
  const std::string path = FFolder / "empty.kel";
  WriteChartToFile(FChart, path, true, true);
  ConvertChartFile(path, {.includeData = true});
  EXPECT_EQ(FFolder.Names(), (std::vector<std::string>{"empty.kel", "empty.txt"}));
}

}  // namespace
}  // namespace kel::test
