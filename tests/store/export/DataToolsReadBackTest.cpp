// The CSV and XLSX documents read back by the programs users read them with
// (read_back.py): pandas and openpyxl read every chart of the test data and
// the samples with the values of its XML document; LibreOffice and gnumeric
// convert every sheet to CSV with the cells openpyxl reads. The office
// programs take seconds, so that test runs only as the CTest test labelled
// "soffice" (tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "store/ChartConversion.h"
#include "store/export/ChartExports.h"
#include "store/export/ExportData.h"
#include "tests/store/export/ExportChart.h"

namespace kel::test {
namespace {

const ConversionOptions kDataTools = {
    .exports = {TExportFormat::Xml, TExportFormat::Csv, TExportFormat::Xlsx}};

class DataToolsReadBackTest : public ExportChartTest {
 protected:
  // What read_back.py prints for `mode` and `path`, with the system's
  // Python, whose modules the Debian packages install; "failed: " first when
  // it ends with a failure.
  std::string ReadBack(const std::string& mode, const std::string& path) {
    const std::string report = FFolder / "read_back.txt";
    const int status =
        std::system(("/usr/bin/python3 '" KEL_TEST_DATA "/../store/export/read_back.py' " + mode +
                     " '" + path + "' > '" + report + "' 2>&1")
                        .c_str());
    std::ifstream in(report);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return status == 0 ? text : "failed: " + text;
  }

  // The documents of every chart of the test data and the samples, and of
  // the tidy chart, in the folder "charts".
  std::string WriteEveryChart() {
    namespace fs = std::filesystem;
    const std::string charts = FFolder / "charts";
    fs::create_directory(charts);
    for (const char* folder : {KEL_TEST_DATA, KEL_SAMPLES}) {
      for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".kel") continue;
        const std::string copy = charts + "/" + entry.path().filename().string();
        fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
        ConvertChartFile(copy, kDataTools);
      }
    }
    BuildTidyChart();
    for (const char* name : {"xml", "csv", "xlsx"}) {
      const TExportFormatInfo info = *ExportFormatNamed(name);
      CreateConverterExport(FChart, info.Format, FPoint)
          ->SaveToFile(charts + "/tidy." + std::string(info.Extension));
    }
    return charts;
  }
};

TEST_F(DataToolsReadBackTest, PandasReadsEveryChartWithTheValuesOfItsXml) {
  const std::string report = ReadBack("values", WriteEveryChart());
  EXPECT_EQ(report.rfind("ok ", 0), 0u) << report;
}

TEST_F(DataToolsReadBackTest, EachSeriesIsASheetOfTypedCellsUnderAFrozenHeader) {
  BuildTidyChart();
  const std::string workbook = FFolder / "tidy.xlsx";
  CreateConverterExport(FChart, TExportFormat::Xlsx, FPoint)->SaveToFile(workbook);
  // Numbers keep 16 significant digits in a sheet; dates are numbers with a
  // date format, which openpyxl turns into date-times.
  const std::string date = " yyyy-mm-dd hh:mm:ss";
  EXPECT_EQ(ReadBack("sheet", workbook),
            "sheet Plan frozen A2\n"
            "s:index | s:label | s:color | s:x | s:y | s:End | s:NextTask\n"
            "n:0 | s:Design | - | d:2024-01-02T00:00:00" +
                date + " | - | d:2024-01-04T12:00:00" + date +
                " | n:-1\n"
                "n:1 | s:Build, \"fast\" | - | d:2024-01-03T06:00:00" +
                date + " | - | d:2024-01-05T00:00:00" + date +
                " | n:-1\n"
                "sheet Stock frozen A2\n"
                "s:index | s:label | s:color | s:x | s:y | s:High | s:Low | s:Open\n"
                "n:0 | s:Mon | - | d:2024-01-09T18:00:00" +
                date +
                " | n:11 | n:12.25 | n:9.5 | n:10\n"
                "n:1 | - | - | d:2024-01-10T00:01:24.375000" +
                date +
                " | n:10.5 | n:11.5 | n:10 | n:11\n"
                "sheet \u00dcn\u00efcode \u2713 frozen A2\n"
                "s:index | s:label | s:color | s:x | s:y\n"
                "n:0 | s:x | s:#996633 | n:0.1 | n:0.3\n"
                "n:1 | - | - | n:2.5 | -\n"
                "n:2 | - | - | n:1e+21 | n:-1.234e-06\n");
}

TEST_F(DataToolsReadBackTest, DISABLED_OfficeProgramsReadEverySheetAsOpenpyxlDoes) {
  const std::string report = ReadBack("office", WriteEveryChart());
  EXPECT_EQ(report.rfind("ok ", 0), 0u) << report;
}

}  // namespace
}  // namespace kel::test
