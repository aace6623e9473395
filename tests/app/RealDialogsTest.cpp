// The window with the real Qt choosers, message boxes and progress dialog,
// answered by a timer as a user would answer them; only the conversion is
// faked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "app/QtFolderMemory.h"
#include "app/QtFormServices.h"
#include "app/TForm1.h"
#include "persist/Exceptions.h"

namespace kel {
namespace {

namespace fs = std::filesystem;
using EventLog = std::vector<std::string>;

class RealDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep parallel runs and separate tests from sharing a
    // folder.
    folder_ = fs::temp_directory_path() /
              ("kel-dialogs-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    // One byte each is enough: the faked conversion never reads the files.
    for (const char* name : {"a.kel", "b.kel", "c.kel"}) std::ofstream(folder_ / name) << "x";
    // The expected logs follow the order FindFiles gives, which is the order the batch converts
    // in.
    order_ = FindFiles(folder_.string(), "*.kel");
    // The fake ignores the data flag; it only logs and may cancel or throw in Convert.
    form_ = std::make_unique<TForm1>(QtFormServices([this](const std::string& path, bool) {
      Convert(path);
      return std::vector<std::string>{};
    }));
    form_->show();
    QAbstractButton* folderItem = form_->RadioGroup1->Item(1);
    // A click near the left edge hits the radio indicator and switches to folder mode, so the file
    // button opens a folder chooser.
    QTest::mouseClick(folderItem, Qt::LeftButton, {}, QPoint(6, folderItem->height() / 2));

    // Answers the chooser with the folder and acknowledges message boxes.
    answerer_.setInterval(5);
    QObject::connect(&answerer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* chooser = qobject_cast<QFileDialog*>(modal)) {
        log_.push_back("chooser");
        chooser->selectFile(QString::fromStdString(folder_.string()));
        static_cast<QDialog*>(chooser)->accept();
      } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        log_.push_back((box->icon() == QMessageBox::Critical ? "error " : "message ") +
                       box->windowTitle().toStdString() + ": " + box->text().toStdString());
        // The escape button closes any of the boxes, whatever its buttons are called.
        box->escapeButton()->click();
      }
    });
    answerer_.start();
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The fake conversion notes the progress dialog that is up meanwhile.
  void Convert(const std::string& path) {
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    log_.push_back("convert " + fs::path(path).filename().string() + " under \"" +
                   (progress ? progress->labelText().toStdString() : "no progress") + "\"");
    // Pressing the progress dialog's button while a file is being converted asks to cancel; the
    // batch should finish this file first.
    if (path == Path(cancelAt_) && progress) progress->findChild<QPushButton*>()->click();
    if (path == Path(failAt_)) throw Exception("Wrong *.kel file format");
  }
  // An index past the three files gives an empty path that no file matches, so the default of 99
  // turns cancelling and failing off.
  std::string Path(size_t k) const {
    return k < order_.size() ? (folder_ / order_[k]).string() : "";
  }
  // For k = 0 the label reads "Converting file 1 of 3", then a newline and the first file's name:
  // the count is 1-based.
  std::string Converting(size_t k) const {
    return "convert " + order_[k] + " under \"Converting file " + std::to_string(k + 1) +
           " of 3\n" + order_[k] + "\"";
  }

  EventLog ClickFileButton() {
    // The click's handler runs the whole batch, dialogs included, before it returns, so the log is
    // complete here; stopping the timer keeps it from answering anything later.
    QTest::mouseClick(form_->FileButton, Qt::LeftButton);
    answerer_.stop();
    return log_;
  }

  fs::path folder_;
  std::vector<std::string> order_;
  size_t cancelAt_ = 99, failAt_ = 99;
  EventLog log_;
  QTimer answerer_;
  std::unique_ptr<TForm1> form_;
};

TEST_F(RealDialogsTest, FolderBatchShowsProgressThenCompletion) {
  EXPECT_EQ(ClickFileButton(), (EventLog{"chooser", Converting(0), Converting(1), Converting(2),
                                         "message kel-converter: Conversion completed!"}));
  // No modal widget remains once the completion box is answered.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RealDialogsTest, CancelStopsAfterTheFileInHand) {
  // Cancel is pressed during the second file, yet that file is still counted: 2 of 3 converted.
  cancelAt_ = 1;
  EXPECT_EQ(ClickFileButton(),
            (EventLog{"chooser", Converting(0), Converting(1),
                      "message kel-converter: Conversion cancelled: 2 of 3 files were converted; "
                      "the rest were not."}));
}

TEST_F(RealDialogsTest, FailureIsOneBoxNamingTheFile) {
  // The second file throws, so one file was converted before it and the run stops with one error
  // box.
  failAt_ = 1;
  EXPECT_EQ(ClickFileButton(),
            (EventLog{"chooser", Converting(0), Converting(1),
                      "error kel-converter: " + order_[1] +
                          ": Wrong *.kel file format.\n1 of 3 files were converted before it; "
                          "the rest were not."}));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RealDialogsTest, ChooserOpensInTheFolderLastChosen) {
  std::string shownIn;
  // The usual answerer is swapped for one that only notes where the chooser opened and rejects it,
  // so nothing is converted and the log stays empty.
  QObject::disconnect(&answerer_, nullptr, nullptr, nullptr);
  QObject::connect(&answerer_, &QTimer::timeout, [&shownIn] {
    if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      shownIn = chooser->directory().absolutePath().toStdString();
      chooser->reject();
    }
  });
  answerer_.start();
  // Remembered before the click, so the chooser must open in this folder.
  QtFolderMemory().Remember(folder_.string());
  EXPECT_EQ(ClickFileButton(), EventLog{});
  EXPECT_EQ(shownIn, folder_.string());
}

}  // namespace
}  // namespace kel
