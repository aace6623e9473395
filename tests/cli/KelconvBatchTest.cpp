// kelconv's batches: files converted on several workers with the same
// outputs, messages and status as on one, path lists, the progress line on a
// terminal, and outputs that would replace an input or another's output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/cli/ShellRun.h"
#include "tests/cli/TerminalRun.h"
#include "tests/platform/TempFolder.h"

namespace kel {
namespace {

using BatchRun = test::ShellRun;

// Each test gets its own TempFolder. Kelconv places `before` ahead of the program path, so a pipe,
// an environment setting or a wrapper such as prlimit can run before or around kelconv.
class KelconvBatchTest : public ::testing::Test {
 protected:
  // Runs `kelconv ARGUMENTS` through the shell, so that ARGUMENTS may hold
  // redirections; standard output is dropped.
  BatchRun Kelconv(const std::string& arguments, const std::string& before = "") {
    return test::RunShell(before + std::string(KEL_CLI_PATH) + " " + arguments, folder);
  }

  std::string Sample(const std::string& name) const {
    return test::ReadFile(std::string(KEL_SAMPLES) + "/" + name);
  }

  // Every file of `dir` with its content.
  static std::map<std::string, std::string> Contents(const std::string& dir) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      // Keyed by file name only, so Contents covers just the top level of `dir`.
      contents[entry.path().filename()] = test::ReadFile(entry.path());
    }
    return contents;
  }

  test::TempFolder folder;
};

const std::vector<std::string> kSamples = {"all_series.kel", "axes.kel",   "quarterly.kel",
                                           "sales.kel",      "titles.kel", "walls_gradient.kel"};

// Eight copies of each of the six samples plus an empty and a malformed file make 64 charts.
// twice.kel and twice.KEL both target twice.txt, giving 66 inputs. The one-worker run is the
// reference for status, messages and output files.
TEST_F(KelconvBatchTest, ManyWorkersGiveWhatOneWorkerGives) {
  const std::string charts = folder / "charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  for (int copy = 0; copy < 8; ++copy) {
    for (const std::string& sample : kSamples) {
      test::WriteFile(charts + "/" + std::to_string(copy) + "_" + sample, Sample(sample));
    }
    test::WriteFile(charts + "/" + std::to_string(copy) + "_empty.kel", "");
    test::WriteFile(charts + "/" + std::to_string(copy) + "_wrong.kel", "not a chart");
  }
  test::WriteFile(charts + "/twice.kel", Sample("sales.kel"));
  test::WriteFile(charts + "/twice.KEL", Sample("axes.kel"));

  // Inputs are saved before the first run, so each later run can start from the same files without
  // the earlier run's outputs.
  const std::map<std::string, std::string> inputs = Contents(charts);
  const BatchRun one = Kelconv("-j 1 '" + charts + "'");
  const std::map<std::string, std::string> oneOutputs = Contents(charts);
  EXPECT_EQ(one.status, 1);
  EXPECT_NE(one.err.find("/twice."), std::string::npos) << one.err;
  EXPECT_NE(one.err.find(": Empty *.kel file\n"), std::string::npos) << one.err;

  for (const char* jobs : {"-j 2", "--jobs 7", ""}) {
    SCOPED_TRACE(jobs);
    // The folder is rebuilt from the saved inputs, so outputs left by the previous run cannot hide
    // a missing write.
    std::filesystem::remove_all(charts);
    ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
    for (const auto& [name, content] : inputs) test::WriteFile(charts + "/" + name, content);
    const BatchRun many = Kelconv(std::string(jobs) + " '" + charts + "'");
    // Status, stderr text and folder contents must all match one worker's exactly; the empty
    // option string uses kelconv's default worker count.
    EXPECT_EQ(many.status, one.status);
    EXPECT_EQ(many.err, one.err);
    EXPECT_EQ(Contents(charts), oneOutputs);
  }
}

