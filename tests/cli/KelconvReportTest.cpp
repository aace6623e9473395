// kelconv --report: one JSON object per input, one a line, written as each
// file ends, never a part of a line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/cli/ShellRun.h"
#include "tests/cli/SmallChart.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

// Each test gets its own TempFolder, and Kelconv runs the program there without changing
// directory.
class KelconvReportTest : public ::testing::Test {
 protected:
  test::ShellRun Kelconv(const std::vector<std::string>& arguments) {
    return test::RunShell(test::KelconvCommand(arguments), folder);
  }

  // The lines of `text`.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TempFolder folder;
};

// The inputs are converted two at a time (-j 2), yet the report lines follow the argument order.
// The exit status is 1 because b.kel fails, while c.kel is converted with a warning.
TEST_F(KelconvReportTest, EveryInputHasItsLineInTheInputsOrder) {
  const std::string charts = folder / "charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  test::WriteFile(charts + "/a.kel", test::ReadFile(std::string(KEL_SAMPLES) + "/sales.kel"));
  test::WriteFile(charts + "/b.kel", "");
  // A text-form chart with CRLF line ends and a property the chart type lacks; it converts but
  // records a warning.
  test::WriteFile(charts + "/c.kel", "object TChart\r\n  NoSuchProperty = 1\r\nend\r\n");
  const std::string report = folder / "report.jsonl";

  // The sample gives both a .txt and an .xml output, listed in that order in its report line.
  const test::ShellRun run = Kelconv(
      {"-j", "2", "--report", report, charts + "/a.kel", charts + "/b.kel", charts + "/c.kel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      Lines(test::ReadFile(report)),
      (std::vector<std::string>{
          R"({"input": ")" + charts + R"(/a.kel", "status": "converted", "outputs": [")" + charts +
              R"(/a.txt", ")" + charts + R"(/a.xml"], "warnings": [], "error": null})",
          R"({"input": ")" + charts +
              R"(/b.kel", "status": "failed", "outputs": [], "warnings": [], )"
              R"("error": "Empty *.kel file"})",
          R"({"input": ")" + charts + R"(/c.kel", "status": "converted", "outputs": [")" + charts +
              R"(/c.txt"], "warnings": ["Error reading TChart.NoSuchProperty: )"
              R"(Property NoSuchProperty does not exist"], "error": null})",
      }));
  // Read line by line by the usual tools.
  const std::string jq = "jq -r .status " + test::ShellQuote(report);
  // jq reads the report as one JSON value per line.
  EXPECT_EQ(test::RunShell(jq, folder).out, "converted\nfailed\nconverted\n");
  // The Python script parses each line on its own and prints the last five characters of "input".
  const std::string python =
      "python3 -c 'import json, sys\nfor line in open(sys.argv[1]): "
      "print(json.loads(line)[\"input\"][-5:])' " +
      test::ShellQuote(report);
  EXPECT_EQ(test::RunShell(python, folder).out, "a.kel\nb.kel\nc.kel\n");
}

// A report target of "-" writes the report to standard output. A check lists no outputs and gives
// the status "checked".
TEST_F(KelconvReportTest, DashIsStandardOutputAndCheckReportsToo) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  const test::ShellRun run = Kelconv({"check", "--report", "-", folder / "a.kel"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, R"({"input": ")" + folder / "a.kel" +
                         R"(", "status": "checked", "outputs": [], "warnings": [], )"
                         R"("error": null})"
                         "\n");
}

// The report's folder "none" does not exist. The message is prefixed with "kelconv", not an input,
// and no a.txt appears, so the report file is opened before any conversion.
TEST_F(KelconvReportTest, AReportThatCannotBeMadeStopsBeforeAnyConversion) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  const std::string report = folder / "none/report.jsonl";
  const test::ShellRun run = Kelconv({"--report", report, folder / "a.kel"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "kelconv: Cannot create file \"" + report + "\". No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(folder / "a.txt"));
}

// The report path may not be an input or an output. "./a.kel" and "a" name the same file, because
// a name without an extension finds its chart. In each case a.kel is unchanged and a.txt is never
// made.
TEST_F(KelconvReportTest, TheReportIsNeitherAnInputNorAnOutput) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  const std::string cd = "cd " + test::ShellQuote(folder.Path()) + " && ";
  const struct {
    std::vector<std::string> arguments;
    std::string err;
  } cases[] = {
      {{"--report", "a.kel", "a.kel"}, "Cannot write file \"a.kel\": it is the input \"a.kel\""},
      {{"check", "--report", "./a.kel", "a"},
       "Cannot write file \"./a.kel\": it is the input \"a\""},
      {{"--report", "a.txt", "a.kel"}, "Cannot write file \"a.txt\": it is written from \"a.kel\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    const test::ShellRun run = test::RunShell(cd + test::KelconvCommand(c.arguments), folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelconv: " + c.err + "\n");
    EXPECT_EQ(test::ReadFile(folder / "a.kel"), test::BinaryChart());
    EXPECT_FALSE(std::filesystem::exists(folder / "a.txt"));
  }
  // Without data the XML is no output.
  const test::ShellRun run = test::RunShell(
      cd + test::KelconvCommand({"--no-data", "--report", "a.xml", "a.kel"}), folder);
  // With --no-data no XML is written, so a.xml is free for the report. rfind at position 0
  // returning 0 checks that the file starts with the given text.
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(test::ReadFile(folder / "a.xml").rfind("{\"input\": \"a.kel\"", 0), 0u);
}

// Opening a FIFO for reading blocks until some writer opens it, so the run stops at c.kel after
// finishing a.kel and b.kel. -j 1 keeps the inputs in turn.
TEST_F(KelconvReportTest, AnInterruptedBatchLeavesWholeLinesOfTheFilesThatEnded) {
  test::WriteFile(folder / "a.kel", test::BinaryChart());
  test::WriteFile(folder / "b.kel", "");
  // The third input is a FIFO nobody writes: the batch waits there.
  ASSERT_EQ(::mkfifo((folder / "c.kel").c_str(), 0600), 0);
  const std::string report = folder / "report.jsonl";
  // The child replaces itself with the program. _exit(127) runs only if execl fails, so the child
  // never goes back into the test code.
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl(KEL_CLI_PATH, KEL_CLI_PATH, "-j", "1", "-q", "--report", report.c_str(),
            (folder / "a.kel").c_str(), (folder / "b.kel").c_str(), (folder / "c.kel").c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Both lines of the files before the FIFO, written while it waits.
  std::string written;
  // The loop polls every 10 ms for up to 1000 rounds, about ten seconds, until two lines have been
  // read.
  for (int round = 0; round < 1000 && Lines(written).size() < 2; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    written = test::ReadFile(report);
  }
  ::kill(child, SIGTERM);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  const std::vector<std::string> lines = Lines(test::ReadFile(report));
  // Exactly the two finished inputs have lines, and the report ending in "}\n" shows that no
  // partial line follows them.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].rfind(R"({"input": ")" + folder / "a.kel" + R"(", "status": "converted")", 0),
            0u);
  EXPECT_EQ(lines[1].rfind(R"({"input": ")" + folder / "b.kel" + R"(", "status": "failed")", 0),
            0u);
  EXPECT_TRUE(test::ReadFile(report).ends_with("}\n"));
}

}  // namespace
}  // namespace kel
