/*
 * Runs RunBatch over items that finish in any order and checks the text it writes to the error
 * stream. A thrown job error becomes "path: message", returned warnings become "path: warning:
 * ...", and a failure set on an item beforehand is reported in that item's place. RunBatch returns
 * false when any item fails. ProgressLine, when shown, draws a status line on the same stream and
 * erases it before each report and at the end.
 */
#include <gtest/gtest.h>

#include <latch>
#include <sstream>
#include <stdexcept>

#include "cli/BatchRunner.h"
#include "cli/ProgressLine.h"

namespace kel {
namespace {

// Each path fills both the first and third members of a BatchItem, with no failure set.
std::vector<BatchItem> Items(const std::vector<std::string>& paths) {
  std::vector<BatchItem> items;
  for (const std::string& path : paths) items.push_back({path, {}, path});
  return items;
}

TEST(BatchRunnerTest, ReportsInInputOrderWhateverOrderTheFilesFinish) {
  // The first file cannot finish before the last has started, so the files
  // must run at once and finish out of order.
  const std::vector<BatchItem> items = Items({"first", "second", "third", "last"});
  // "first" waits on the latch until "last" has started, so with four workers "first" finishes
  // after "last". The report order must still match the input order.
  std::latch lastStarted(1);
  const FileJob job = [&](const BatchItem& item) -> FileReport {
    const std::string& path = item.path;
    if (path == "first") lastStarted.wait();
    if (path == "last") lastStarted.count_down();
    if (path == "second") throw std::runtime_error("Wrong *.kel file format");
    return {{"dropped from " + path}, {}};
  };
  std::ostringstream errors;
  ProgressLine progress(errors, items.size(), false);
  EXPECT_FALSE(RunBatch(items, 4, job, errors, progress));
  EXPECT_EQ(errors.str(),
            "first: warning: dropped from first\n"
            "second: Wrong *.kel file format\n"
            "third: warning: dropped from third\n"
            "last: warning: dropped from last\n");
}

TEST(BatchRunnerTest, FailuresKnownBeforehandAreReportedInTheirPlace) {
  std::vector<BatchItem> items = Items({"a", "folder", "b"});
  items[1].failure = "Cannot open folder \"folder\". Permission denied";
  std::vector<std::string> ran;
  const FileJob job = [&](const BatchItem& item) {
    const std::string& path = item.path;
    ran.push_back(path);
    return FileReport{};
  };
  // One worker and three workers must both skip the item that already carries a failure. `ran` is
  // sorted because workers may call the job in any order.
  for (const unsigned workers : {1u, 3u}) {
    SCOPED_TRACE(workers);
    ran.clear();
    std::ostringstream errors;
    ProgressLine progress(errors, items.size(), false);
    EXPECT_FALSE(RunBatch(items, workers, job, errors, progress));
    EXPECT_EQ(errors.str(), "folder: Cannot open folder \"folder\". Permission denied\n");
    std::sort(ran.begin(), ran.end());
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  }
}

// The same stream is shared by all three runs, including an empty batch, so any output from any of
// them fails the final check.
TEST(BatchRunnerTest, AllConvertedIsTrueAndSilent) {
  std::ostringstream errors;
  for (const std::vector<std::string>& paths :
       std::vector<std::vector<std::string>>{{}, {"one"}, {"one", "two", "three"}}) {
    ProgressLine progress(errors, paths.size(), false);
    EXPECT_TRUE(RunBatch(
        Items(paths), 2, [](const BatchItem&) { return FileReport{}; }, errors, progress));
  }
  EXPECT_EQ(errors.str(), "");
}

TEST(ProgressLineTest, TextCountsFilesFailuresAndRate) {
  EXPECT_EQ(ProgressText(0, 10000, 0, 0), "0 of 10000 files, 0 failed, 0 files/s");
  // The rate is rounded to a whole number: 849.6 files/s is shown as 850.
  EXPECT_EQ(ProgressText(1200, 10000, 2, 849.6), "1200 of 10000 files, 2 failed, 850 files/s");
}

TEST(ProgressLineTest, ShownLineIsDrawnInPlaceAndErasedBeforeReports) {
  const std::vector<BatchItem> items = Items({"a", "bad", "c"});
  const FileJob job = [](const BatchItem& item) -> FileReport {
    const std::string& path = item.path;
    if (path == "bad") throw std::runtime_error("Empty *.kel file");
    return {};
  };
  std::ostringstream terminal;
  ProgressLine progress(terminal, items.size(), true);
  RunBatch(items, 1, job, terminal, progress);
  const std::string shown = terminal.str();
  EXPECT_EQ(shown.rfind("\r\x1b[K0 of 3 files, 0 failed, ", 0), 0u) << shown;
  // Each report line starts on an erased line, and nothing follows the final
  // erasure.
  EXPECT_NE(shown.find("\r\x1b[Kbad: Empty *.kel file\n"), std::string::npos) << shown;
  // "\r\x1b[K" is four bytes (CR, ESC, '[', 'K'), so the last four bytes must be exactly one
  // erasure.
  EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K");
  // Two erasures in a row would mean an erase with no line drawn in between.
  EXPECT_EQ(shown.find("\r\x1b[K\r\x1b[K"), std::string::npos) << shown;
}

TEST(ProgressLineTest, HiddenLineWritesNothing) {
  std::ostringstream terminal;
  ProgressLine progress(terminal, 5, false);
  // A hidden line writes nothing, whether it draws or erases.
  progress.Draw(1, 0, true);
  progress.Erase();
  EXPECT_EQ(terminal.str(), "");
}

}  // namespace
}  // namespace kel
