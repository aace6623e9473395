// Runs the built kelconv program and checks its outputs, messages and exit
// status.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/ShellRun.h"
#include "tests/cli/SmallChart.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

using Outcome = test::ShellRun;

// Each test runs the built program in its own TempFolder, with absolute paths.
class KelconvTest : public ::testing::Test {
 protected:
  Outcome Kelconv(const std::vector<std::string>& arguments) {
    return test::RunShell(test::KelconvCommand(arguments), folder);
  }

  test::TempFolder folder;
};

using test::BinaryChart;
using test::kChartText;
using test::kConvertedText;

// The version line is the literal "kelconv " joined at compile time with the KEL_VERSION macro.
TEST_F(KelconvTest, HelpAndVersion) {
  const Outcome help = Kelconv({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("kelconv to-text IN [OUT]"), std::string::npos);
  EXPECT_EQ(help.err, "");

  const Outcome version = Kelconv({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "kelconv " KEL_VERSION "\n");
}

// Writing to /dev/full fails with "No space left on device", and ">&-" closes standard output,
// giving "Bad file descriptor". Both count as failures with status 1, not usage errors.
TEST_F(KelconvTest, StandardOutputThatRefusesWritesIsAFailure) {
  test::WriteFile(folder / "chart.kel", BinaryChart());
  const struct {
    std::vector<std::string> arguments;
    const char* redirection;
    std::string err;
  } cases[] = {
      {{"--help"},
       " >/dev/full",
       "kelconv: Cannot write standard output: No space left on device\n"},
      {{"--version"},
       " >/dev/full",
       "kelconv: Cannot write standard output: No space left on device\n"},
      {{"--version"}, " >&-", "kelconv: Cannot write standard output: Bad file descriptor\n"},
      {{"to-text", folder / "chart.kel", "-"},
       " >/dev/full",
       folder / "chart.kel" + ": Cannot write standard output: No space left on device\n"},
  };
  for (const auto& c : cases) {
    // The first argument plus the redirection tells the cases apart, since two cases share
    // "--version".
    SCOPED_TRACE(c.arguments.front() + c.redirection);
    const Outcome run = test::RunShell(test::KelconvCommand(c.arguments) + c.redirection, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
  }
}

// size() counts bytes, so a multibyte character uses up more than one of the 80 columns.
TEST_F(KelconvTest, HelpFitsAnEightyColumnTerminal) {
  const std::string usage = Kelconv({"--help"}).out;
  ASSERT_FALSE(usage.empty());
  std::istringstream lines(usage);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
  }
}

// Each case must exit with 2, start its message with "kelconv: " and print nothing to standard
// output. The cases include wrong argument counts, a command not first, options not allowed with a
// command, and malformed or repeated --export lists.
TEST_F(KelconvTest, UsageErrorsExitWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus"},
      {"to-text"},
      {"to-binary", "a.kel", "b", "c"},
      {"--help", "x"},
      {"--no-data"},
      {"to-text", "--no-data", "a.kel", "b.txt"},
      {"a.kel", "to-text", "b.kel", "c.txt"},
      {"--export"},
      {"--export", "xml,yaml", "a.kel"},
      {"--export", "xml,", "a.kel"},
      {"--export", "xml", "--export=json", "a.kel"},
      {"--export", "json", "--no-data", "a.kel"},
      {"check"},
      {"check", "--strict", "a.kel"},
      {"to-text", "--strict", "a.kel", "b.txt"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(arguments.empty() ? "(none)" : arguments.front());
    const Outcome run = Kelconv(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("kelconv: ", 0), 0u);
    EXPECT_EQ(run.out, "");
  }
}

// Converting the text back gives the very bytes of the original binary chart.
TEST_F(KelconvTest, ToTextAndBackToBinary) {
  test::WriteFile(folder / "in.kel", BinaryChart());
  const Outcome toText = Kelconv({"to-text", folder / "in.kel", folder / "out.txt"});
  EXPECT_EQ(toText.status, 0);
  EXPECT_EQ(toText.err, "");
  EXPECT_EQ(test::ReadFile(folder / "out.txt"), kChartText);

  const Outcome toBinary = Kelconv({"to-binary", folder / "out.txt", folder / "again.kel"});
  EXPECT_EQ(toBinary.status, 0);
  EXPECT_EQ(test::ReadFile(folder / "again.kel"), BinaryChart());
}

// When the input is already in the target form, its bytes are copied unchanged.
TEST_F(KelconvTest, SameFormIsCopied) {
  test::WriteFile(folder / "in.kel", BinaryChart());
  EXPECT_EQ(Kelconv({"to-binary", folder / "in.kel", folder / "out.kel"}).status, 0);
  EXPECT_EQ(test::ReadFile(folder / "out.kel"), BinaryChart());
}

TEST_F(KelconvTest, DashWritesToStandardOutput) {
  test::WriteFile(folder / "in.kel", BinaryChart());
  const Outcome run = Kelconv({"to-text", folder / "in.kel", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, kChartText);
}

// A failed conversion leaves an existing out.txt with its earlier content. A missing input and a
// chart cut to 20 bytes each give one line and nothing on standard output.
TEST_F(KelconvTest, StreamConversionFailuresAreOneLineAndKeepEarlierOutput) {
  test::WriteFile(folder / "bad.kel", "not a chart");
  test::WriteFile(folder / "out.txt", "earlier");
  const Outcome run = Kelconv({"to-text", folder / "bad.kel", folder / "out.txt"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, folder / "bad.kel" + ": Wrong *.kel file format\n");
  EXPECT_EQ(test::ReadFile(folder / "out.txt"), "earlier");

  const Outcome missing = Kelconv({"to-binary", folder / "none.kel", "-"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, folder / "none.kel" + ": No such file or directory\n");
  EXPECT_EQ(missing.out, "");

  test::WriteFile(folder / "cut.kel", BinaryChart().substr(0, 20));
  const Outcome cut = Kelconv({"to-text", folder / "cut.kel", "-"});
  EXPECT_EQ(cut.status, 1);
  EXPECT_EQ(cut.err, folder / "cut.kel" + ": Stream read error\n");
  EXPECT_EQ(cut.out, "");
}

TEST_F(KelconvTest, FolderConvertsEveryChartFileAndReportsEachFailure) {
  const std::string charts = folder / "charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  ASSERT_EQ(::mkdir((charts + "/sub.kel").c_str(), 0755), 0);
  test::WriteFile(charts + "/a.kel", BinaryChart());
  test::WriteFile(charts + "/b.KEL", kChartText);
  test::WriteFile(charts + "/bad.kel", "");
  test::WriteFile(charts + "/.hidden.kel", BinaryChart());
  test::WriteFile(charts + "/notes.txt", "notes");

  const Outcome run = Kelconv({"--no-data", charts});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, charts + "/bad.kel: Empty *.kel file\n");
  EXPECT_EQ(test::ReadFile(charts + "/a.txt"), kConvertedText);
  EXPECT_EQ(test::ReadFile(charts + "/b.txt"), kConvertedText);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(charts)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{".hidden.kel", "a.kel", "a.txt", "b.KEL", "b.txt",
                                             "bad.kel", "notes.txt", "sub.kel"}));
}

// The missing path fails, but "good" (no extension) is still converted. The status is 1 whenever
// any path fails, and 0 with an empty standard error on a clean rerun.
TEST_F(KelconvTest, EveryPathIsTriedAndTheStatusTellsOfFailures) {
  test::WriteFile(folder / "good.kel", BinaryChart());
  const Outcome run = Kelconv({folder / "missing.kel", folder / "good"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, folder / "missing.kel" + ": No such file or directory\n");
  EXPECT_EQ(test::ReadFile(folder / "good.txt"), kConvertedText);

  const Outcome again = Kelconv({folder / "good.kel"});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.err, "");
}

// A text-form chart of one line series with `points` values 0, 1, 2, ...
std::string LineChartText(int points) {
  // The data starts with the byte 00, then the point count and each value as the bytes of an int
  // and a double in the host's memory order. On a little-endian host, 2 points start "0002000000".
  std::string data = "00";
  static constexpr char kHex[] = "0123456789ABCDEF";
  // Each byte becomes two uppercase hex digits, high nibble first, e.g. 0xAB gives "AB".
  auto put = [&](const void* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      const auto byte = static_cast<const uint8_t*>(bytes)[i];
      data += kHex[byte >> 4];
      data += kHex[byte & 0xF];
    }
  };
  put(&points, 4);
  for (int i = 0; i < points; ++i) {
    const double value = i;
    put(&value, 8);
  }
  std::string text = "object TChart\r\n  object Series1: TLineSeries\r\n    Data = {";
  // The hex string is split into 64-character lines, each on its own CRLF line with deeper
  // indentation inside the braces.
  for (size_t at = 0; at < data.size(); at += 64) text += "\r\n      " + data.substr(at, 64);
  return text + "}\r\n  end\r\nend\r\n";
}

// "text" is written as a .tsv with CRLF line ends and an empty cell where a series has no value.
TEST_F(KelconvTest, ExportWritesOneDocumentPerFormat) {
  test::WriteFile(folder / "sales.kel", test::ReadFile(std::string(KEL_SAMPLES) + "/sales.kel"));
  const Outcome run = Kelconv({"--export", "json,xls,text,html,xml", folder / "sales.kel"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(test::ReadFile(folder / "sales.tsv"),
            "Index\tText\tColors\tIt's #1\tCaf\u00e9 sales\r\n"
            "0\tJan\t#FF0000\t10\t5\r\n"
            "1\tFeb\t#FF0000\t25.5\t7\r\n"
            "2\tM\u00e4r\t#FF0000\t17\t3\r\n"
            "3\t\t#FF0000\t30\t\r\n"
            "\r\n");
  EXPECT_EQ(test::ReadFile(folder / "sales.html").rfind("<table border=\"1\">\r\n", 0), 0u);
  EXPECT_EQ(test::ReadFile(folder / "sales.json").rfind("{ \"chart\": [\r\n", 0), 0u);
  EXPECT_EQ(test::ReadFile(folder / "sales.xls").rfind("\x09\x08\x08\x00", 0), 0u);
  EXPECT_EQ(test::ReadFile(folder / "sales.xml").rfind(std::string("\xFF\xFE<\0?\0", 6), 0), 0u);

  // Without --export, the XML alone.
  ASSERT_EQ(::mkdir((folder / "plain").c_str(), 0755), 0);
  test::WriteFile(folder / "plain/sales.kel", test::ReadFile(folder / "sales.kel"));
  // Without --export, a conversion writes the .txt and the .xml only.
  EXPECT_EQ(Kelconv({folder / "plain/sales.kel"}).status, 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "plain")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"sales.kel", "sales.txt", "sales.xml"}));
}

// 65536 points make 65537 rows, one over the limit of 65536. The .xls is not written and the
// status is 1, yet big.json is still written with its last point, value 65535.
TEST_F(KelconvTest, ChartTooLargeForASheetStillGetsItsOtherDocuments) {
  test::WriteFile(folder / "big.kel", LineChartText(65536));
  const Outcome run = Kelconv({"--export", "xls,json", folder / "big.kel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            folder / "big.kel" + ": Too many rows for a spreadsheet: 65537 (at most 65536)\n");
  EXPECT_NE(test::ReadFile(folder / "big.json").find("{ \"value\":65535, \"color\":"),
            std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder / "big.xls"));
}

}  // namespace
}  // namespace kel
