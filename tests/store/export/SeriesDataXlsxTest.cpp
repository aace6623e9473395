/*
 * Checks the workbook export's limits. CheckExportable throws EConvertError naming the count and
 * the limit when a series needs more rows than a sheet holds, or a label more characters than a
 * cell. SaveToStream then throws with nothing written, and ChartOutputs still lists the workbook,
 * whose own check alone fails.
 */
#include <gtest/gtest.h>

#include "persist/Exceptions.h"
#include "persist/Stream.h"
#include "store/ChartConversion.h"
#include "store/export/SeriesDataXlsx.h"
#include "tests/store/export/ExportChart.h"

namespace kel::test {
namespace {

using SeriesDataXlsxTest = ExportChartTest;

// The message of the check's EConvertError, or empty when the check passes.
std::string CheckFailure(TSeriesData& exporter) {
  try {
    exporter.CheckExportable();
  } catch (const EConvertError& error) {
    return error.what();
  }
  return {};
}

TEST_F(SeriesDataXlsxTest, SeriesBeyondASheetFailBeforeAnythingIsWritten) {
  auto* series = AddSeries<TLineSeries>();
  series->BeginUpdate();
  // A sheet holds 1,048,576 rows: the header and 1,048,575 points.
  for (int i = 0; i < 1'048'575; ++i) series->Add(i);
  series->EndUpdate();
  TSeriesDataXLSX exporter(&FChart, nullptr, FPoint);
  EXPECT_EQ(CheckFailure(exporter), "");

  // One more point makes 1,048,576 points and the header, 1,048,577 rows.
  series->Add(0);
  const std::string tooMany = "Too many rows for a spreadsheet: 1048577 (at most 1048576)";
  EXPECT_EQ(CheckFailure(exporter), tooMany);
  TMemoryStream stream;
  EXPECT_THROW(exporter.SaveToStream(stream), EConvertError);
  EXPECT_EQ(stream.Size(), 0);

  // The conversion leaves the workbook out and writes its other documents.
  const ConversionOptions options = {.exports = {TExportFormat::Csv, TExportFormat::Xlsx}};
  std::vector<ChartOutput> outputs = ChartOutputs(FChart, FFolder / "big", options);
  // The outputs hold one more document ahead of the CSV and the workbook.
  ASSERT_EQ(outputs.size(), 3u);
  EXPECT_EQ(outputs[1].fileName, FFolder / "big.csv");
  EXPECT_NO_THROW(outputs[1].check());
  EXPECT_EQ(outputs[2].fileName, FFolder / "big.xlsx");
  try {
    outputs[2].check();
    ADD_FAILURE() << "the workbook's check passed";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(), tooMany);
  }
}

TEST_F(SeriesDataXlsxTest, LabelsLongerThanACellHoldsFail) {
  auto* series = AddSeries<TLineSeries>();
  // 32,767 characters is the most a cell takes, so this label passes and one of 32,768 fails.
  series->Add(1, std::u16string(32'767, u'a'));
  TSeriesDataXLSX exporter(&FChart, nullptr, FPoint);
  EXPECT_EQ(CheckFailure(exporter), "");
  series->Add(2, std::u16string(32'768, u'b'));
  EXPECT_EQ(CheckFailure(exporter),
            "Too long a text for a spreadsheet cell: 32768 characters (at most 32767)");
}

}  // namespace
}  // namespace kel::test
