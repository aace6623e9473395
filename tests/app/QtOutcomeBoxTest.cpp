// The outcome box, the folder memory and the opening of a folder on Qt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/QtFolderMemory.h"
#include "app/QtFormServices.h"
#include "app/QtOutcomeBox.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << text.toStdString();
}

namespace kel {
namespace {

// The captions of the box's buttons, in alphabetical order; Qt's own button
// for the detailed text among them.
QStringList Captions(const QMessageBox& box) {
  QStringList captions;
  for (const QAbstractButton* button : box.buttons()) captions << button->text();
  // Sorting makes the comparison independent of the order in which the box lays out its buttons.
  captions.sort();
  return captions;
}

// One file converted with a warning and one failed out of 3001 chosen, so the box reports a
// stopped batch that still has files left to convert.
ConversionOutcome StoppedBatch() {
  ConversionOutcome outcome;
  outcome.folder = "/data/q1";
  outcome.chosen = 3001;
  outcome.AddConverted(u"a.kel", {"Error reading Series1: Class TNoSuchSeries not found"});
  outcome.AddFailed(u"c1500.kel", u"Wrong *.kel file format");
  outcome.stopped = true;
  return outcome;
}

TEST(QtOutcomeBoxTest, StoppedBatchNamesTheFailureAndOffersToGoOn) {
  QMessageBox box;
  PrepareOutcomeBox(box, StoppedBatch());
  EXPECT_EQ(box.windowTitle(), "kel-converter");
  // A stopped batch uses the critical icon, and the warning note follows the summary after a blank
  // line in the same main text.
  EXPECT_EQ(box.icon(), QMessageBox::Critical);
  EXPECT_EQ(box.text(),
            "c1500.kel: Wrong *.kel file format.\n"
            "1 of 3001 files were converted before it; the rest were not.\n\n"
            "Something was left out of 1 file: see the details.");
  EXPECT_EQ(box.textInteractionFlags(), Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  EXPECT_EQ(box.detailedText(),
            "a.kel: warning: Error reading Series1: Class TNoSuchSeries not found\n"
            "c1500.kel: Wrong *.kel file format.");
  // Show Details... appears because the outcome has detail lines; Convert the Rest appears because
  // files are left.
  EXPECT_EQ(Captions(box),
            (QStringList{"&Open Folder", "&Stop", "Convert the &Rest", "Show Details..."}));
  // Stop is both the default and the escape button, so Enter and Esc end the batch rather than
  // converting the rest.
  EXPECT_EQ(box.defaultButton()->text(), "&Stop");
  EXPECT_EQ(box.escapeButton()->text(), "&Stop");
}

TEST(QtOutcomeBoxTest, ButtonsOfEachOutcome) {
  ConversionOutcome completed;
  completed.chosen = 2;
  completed.AddConverted(u"a.kel", {});
  completed.AddConverted(u"b.kel", {});
  ConversionOutcome failedFile;
  failedFile.chosen = 1;
  failedFile.AddFailed(u"a.kel", u"Empty *.kel file");
  failedFile.stopped = true;
  ConversionOutcome noChartFiles;
  // A completed batch offers its output folder; one failed file offers details but no folder; an
  // empty outcome, with no chart files, offers only OK.
  struct Case {
    const char* name;
    ConversionOutcome outcome;
    QMessageBox::Icon icon;
    QStringList captions;
  } cases[] = {
      {"completed", completed, QMessageBox::Information, {"&Open Folder", "OK"}},
      {"failed file", failedFile, QMessageBox::Critical, {"OK", "Show Details..."}},
      {"no chart files", noChartFiles, QMessageBox::Warning, {"OK"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QMessageBox box;
    PrepareOutcomeBox(box, c.outcome);
    EXPECT_EQ(box.icon(), c.icon);
    EXPECT_EQ(Captions(box), c.captions);
  }
}

// The PNG bytes of a picture of one colour.
std::string PngOf(QSize size, Qt::GlobalColor colour) {
  // A solid fill in RGB32 goes through PNG without loss, so the shown pixel can be compared
  // exactly with the colour drawn.
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  return bytes.toStdString();
}

TEST(QtOutcomeBoxTest, PictureTakesThePlaceOfTheIconAtMostAThumbnailWide) {
  // 800x500 is scaled to 320 wide keeping its 8:5 ratio, hence 320x200; 64x48 is under the limit
  // and is kept as drawn.
  struct Case {
    QSize drawn;
    QSize shown;
  } cases[] = {{{64, 48}, {64, 48}}, {{800, 500}, {320, 200}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn.width());
    ConversionOutcome outcome;
    outcome.chosen = 1;
    outcome.AddConverted(u"sales.kel", {});
    outcome.picture = PngOf(c.drawn, Qt::darkCyan);

    QMessageBox box;
    PrepareOutcomeBox(box, outcome);
    EXPECT_EQ(box.iconPixmap().size(), c.shown);
    // Reading pixel (10, 10) shows that the decoded picture, not a stock icon, fills the icon's
    // place.
    EXPECT_EQ(box.iconPixmap().toImage().pixelColor(10, 10), QColor(Qt::darkCyan));
  }
}

TEST(QtOutcomeBoxTest, ShowReturnsTheAnswerOfTheButtonPressed) {
  struct Case {
    const char* caption;
    OutcomeAnswer answer;
  } cases[] = {
      {"Convert the &Rest", OutcomeAnswer::GoOn},
      {"&Open Folder", OutcomeAnswer::OpenFolder},
      {"&Stop", OutcomeAnswer::Close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    // Show runs a modal loop and does not return until a button is pressed, so the click comes
    // from a zero-delay timer that finds the box as the active modal widget.
    QTimer::singleShot(0, [&c] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* button : box->buttons()) {
        if (button->text() == c.caption) button->click();
      }
    });
    // StoppedBatch offers all three buttons, so each caption in the cases is present and its
    // answer can be checked.
    EXPECT_EQ(QtOutcomeBox().Show(StoppedBatch()), c.answer);
  }
}

TEST(QtFolderMemoryTest, FolderIsKeptInTheUsersSettings) {
  // Each QtFolderMemory is a fresh object, so the folder must come back through the user's
  // settings; the non-ASCII path checks that it survives the round trip unchanged.
  QtFolderMemory().Remember("/data/Grüße/q1");
  EXPECT_EQ(QtFolderMemory().Last(), "/data/Grüße/q1");
  QtFolderMemory().Remember("/data/q2");
  EXPECT_EQ(QtFolderMemory().Last(), "/data/q2");
}

// Takes the place of the desktop's file manager.
class FileManager : public QObject {
  Q_OBJECT
 public:
  std::vector<std::string> opened;  // the local files of the URLs opened
 public slots:
  // Registered below as the handler for file URLs, so a folder opened through the desktop services
  // arrives here instead of in a real file manager.
  void Open(const QUrl& url) { opened.push_back(url.toLocalFile().toStdString()); }
};

TEST(QtFormServicesTest, FolderIsOpenedThroughTheDesktopServices) {
  FileManager manager;
  QDesktopServices::setUrlHandler("file", &manager, "Open");
  // The non-ASCII path must come back unchanged from the local file of the URL handed to the
  // handler.
  QtFormServices({}).OpenFolder("/data/Grüße/q1");
  // Unset straight after the call, so later tests no longer reach this object.
  QDesktopServices::unsetUrlHandler("file");
  EXPECT_EQ(manager.opened, std::vector<std::string>{"/data/Grüße/q1"});
}

}  // namespace
}  // namespace kel

#include "QtOutcomeBoxTest.moc"
