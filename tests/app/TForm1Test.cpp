/*
 * Drives the converter window with faked services and checks each action by the event log that the
 * fakes share. TForm1Test covers file mode: the first state, captions, tab order, mnemonics,
 * choosers, the data flag, warnings, pictures and the outcome box's answers. TForm1FolderTest adds
 * a temporary folder of five chart files beside entries to skip, for batches, failures, going on,
 * cancelling and drag and drop. The log is cleared before each action, so what is compared holds
 * only that action's chooser, conversions, progress and outcome lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "app/TForm1.h"
#include "tests/app/FormFakes.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << text.toStdString();
}

namespace kel {
namespace {

namespace fs = std::filesystem;
using test::EventLog;
using test::FakeServices;

// These are the chooser lines the fake logs in file mode (options 0 with the chart file type) and
// in folder mode (options 8 with no types); " in FOLDER" is appended once a folder is remembered.
const std::string kFileChooser = "chooser options=0 types=KelChart template (*.kel)";
const std::string kFolderChooser = "chooser options=8 types=";

class TForm1Test : public ::testing::Test {
 protected:
  // Shown so that the controls get real geometry and the mouse clicks reach them.
  void SetUp() override { form_.show(); }

  // Clicks near the left edge, where radio buttons and check boxes have
  // their indicator.
  void Click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  // Clicks the button and returns what happened.
  EventLog ClickFileButton() {
    // Cleared first, so the returned log holds only this click's events.
    services_.log.clear();
    Click(form_.FileButton);
    return services_.log;
  }

  FakeServices services_;
  TForm1 form_{services_.Make()};
};

TEST_F(TForm1Test, StartsWithDataCheckedFileSelectedAndConvertFileCaption) {
  EXPECT_EQ(form_.windowTitle(), "Kel to text format converter");
  EXPECT_EQ(form_.pos(), QPoint(390, 189));
  EXPECT_TRUE(form_.DataCheckBox->isChecked());
  EXPECT_TRUE(form_.IncludeData());
  EXPECT_EQ(form_.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(form_.FileButton->text(), "&Convert File...");
  EXPECT_EQ(form_.DataCheckBox->text(), "Include &Data");
  EXPECT_EQ(form_.RadioGroup1->title(), "What do you want to convert?");
  EXPECT_EQ(form_.RadioGroup1->Item(0)->text(), "&File");
  EXPECT_EQ(form_.RadioGroup1->Item(1)->text(), "F&older");
  // Drops must be on from the start for the drag-and-drop tests below to reach the window.
  EXPECT_TRUE(form_.acceptDrops());
}

TEST_F(TForm1Test, TabOrderIsButtonCheckBoxRadioGroup) {
  QWidget* expected[] = {form_.FileButton, form_.DataCheckBox, form_.RadioGroup1->Item(0)};
  QWidget* widget = form_.FileButton;
  for (QWidget* next : expected) {
    // Widgets that take no focus or are hidden are skipped, so only the controls a user tabs
    // through are compared, with the first radio item after the check box.
    while (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()) {
      widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(widget, next) << widget->metaObject()->className();
    widget = widget->nextInFocusChain();
  }
}

TEST_F(TForm1Test, ButtonCaptionNamesWhatItConvertsInBothModes) {
  Click(form_.RadioGroup1->Item(1));
  EXPECT_EQ(form_.RadioGroup1->ItemIndex(), 1);
  EXPECT_EQ(form_.FileButton->text(), "&Convert Folder...");
  Click(form_.RadioGroup1->Item(0));
  EXPECT_EQ(form_.RadioGroup1->ItemIndex(), 0);
  EXPECT_EQ(form_.FileButton->text(), "&Convert File...");
}

TEST_F(TForm1Test, MnemonicsReachEveryControl) {
  // Mnemonics act only in the active window, so the test waits until the window is active.
  QApplication::setActiveWindow(&form_);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
  // A mnemonic presses its control and lets go of it a moment later, as a
  // click.
  auto alt = [this](Qt::Key key, const std::function<bool()>& done) {
    QTest::keyClick(form_.windowHandle(), key, Qt::AltModifier);
    return QTest::qWaitFor(done);
  };
  // The chooser is cancelled, so Alt+C ends once the chooser is released and nothing is converted.
  services_.chooser.confirm = false;

  // Each mnemonic is judged by waiting until its effect shows: Alt+D clears the data flag, Alt+O
  // selects the folder item and Alt+F the file item again.
  EXPECT_TRUE(alt(Qt::Key_D, [this] { return !form_.IncludeData(); }));
  EXPECT_FALSE(form_.DataCheckBox->isChecked());
  EXPECT_TRUE(alt(Qt::Key_O, [this] { return form_.RadioGroup1->ItemIndex() == 1; }));
  EXPECT_EQ(form_.FileButton->text(), "&Convert Folder...");
  EXPECT_TRUE(alt(Qt::Key_F, [this] { return form_.RadioGroup1->ItemIndex() == 0; }));
  // The chooser logged is the file chooser because Alt+F put the window back in file mode.
  EXPECT_TRUE(alt(Qt::Key_C, [this] { return !services_.log.empty(); }));
  EXPECT_EQ(services_.log, (EventLog{kFileChooser, "chooser released"}));
}

TEST_F(TForm1Test, CancelledChooserConvertsNothingAndSaysNothing) {
  // A cancelled chooser is released and nothing else follows; in folder mode the chooser line
  // lists no file types.
  services_.chooser = {.confirm = false, .path = ""};
  EXPECT_EQ(ClickFileButton(), (EventLog{kFileChooser, "chooser released"}));
  Click(form_.RadioGroup1->Item(1));
  EXPECT_EQ(ClickFileButton(), (EventLog{kFolderChooser, "chooser released"}));
}

// The check box clicks add up across the cases: none keeps data on, one turns it off, and the next
// one turns it on again.
TEST_F(TForm1Test, FileModeConvertsTheChosenFileWithTheDataFlag) {
  services_.chooser = {.confirm = true, .path = "/data/sales.kel"};
  struct Case {
    int checkBoxClicks;
    bool includeData;
    const char* conversion;
  } cases[] = {
      {0, true, "convert /data/sales.kel data=1"},
      {1, false, "convert /data/sales.kel data=0"},
      {1, true, "convert /data/sales.kel data=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.conversion);
    for (int i = 0; i < c.checkBoxClicks; ++i) Click(form_.DataCheckBox);
    EXPECT_EQ(form_.DataCheckBox->isChecked(), c.includeData);
    EXPECT_EQ(form_.IncludeData(), c.includeData);
    const EventLog log = ClickFileButton();
    // Four lines in order: chooser, chooser released, conversion, outcome; the chooser is gone
    // before the conversion runs.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "chooser released");
    EXPECT_EQ(log[2], c.conversion);
    EXPECT_EQ(log[3], "outcome Conversion completed!");
  }
}

TEST_F(TForm1Test, ChoosersOpenInTheFolderLastChosenFrom) {
  // The first chooser has no folder to open in; choosing /data/q1/sales.kel makes the file's
  // folder, /data/q1, the next one.
  services_.chooser = {.confirm = true, .path = "/data/q1/sales.kel"};
  EXPECT_EQ(ClickFileButton().front(), kFileChooser);
  EXPECT_EQ(ClickFileButton().front(), kFileChooser + " in /data/q1");

  // A chosen folder is the one to open next time; a cancel changes nothing.
  Click(form_.RadioGroup1->Item(1));
  services_.chooser.path = "/data/q2";
  // Folder mode opens in the same remembered folder, and confirming /data/q2 makes that the next
  // one.
  EXPECT_EQ(ClickFileButton().front(), kFolderChooser + " in /data/q1");
  services_.chooser.confirm = false;
  // This cancelled chooser opened in /data/q2, and because cancelling changes nothing the file
  // chooser after it opens there too.
  EXPECT_EQ(ClickFileButton().front(), kFolderChooser + " in /data/q2");
  Click(form_.RadioGroup1->Item(0));
  EXPECT_EQ(ClickFileButton().front(), kFileChooser + " in /data/q2");
}

TEST_F(TForm1Test, FailedFileIsNamedInOneBoxAndWindowCarriesOn) {
  services_.chooser = {.confirm = true, .path = "/data/c1500.kel"};
  // The fake conversion throws this message for the path, so one box names the file and the
  // details repeat the failure.
  services_.failures["/data/c1500.kel"] = "Wrong *.kel file format";
  EXPECT_EQ(ClickFileButton(),
            (EventLog{kFileChooser, "chooser released", "convert /data/c1500.kel data=1",
                      "outcome c1500.kel: Wrong *.kel file format.",
                      "details c1500.kel: Wrong *.kel file format."}));

  services_.chooser.path = "/data/sales.kel";
  // The next click converts normally, showing that the failure left the window usable.
  EXPECT_EQ(ClickFileButton().back(), "outcome Conversion completed!");
}

TEST_F(TForm1Test, OneConvertedChartIsShownInItsOutcome) {
  services_.chooser = {.confirm = true, .path = "/data/sales.kel"};
  // The fake returns this text as the drawn picture, and the outcome box logs it after the outcome
  // line.
  services_.pictures["/data/sales.kel"] = "PNG of sales";
  EXPECT_EQ(ClickFileButton(),
            (EventLog{kFileChooser, "chooser released", "convert /data/sales.kel data=1",
                      "outcome Conversion completed!", "picture PNG of sales"}));

  // A chart that cannot be drawn was converted all the same.
  services_.undrawable.insert("/data/sales.kel");
  // When drawing throws, the outcome is still completed and no picture line follows.
  EXPECT_EQ(ClickFileButton().back(), "outcome Conversion completed!");

  // A failed file shows no picture.
  services_.undrawable.clear();
  services_.failures["/data/sales.kel"] = "Wrong *.kel file format";
  // A failed conversion ends with its details line and no picture.
  EXPECT_EQ(ClickFileButton().back(), "details sales.kel: Wrong *.kel file format.");
}

// Two warnings of one file count as 1 file in the summary, and each gets its own details line
// prefixed with the file name and "warning".
TEST_F(TForm1Test, WarningsAreCountedAndListedInTheCommandLinesWords) {
  services_.chooser = {.confirm = true, .path = "/data/sales.kel"};
  services_.warnings["/data/sales.kel"] = {
      "Error reading Series1: Class TNoSuchSeries not found",
      "Error reading Chart1.Title.Size: Property Size does not exist"};
  const EventLog log = ClickFileButton();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3],
            "outcome Conversion completed!\n\nSomething was left out of 1 file: see the details.");
  EXPECT_EQ(log[4],
            "details sales.kel: warning: Error reading Series1: Class TNoSuchSeries not found\n"
            "sales.kel: warning: Error reading Chart1.Title.Size: Property Size does not exist");
}

TEST_F(TForm1Test, OutcomeBoxOpensTheFolderOfTheOutputsOnRequest) {
  services_.chooser = {.confirm = true, .path = "/data/q1/sales.kel"};
  // The first box answers OpenFolder, which opens the chosen file's folder; the next box has no
  // answers left and closes, so nothing is opened.
  services_.answers = {OutcomeAnswer::OpenFolder};
  EXPECT_EQ(ClickFileButton().back(), "open /data/q1");
  EXPECT_EQ(ClickFileButton().back(), "outcome Conversion completed!");
}

// OpenFile converts without any chooser and uses the current data flag; as above, the check box
// clicks add up from case to case.
TEST_F(TForm1Test, FileGivenOnCommandLineIsConvertedLikeAChosenOne) {
  services_.failures["/data/empty.kel"] = "Empty *.kel file";
  struct Case {
    int checkBoxClicks;
    const char* path;
    EventLog events;
  } cases[] = {
      {0, "/data/sales.kel", {"convert /data/sales.kel data=1", "outcome Conversion completed!"}},
      {1, "/data/sales.kel", {"convert /data/sales.kel data=0", "outcome Conversion completed!"}},
      {1,
       "/data/empty.kel",
       {"convert /data/empty.kel data=1", "outcome empty.kel: Empty *.kel file.",
        "details empty.kel: Empty *.kel file."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events.back());
    for (int i = 0; i < c.checkBoxClicks; ++i) Click(form_.DataCheckBox);
    services_.log.clear();
    form_.OpenFile(c.path);
    EXPECT_EQ(services_.log, c.events);
  }
}

// A folder of chart files beside entries the batch must skip.
class TForm1FolderTest : public TForm1Test {
 protected:
  void SetUp() override {
    TForm1Test::SetUp();
    folder_ = fs::temp_directory_path() /
              ("kel-form-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    // sub.kel is a directory despite its name, notes.txt has another extension and .h.kel starts
    // with a dot; the assertion below shows that all three are left out of the five.
    fs::create_directories(folder_ / "sub.kel");
    for (const char* name : {"a.kel", "b.kel", "c.kel", "d.kel", "e.kel", "notes.txt", ".h.kel"}) {
      std::ofstream(folder_ / name) << "object Chart1\nend\n";
    }
    // The batch converts in the order FindFiles gives, so the expected logs are built from it.
    order_ = FindFiles(folder_.string(), "*.kel");
    ASSERT_EQ(order_.size(), 5u);
    // Folder mode, with a chooser that confirms the temporary folder itself.
    Click(form_.RadioGroup1->Item(1));
    services_.chooser = {.confirm = true, .path = folder_.string()};
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The log of files `from` to `to` (counted from 0, `to` excluded) of a
  // batch of the folder's five files.
  EventLog Converting(size_t from, size_t to, bool includeData = true) {
    EventLog log;
    for (size_t k = from; k < to; ++k) {
      // Progress for file k is shown before it is converted and counts from 1: k = 2 logs
      // "progress 3/5" and then its convert line.
      log.push_back("progress " + std::to_string(k + 1) + "/5 " + order_[k]);
      log.push_back("convert " + Path(k) + " data=" + (includeData ? "1" : "0"));
    }
    return log;
  }
  // The log of a whole batch: chooser, files, `after` (with the progress
  // still up), then the progress closed and `outcome`.
  EventLog Batch(const EventLog& files,
                 const EventLog& after,
                 const std::string& outcome,
                 const std::string& chooser = kFolderChooser) {
    // Progress closes after the last conversion and after any box shown while it was up, but
    // before the final outcome; an empty outcome leaves that final line out.
    EventLog log{chooser, "chooser released"};
    log.insert(log.end(), files.begin(), files.end());
    log.insert(log.end(), after.begin(), after.end());
    log.push_back("progress closed");
    if (!outcome.empty()) log.push_back("outcome " + outcome);
    return log;
  }
  std::string Path(size_t k) const { return (folder_ / order_[k]).string(); }
  // Drops `paths` onto the window as a file manager would.
  void Drop(const std::vector<fs::path>& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const fs::path& path : paths) urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form_, &enter);
    // The window must accept the enter event, or it would never get the drop.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    // Cleared between enter and drop, so the log holds only what the drop set off.
    services_.log.clear();
    QApplication::sendEvent(&form_, &drop);
  }

  fs::path folder_;
  std::vector<std::string> order_;  // the chart files in directory order
};

TEST_F(TForm1FolderTest, ConvertsEveryOrdinaryChartFileInDirectoryOrder) {
  EXPECT_EQ(ClickFileButton(), Batch(Converting(0, 5), {}, "Conversion completed!"));
  Click(form_.DataCheckBox);
  // The second run has data off, and its chooser opens in the folder chosen the first time.
  EXPECT_EQ(ClickFileButton(), Batch(Converting(0, 5, false), {}, "Conversion completed!",
                                     kFolderChooser + " in " + folder_.string()));
}

TEST_F(TForm1FolderTest, FailureStopsTheBatchWithTheFileNamedAndTheCountBeforeIt) {
  // The third file throws after two were converted. Its box is shown with progress still up, and
  // with no answers left it closes the batch, so no final outcome line follows.
  services_.failures[Path(2)] = "Wrong *.kel file format";
  const std::string failure = order_[2] + ": Wrong *.kel file format.";
  EXPECT_EQ(
      ClickFileButton(),
      Batch(Converting(0, 3),
            {"outcome " + failure + "\n2 of 5 files were converted before it; the rest were not.",
             "details " + failure},
            ""));
}

TEST_F(TForm1FolderTest, UserMayGoOnAfterAFailure) {
  services_.failures[Path(1)] = "Wrong *.kel file format";
  services_.failures[Path(3)] = "Empty *.kel file";
  // Two GoOn answers carry the batch past the failures of the second and fourth files; each box
  // counts the files converted before it.
  services_.answers = {OutcomeAnswer::GoOn, OutcomeAnswer::GoOn};
  const std::string first = order_[1] + ": Wrong *.kel file format.";
  const std::string second = order_[3] + ": Empty *.kel file.";
  EventLog files = Converting(0, 2);
  for (const std::string& line :
       {"outcome " + first + "\n1 of 5 files were converted before it; the rest were not.",
        "details " + first}) {
    files.push_back(line);
  }
  for (const std::string& line : Converting(2, 4)) files.push_back(line);
  for (const std::string& line :
       {"outcome " + second + "\n2 of 5 files were converted before it; the rest were not.",
        "details " + first + "\n" + second}) {
    files.push_back(line);
  }
  for (const std::string& line : Converting(4, 5)) files.push_back(line);
  EventLog expected =
      Batch(files, {}, "3 of 5 files were converted; 2 files failed (see the details).");
  // After the final summary, 3 of 5 converted and 2 failed, the details of both failures are
  // logged once more.
  expected.push_back("details " + first + "\n" + second);
  EXPECT_EQ(ClickFileButton(), expected);
}

TEST_F(TForm1FolderTest, CancelSaysHowManyWereConvertedAndThatTheRestWasNot) {
  // Cancel is asked for once the second file has been shown, but it is only noticed after that
  // file is converted: 2 of 5.
  services_.cancelAt = 2;
  EXPECT_EQ(ClickFileButton(),
            Batch(Converting(0, 2), {},
                  "Conversion cancelled: 2 of 5 files were converted; the rest were not."));
}

TEST_F(TForm1FolderTest, CancelAfterTheLastFileStillCompletes) {
  // Cancel noticed after the fifth file leaves nothing unconverted, so the batch counts as
  // completed.
  services_.cancelAt = 5;
  EXPECT_EQ(ClickFileButton(), Batch(Converting(0, 5), {}, "Conversion completed!"));
}

TEST_F(TForm1FolderTest, FolderWithoutChartFilesSaysSo) {
  // sub.kel is an empty directory, so no progress opens and only the outcome says nothing was
  // found.
  services_.chooser.path = (folder_ / "sub.kel").string();
  EXPECT_EQ(ClickFileButton(),
            (EventLog{kFolderChooser, "chooser released",
                      "outcome There are no chart files (*.kel) in \"" + services_.chooser.path +
                          "\": nothing was converted."}));
}

TEST_F(TForm1FolderTest, UnreadableFolderIsReportedWithoutCompletion) {
  // A missing folder goes to the failure report with the system's error text; no progress or
  // outcome box follows.
  services_.chooser.path = (folder_ / "absent").string();
  EXPECT_EQ(ClickFileButton(), (EventLog{kFolderChooser, "chooser released",
                                         "error Cannot open folder \"" + services_.chooser.path +
                                             "\". No such file or directory."}));
}

TEST_F(TForm1FolderTest, DroppedFolderIsConvertedWithTheWindowsSettings) {
  Click(form_.DataCheckBox);
  // A drop converts at once without any chooser, using the data flag set on the window.
  Drop({folder_});
  EventLog expected = Converting(0, 5, false);
  expected.push_back("progress closed");
  expected.push_back("outcome Conversion completed!");
  EXPECT_EQ(services_.log, expected);
}

TEST_F(TForm1FolderTest, DroppedChartFileIsConvertedAndOtherFilesAreRefusedByName) {
  // Names that are neither chart files nor folders are refused together in one message before the
  // chart file is converted, whether or not they exist, as sales.xml does not; a single file shows
  // no progress.
  Drop({folder_ / "notes.txt", folder_ / order_[3], folder_ / "sales.xml"});
  EXPECT_EQ(services_.log,
            (EventLog{"message These are neither chart files (*.kel) nor folders and were not "
                      "converted: notes.txt, sales.xml",
                      "convert " + Path(3) + " data=1", "outcome Conversion completed!"}));

  Drop({folder_ / "notes.txt"});
  // When nothing dropped can be converted, the message is the only event.
  EXPECT_EQ(services_.log, (EventLog{"message These are neither chart files (*.kel) nor folders "
                                     "and were not converted: notes.txt"}));
}

TEST_F(TForm1FolderTest, DroppedFilesAndFoldersMakeOneBatch) {
  // Files and folders dropped together form one batch: the empty sub.kel adds nothing, so the two
  // files run as 1/2 and 2/2 with progress.
  Drop({folder_ / order_[0], folder_ / "sub.kel", folder_ / order_[1]});
  EXPECT_EQ(services_.log, (EventLog{"progress 1/2 " + order_[0], "convert " + Path(0) + " data=1",
                                     "progress 2/2 " + order_[1], "convert " + Path(1) + " data=1",
                                     "progress closed", "outcome Conversion completed!"}));
}

TEST_F(TForm1FolderTest, OnlyLocalFilesMayBeDragged) {
  QMimeData data;
  data.setUrls({QUrl("https://example.org/sales.kel")});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
  // Ignored first, so any acceptance could only come from the window; a URL that is not a local
  // file must leave the event unaccepted.
  enter.ignore();
  QApplication::sendEvent(&form_, &enter);
  EXPECT_FALSE(enter.isAccepted());
}

}  // namespace
}  // namespace kel