TEST_F(KelconvBatchTest, PathListsFromFilesAndStandardInput) {
  // The space in the folder name tests quoting, and the newline in "odd\nname.kel" can only be
  // passed in a NUL-separated list.
  const std::string charts = folder / "my charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  for (const std::string& sample : kSamples) test::WriteFile(charts + "/" + sample, Sample(sample));
  test::WriteFile(charts + "/odd\nname.kel", Sample("sales.kel"));
  const std::string list = folder / "charts.list";
  // The list holds a line ending in CRLF and a blank line. The run must still succeed with no
  // messages, so the CR is dropped and the blank line is skipped.
  test::WriteFile(list, charts + "/sales.kel\r\n\n" + charts + "/axes.kel\n");

  const struct {
    const char* title;
    std::string arguments;
    std::string before;
    std::vector<std::string> converted;
  } cases[] = {
      {"lines from a file", "--files-from '" + list + "'", "", {"sales.txt", "axes.txt"}},
      {"lines from standard input",
       "--files-from - <'" + list + "'",
       "",
       {"sales.txt", "axes.txt"}},
      {"NUL-separated from find",
       "-0 --files-from -",
       "find '" + charts + "' -name '*.kel' -print0 | ",
       {"sales.txt", "axes.txt", "titles.txt", "odd\nname.txt", "all_series.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Outputs are removed first, so their existence afterwards proves this run wrote them.
    for (const std::string& name : c.converted) std::filesystem::remove(charts + "/" + name);
    const BatchRun run = Kelconv(c.arguments, c.before);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const std::string& name : c.converted) {
      EXPECT_TRUE(std::filesystem::exists(charts + "/" + name)) << name;
    }
  }

  // A missing list is reported under the list's own path, the run exits 1, and titles.kel, given
  // besides the list, is still converted.
  const BatchRun missing =
      Kelconv("--files-from '" + folder / "none.list" + "' '" + charts + "/titles.kel'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, folder / "none.list" + ": Cannot open file \"" + folder / "none.list" +
                             "\". No such file or directory\n");
}

// `<&-` closes standard input, and redirecting from a folder makes reading it fail with EISDIR. A
// failure while reading standard input is reported as "-". A list path that is a folder fails when
// the file is opened.
TEST_F(KelconvBatchTest, AListThatCannotBeReadIsAFailure) {
  test::WriteFile(folder / "a.kel", Sample("sales.kel"));
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"--files-from - <&-", "-: Cannot read standard input: Bad file descriptor\n"},
      {"--files-from - <'" + folder.Path() + "'",
       "-: Cannot read standard input: Is a directory\n"},
      {"--files-from '" + folder.Path() + "'",
       folder.Path() + ": Cannot open file \"" + folder.Path() + "\". Is a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    // The paths given besides the list are still converted.
    std::filesystem::remove(folder / "a.txt");
    const BatchRun run = Kelconv(c.arguments + " '" + folder / "a.kel" + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_TRUE(std::filesystem::exists(folder / "a.txt"));
  }
}

// The limits a batch meets, set in the shell before kelconv runs; each
// batch must give what one worker gives without them.
TEST_F(KelconvBatchTest, TheMachinesLimitsMeanFewerWorkersNotFailures) {
  // Sixty copies of one chart plus one malformed chart give 61 inputs. The exit status is 1
  // because of the malformed chart.
  const std::string charts = folder / "charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  for (int copy = 0; copy < 60; ++copy)
    test::WriteFile(charts + "/" + std::to_string(copy) + ".kel", Sample("sales.kel"));
  test::WriteFile(charts + "/wrong.kel", "not a chart");
  const std::map<std::string, std::string> inputs = Contents(charts);
  const BatchRun one = Kelconv("-j 1 '" + charts + "'");
  const std::map<std::string, std::string> oneOutputs = Contents(charts);
  ASSERT_EQ(one.status, 1);

  // Open-file limits of 64 and 40 with 200 requested workers, and no limit with 100000 requested
  // workers. Each must give one worker's status, messages and outputs.
  std::vector<std::string> limits = {"prlimit --nofile=64 ", "prlimit --nofile=40 ", ""};
  std::vector<std::string> jobs = {"-j 200", "-j 200", "-j 100000"};
  if (::geteuid() == 0) {
    // No thread can be started beside the first: the limit on tasks counts
    // the user's every thread, and the system's administrator has none.
    // The leak checker of a sanitized build needs a thread of its own.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0777), 0);
    // ps lists one line per thread of user nobody, so the task limit is that count plus one. With
    // no such threads the limit is 1. ASAN_OPTIONS keeps any options already set and adds
    // detect_leaks=0 after a colon.
    limits.push_back(
        "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" && "
        "prlimit --nproc=$(($(ps -L -u nobody -o lwp= | wc -l) + 1)) "
        "setpriv --reuid=65534 --regid=65534 --clear-groups ");
    jobs.push_back("-j 100");
  }
  for (size_t i = 0; i < limits.size(); ++i) {
    SCOPED_TRACE(limits[i] + jobs[i]);
    std::filesystem::remove_all(charts);
    ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
    // The charts folder is recreated on each pass, so its write permission for everyone is set
    // again each time.
    ASSERT_EQ(::chmod(charts.c_str(), 0777), 0);
    for (const auto& [name, content] : inputs) test::WriteFile(charts + "/" + name, content);
    const BatchRun run = Kelconv(jobs[i] + " '" + charts + "'", limits[i]);
    EXPECT_EQ(run.status, one.status);
    EXPECT_EQ(run.err, one.err);
    // Compared whole: a difference would print every chart.
    EXPECT_TRUE(Contents(charts) == oneOutputs);
  }
}

TEST_F(KelconvBatchTest, BatchOptionsThatDoNotFit) {
  // Each argument set is rejected before any conversion, with exit status 2 and a message prefixed
  // "kelconv: ". The sets cover a -j value that is zero, non-numeric, empty, negative or missing,
  // -0 without --files-from, a missing or empty --files-from, and batch options after to-text.
  for (const std::string arguments :
       {"-j 0 a.kel", "-j x a.kel", "-j", "-j '' a.kel", "-j -1 a.kel", "-0 a.kel", "--files-from",
        "--files-from '' a.kel", "to-text -j 2 a.kel b.txt", "to-text a.kel b.txt --quiet"}) {
    SCOPED_TRACE(arguments);
    const BatchRun run = Kelconv(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("kelconv: ", 0), 0u) << run.err;
  }
}

TEST_F(KelconvBatchTest, AnInputIsNeverReplacedByAnOutput) {
  test::WriteFile(folder / "chart.xml", Sample("sales.kel"));
  test::WriteFile(folder / "text.txt", Sample("titles.kel"));
  test::WriteFile(folder / "linked.kel", Sample("titles.kel"));
  // linked.txt is a link to linked.kel, so writing linked.kel's text would replace its own input
  // through the link.
  ASSERT_EQ(::symlink("linked.kel", (folder / "linked.txt").c_str()), 0);
  const struct {
    std::string input;
    std::string output;
  } cases[] = {
      {folder / "chart.xml", folder / "chart.xml"},
      {folder / "text.txt", folder / "text.txt"},
      {folder / "linked.kel", folder / "linked.txt"},
  };
  // note.txt is written after the cases and before the snapshot, so the final comparison also
  // covers it.
  test::WriteFile(folder / "note.txt", "a note");
  const std::map<std::string, std::string> before = Contents(folder.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.input);
    const BatchRun run = Kelconv("'" + c.input + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.input + ": Cannot write file \"" + c.output +
                           "\": it is the input file; write the outputs elsewhere with -o DIR\n");
  }
  // An input named like its output is read first: one that is no chart
  // says so.
  const BatchRun note = Kelconv("'" + folder / "note.txt" + "'");
  EXPECT_EQ(note.status, 1);
  EXPECT_EQ(note.err, folder / "note.txt" + ": Wrong *.kel file format\n");
  // Nothing converted for these inputs, nothing replaced.
  EXPECT_EQ(Contents(folder.Path()), before);

  // Without data no XML is written, so the chart named .xml converts.
  EXPECT_EQ(Kelconv("--no-data '" + folder / "chart.xml" + "'").status, 0);
  EXPECT_TRUE(std::filesystem::exists(folder / "chart.txt"));
}

