// Each document of the converter, written for small charts and compared
// byte for byte with the files in tests/data/export: NAME.tsv, NAME.html,
// NAME.json, NAME.csv and NAME.xls.hex (the spreadsheet's records in hexadecimal, one
// per line, '#' starting a comment line).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "persist/Stream.h"
#include "store/export/ChartExports.h"
#include "store/export/ExportData.h"
#include "tests/store/export/ExportChart.h"

namespace kel::test {
namespace {

// Reads a whole file as bytes; a missing file fails the test and compares as an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The records of a spreadsheet file as hexadecimal lines, as the golden
// files hold them.
std::string RecordLines(const std::string& bytes) {
  // Each record is a 4-byte header whose bytes 2 and 3 hold the little-endian length of the body,
  // so a header ending 10 00 starts a record of 4 + 16 bytes, printed as one line.
  std::ostringstream out;
  for (size_t at = 0; at + 4 <= bytes.size();) {
    const size_t length = static_cast<uint8_t>(bytes[at + 2]) |
                          static_cast<size_t>(static_cast<uint8_t>(bytes[at + 3])) << 8;
    // A last record shorter than its length says is printed as far as it goes; fewer than 4 bytes
    // left after the last record are dropped.
    const size_t end = std::min(bytes.size(), at + 4 + length);
    for (size_t i = at; i < end; ++i) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      const auto byte = static_cast<uint8_t>(bytes[i]);
      out << (i == at ? "" : " ") << kHex[byte >> 4] << kHex[byte & 0xF];
    }
    out << '\n';
    at = end;
  }
  return out.str();
}

// Keeps the golden file's record lines, each ending in '\n' as RecordLines writes them, and drops
// comment and empty lines.
std::string WithoutComments(const std::string& text) {
  std::istringstream in(text);
  std::string result;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') result += line + '\n';
  }
  return result;
}

class ExportGoldenTest : public ExportChartTest {
 protected:
  // The document as written into memory with the full-stop locale.
  std::string Saved(TExportFormat format) {
    const std::unique_ptr<TSeriesData> exporter = CreateConverterExport(FChart, format, FPoint);
    TMemoryStream stream;
    exporter->SaveToStream(stream);
    return {stream.Bytes().begin(), stream.Bytes().end()};
  }

  // Every format is compared even after one differs, since EXPECT_EQ lets the test go on; the JSON
  // must also not be rejected by Python's parser.
  void ExpectGoldenDocuments(const std::string& name) {
    const std::string base = KEL_TEST_DATA "/export/" + name;
    EXPECT_EQ(Saved(TExportFormat::Text), FileText(base + ".tsv"));
    EXPECT_EQ(Saved(TExportFormat::Html), FileText(base + ".html"));
    const std::string json = Saved(TExportFormat::Json);
    EXPECT_EQ(json, FileText(base + ".json"));
    EXPECT_EQ(PythonReads("json", json).rfind("rejected", 0), std::string::npos);
    EXPECT_EQ(RecordLines(Saved(TExportFormat::Xls)), WithoutComments(FileText(base + ".xls.hex")));
    EXPECT_EQ(Saved(TExportFormat::Csv), FileText(base + ".csv"));
  }
};

TEST_F(ExportGoldenTest, TwoSeriesOfDifferentLengthsWithLabelsAndColours) {
  BuildSalesChart();
  ExpectGoldenDocuments("sales");
}

TEST_F(ExportGoldenTest, HorizontalSeriesWithANullPoint) {
  BuildHorizontalChart();
  ExpectGoldenDocuments("horizontal");
}

// The tidy chart is checked as CSV only.
TEST_F(ExportGoldenTest, TidyTableOfDatesFurtherListsAndQuotedTexts) {
  BuildTidyChart();
  EXPECT_EQ(Saved(TExportFormat::Csv), FileText(KEL_TEST_DATA "/export/tidy.csv"));
}

// With the comma locale the CSV is still the golden file, so its numbers never take the locale's
// decimal separator.
TEST_F(ExportGoldenTest, TidyTableIsTheSameWhateverTheLocale) {
  BuildTidyChart();
  const std::unique_ptr<TSeriesData> exporter =
      CreateConverterExport(FChart, TExportFormat::Csv, FComma);
  TMemoryStream stream;
  exporter->SaveToStream(stream);
  EXPECT_EQ(std::string(stream.Bytes().begin(), stream.Bytes().end()),
            FileText(KEL_TEST_DATA "/export/tidy.csv"));
}

}  // namespace
}  // namespace kel::test
