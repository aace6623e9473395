// The window driving the store's real conversion on copies of the samples:
// what a user sees and which files appear.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/TForm1.h"
#include "model/catalogue/Registration.h"
#include "store/ChartConversion.h"
#include "tests/app/FormFakes.h"

namespace kel {
namespace {

namespace fs = std::filesystem;
using test::EventLog;

// Reads in binary mode so the bytes compare exactly against a sample or an expected prefix, with
// no newline translation.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

class WindowConversionTest : public ::testing::Test {
 protected:
  // Runs once, before the first test's SetUp, so the model classes are registered before any form
  // converts a chart.
  static void SetUpTestSuite() { RegisterModelClasses(); }

  // Each test gets a folder named after the process id and the test's name, so concurrent runs and
  // separate tests never share files. Anything left there by an earlier run with the same name is
  // removed first.
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kel-window-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // Every service comes from the fakes, which log the chooser and the outcome, except
    // conversion. Conversion is swapped for the store's real one, with the form's includeData flag
    // passed through as the option of the same name.
    FormServices services = fakes_.Make();
    services.ConvertChartFile = [](const std::string& path, bool includeData) {
      return ConvertChartFile(path, {.includeData = includeData});
    };
    form_ = std::make_unique<TForm1>(std::move(services));
    form_->show();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Copies a sample into the test folder under a new name, so conversions never touch the samples.
  // copy_file without options throws if the copy already exists.
  fs::path Sample(const char* name, const char* copyName) {
    fs::copy_file(fs::path(KEL_SAMPLES) / name, folder_ / copyName);
    return folder_ / copyName;
  }
  // Selects file mode (item 0) or folder mode (item 1) by clicking the radio item near its left
  // edge at mid-height. The fake chooser is set to confirm `path`. The log is cleared after the
  // mode click, so the result holds only the events caused by FileButton.
  EventLog Choose(bool folderMode, const fs::path& path) {
    QAbstractButton* item = form_->RadioGroup1->Item(folderMode ? 1 : 0);
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(6, item->height() / 2));
    fakes_.chooser = {.confirm = true, .path = path.string()};
    fakes_.log.clear();
    QTest::mouseClick(form_->FileButton, Qt::LeftButton);
    return fakes_.log;
  }

  test::FakeServices fakes_;
  std::unique_ptr<TForm1> form_;
  fs::path folder_;
};

TEST_F(WindowConversionTest, FileModeWritesTheTextForm) {
  const fs::path input = Sample("sales.kel", "sales.kel");
  EXPECT_EQ(Choose(false, input), (EventLog{"chooser options=0 types=KelChart template (*.kel)",
                                            "chooser released", "outcome Conversion completed!"}));
  // The text output must begin with "object " at offset 0, which rfind with position 0 checks
  // without scanning the whole file.
  EXPECT_EQ(ReadFile(folder_ / "sales.txt").rfind("object ", 0), 0u);
}

TEST_F(WindowConversionTest, EmptyFileIsReportedAndWritesNothing) {
  std::ofstream(folder_ / "empty.kel").close();
  const EventLog log = Choose(false, folder_ / "empty.kel");
  // The outcome is the second-to-last entry, so at least two entries must exist before indexing.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "outcome empty.kel: Empty *.kel file.");
  EXPECT_FALSE(fs::exists(folder_ / "empty.txt"));
}

TEST_F(WindowConversionTest, FolderModeStopsAtTheFirstFileThatIsNoChart) {
  // Four identical charts; notes.txt does not match "*.kel", so it is no part of the batch.
  for (const char* name : {"a.kel", "b.kel", "c.kel", "d.kel"}) Sample("sales.kel", name);
  Sample("quarterly.kel", "notes.txt");
  // The window converts in FindFiles order, so the test breaks the third file in that order rather
  // than one picked by name.
  const std::vector<std::string> order = FindFiles(folder_.string(), "*.kel");
  ASSERT_EQ(order.size(), 4u);
  std::ofstream(folder_ / order[2], std::ios::trunc) << "This is no chart.\n";

  const EventLog log = Choose(true, folder_);
  // The failing file is order[2], so order[0] and order[1] were converted and order[3] was never
  // attempted: "2 of 4".
  EXPECT_EQ(log[log.size() - 3], "outcome " + order[2] +
                                     ": Wrong *.kel file format.\n2 of 4 files were converted "
                                     "before it; the rest were not.");
  for (size_t k = 0; k < order.size(); ++k) {
    SCOPED_TRACE(order[k]);
    // substr drops the 4-character ".kel" to name the output, for example "c.kel" becomes "c.txt".
    const fs::path output = folder_ / (order[k].substr(0, order[k].size() - 4) + ".txt");
    EXPECT_EQ(fs::exists(output), k < 2);
  }
  EXPECT_EQ(ReadFile(folder_ / "notes.txt"), ReadFile(fs::path(KEL_SAMPLES) / "quarterly.kel"));
}

TEST_F(WindowConversionTest, WhatTheReaderLeftOutIsShownInTheDetails) {
  std::ofstream(folder_ / "odd.kel") << "object Chart1\n"
                                        "  NoSuchProperty = 1\n"
                                        "end\n";
  const EventLog log = Choose(false, folder_ / "odd.kel");
  // Four entries: the chooser opening, its release, the outcome and one details entry for the
  // warning.
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[2],
            "outcome Conversion completed!\n\nSomething was left out of 1 file: see the details.");
  EXPECT_EQ(log[3].rfind("details odd.kel: warning: ", 0), 0u) << log[3];
  EXPECT_NE(log[3].find("NoSuchProperty"), std::string::npos) << log[3];
}

TEST_F(WindowConversionTest, FolderModeFailsChartsThatWouldWriteTheSameOutputs) {
  Sample("sales.kel", "a.kel");
  // Both names match "*.kel" and both map to a.txt, so the batch holds two charts for one output.
  Sample("quarterly.kel", "a.KEL");
  const std::vector<std::string> order = FindFiles(folder_.string(), "*.kel");
  ASSERT_EQ(order.size(), 2u);

  // The first of the two fails, naming the second, and ends the batch:
  // neither chart's text is written.
  const EventLog log = Choose(true, folder_);
  EXPECT_EQ(log[log.size() - 3], "outcome " + order[0] + ": Cannot write file \"" +
                                     (folder_ / "a.txt").string() + "\": it is also written from \"" +
                                     (folder_ / order[1]).string() +
                                     "\"\n0 of 2 files were converted before it; the rest were not.");
  EXPECT_FALSE(fs::exists(folder_ / "a.txt"));
}

}  // namespace
}  // namespace kel