TEST_F(KelconvBatchTest, InputsThatWouldWriteOneOutputFailAndWriteNothing) {
  test::WriteFile(folder / "a.kel", Sample("sales.kel"));
  test::WriteFile(folder / "a.KEL", Sample("axes.kel"));
  // With one worker and with two, each input names the other as the second writer of a.txt, in
  // input order.
  for (const char* jobs : {"-j 1", "-j 2"}) {
    SCOPED_TRACE(jobs);
    const BatchRun run =
        Kelconv(std::string(jobs) + " '" + folder / "a.kel" + "' '" + folder / "a.KEL" + "'");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, folder / "a.kel" + ": Cannot write file \"" + folder / "a.txt" +
                           "\": it is also written from \"" + folder / "a.KEL" + "\"\n" +
                           folder / "a.KEL" + ": Cannot write file \"" + folder / "a.txt" +
                           "\": it is also written from \"" + folder / "a.kel" + "\"\n");
    // Only the two inputs remain: neither a.txt nor any other output was written.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.KEL", "a.kel"}));
  }
}

TEST_F(KelconvBatchTest, AnInputOfTheBatchIsNoOutputWhereverItStands) {
  // b.txt is a chart in text form, named after b.kel's text.
  test::WriteFile(folder / "b.txt", Sample("titles.kel"));
  test::WriteFile(folder / "b.kel", Sample("axes.kel"));
  const std::string bKel = folder / "b.kel";
  const std::string bTxt = folder / "b.txt";
  // b.txt is an input whose text output would be itself.
  const std::string inputIsOwnOutput =
      bTxt + ": Cannot write file \"" + bTxt +
      "\": it is the input file; write the outputs elsewhere with -o DIR\n";
  // b.kel fails because its output, b.txt, is another input of the same batch.
  const std::string outputIsInput =
      bKel + ": Cannot write file \"" + bTxt + "\": it is the input \"" + bTxt + "\"\n";
  const struct {
    std::string arguments;
    std::string err;
  } cases[] = {
      {"-j 1 '" + bKel + "' '" + bTxt + "'", outputIsInput + inputIsOwnOutput},
      {"-j 1 '" + bTxt + "' '" + bKel + "'", inputIsOwnOutput + outputIsInput},
  };
  const std::map<std::string, std::string> before = Contents(folder.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const BatchRun run = Kelconv(c.arguments);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(Contents(folder.Path()), before);
  }

  // A chart of the folder that is a link to another's output.
  const std::string charts = folder / "charts";
  ASSERT_EQ(::mkdir(charts.c_str(), 0755), 0);
  test::WriteFile(charts + "/a.kel", Sample("sales.kel"));
  test::WriteFile(charts + "/a.txt", Sample("titles.kel"));
  // l.kel links to a.txt, so in folder mode a.txt counts as an input and a.kel may not write it.
  ASSERT_EQ(::symlink("a.txt", (charts + "/l.kel").c_str()), 0);
  const BatchRun run = Kelconv("-j 1 '" + charts + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, charts + "/a.kel: Cannot write file \"" + charts +
                         "/a.txt\": it is the input \"" + charts + "/l.kel\"\n");
  // a.txt keeps its content, l.kel is converted through its link to l.txt, and a.kel writes no XML
  // either.
  EXPECT_EQ(test::ReadFile(charts + "/a.txt"), Sample("titles.kel"));
  EXPECT_TRUE(std::filesystem::exists(charts + "/l.txt"));
  EXPECT_FALSE(std::filesystem::exists(charts + "/a.xml"));
}

// Returns only what kelconv wrote to the terminal. The expected lines end in "\r\n" as received
// there.
std::string KelconvOnTerminal(const std::vector<std::string>& arguments,
                              const char* term = "xterm") {
  return test::KelconvOnTerminal(arguments, term).received;
}

TEST_F(KelconvBatchTest, ProgressLineOnlyOnATerminalAndErasedAtTheEnd) {
  for (const std::string& sample : kSamples) test::WriteFile(folder / sample, Sample(sample));
  const std::string summary = "6 converted, 0 failed, 0 with warnings\r\n";
  // One worker, so the first drawn line shows "0 of 6". The output must end with an erasure
  // followed by the summary.
  const std::string shown = KelconvOnTerminal({"-j", "1", folder.Path()});
  EXPECT_NE(shown.find("0 of 6 files, 0 failed, "), std::string::npos) << shown;
  EXPECT_TRUE(shown.ends_with("\r\x1b[K" + summary)) << shown;

  // --quiet and -q each leave the terminal empty, summary included.
  EXPECT_EQ(KelconvOnTerminal({"--quiet", folder.Path()}), "");
  EXPECT_EQ(KelconvOnTerminal({"-q", folder.Path()}), "");
  // A single file argument shows only the summary, with no progress line.
  EXPECT_EQ(KelconvOnTerminal({folder / "sales.kel"}),
            "1 converted, 0 failed, 0 with warnings\r\n");
}

TEST_F(KelconvBatchTest, NoEscapeSequencesForADumbTerminal) {
  for (const std::string& sample : kSamples) test::WriteFile(folder / sample, Sample(sample));
  // A dumb terminal, or an empty TERM, gets the summary with no progress line or escape sequences.
  for (const char* term : {"dumb", ""}) {
    SCOPED_TRACE(term);
    EXPECT_EQ(KelconvOnTerminal({"-j", "1", folder.Path()}, term),
              "6 converted, 0 failed, 0 with warnings\r\n");
  }
}

TEST_F(KelconvBatchTest, SummaryCountsFailuresAndWarningsAndIsVerboseOffATerminal) {
  test::WriteFile(folder / "a.kel", Sample("sales.kel"));
  test::WriteFile(folder / "b.kel", "");
  // A property the chart does not have: one warning, still converted.
  test::WriteFile(folder / "c.kel", "object TChart\r\n  NoSuchProperty = 1\r\nend\r\n");
  // Off a terminal, without --verbose, no summary is written.
  const BatchRun quiet = Kelconv("'" + folder.Path() + "'");
  EXPECT_EQ(quiet.err.find("converted,"), std::string::npos) << quiet.err;

  const BatchRun verbose = Kelconv("--verbose '" + folder.Path() + "'");
  EXPECT_EQ(verbose.status, 1);
  // a.kel and c.kel convert, c.kel with one warning, and b.kel fails as empty, giving 2, 1 and 1.
  EXPECT_TRUE(verbose.err.ends_with("\n2 converted, 1 failed, 1 with warnings\n")) << verbose.err;

  const BatchRun checked = Kelconv("check --verbose '" + folder.Path() + "'");
  // When checking, the same folder gives 1 checked and 2 failed, so c.kel, with its warning,
  // counts among the failures.
  EXPECT_TRUE(checked.err.ends_with("\n1 checked, 2 failed, 1 with warnings\n")) << checked.err;

  // Quiet leaves out the summary, never a failure or a warning.
  const BatchRun quietRun =
      Kelconv("-q -j 1 '" + folder / "b.kel" + "' '" + folder / "c.kel" + "'");
  EXPECT_EQ(quietRun.err, folder / "b.kel" + ": Empty *.kel file\n" + folder / "c.kel" +
                              ": warning: Error reading TChart.NoSuchProperty: Property "
                              "NoSuchProperty does not exist\n");

  // --quiet and --verbose together are rejected with status 2.
  EXPECT_EQ(Kelconv("-q --verbose '" + folder.Path() + "'").status, 2);
}

}  // namespace
}  // namespace kel
