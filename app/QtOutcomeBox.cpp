/*
 * Shows a conversion outcome in a modal QMessageBox. PrepareOutcomeBox sets the icon or a PNG
 * thumbnail, the text, the details and the buttons, and tags each button with its OutcomeAnswer as
 * a dynamic property. Show runs the box and reads that property back from the clicked button.
 */
#include "app/QtOutcomeBox.h"

#include <QApplication>
#include <QPushButton>

#include "platform/qt/QtText.h"

namespace kel {

namespace {

QMessageBox::Icon OutcomeIcon(const ConversionOutcome& outcome) {
  // A stopping failure is critical and a full conversion without warnings is informational.
  // Anything else is a warning: failures the user went past, a cancel, warnings, or no files.
  if (outcome.stopped) return QMessageBox::Critical;
  if (outcome.AllConverted() && outcome.filesWithWarnings == 0) return QMessageBox::Information;
  return QMessageBox::Warning;
}

QPushButton* AddAnswer(QMessageBox& box,
                       const QString& caption,
                       QMessageBox::ButtonRole role,
                       OutcomeAnswer answer) {
  QPushButton* button = box.addButton(caption, role);
  button->setProperty("answer", static_cast<int>(answer));
  return button;
}

}  // namespace

void PrepareOutcomeBox(QMessageBox& box, const ConversionOutcome& outcome) {
  box.setWindowTitle(ApplicationTitle());
  box.setIcon(OutcomeIcon(outcome));
  QPixmap picture;
  // An empty or unreadable picture fails to load and leaves the icon set above. For example, an
  // 800-pixel-wide chart is scaled to 320 with its aspect kept, while narrower ones keep their
  // size.
  if (picture.loadFromData(reinterpret_cast<const uchar*>(outcome.picture.data()),
                           static_cast<uint>(outcome.picture.size()), "PNG")) {
    // A thumbnail: the chart at most as wide as the box's text.
    constexpr int kThumbnailWidth = 320;
    if (picture.width() > kThumbnailWidth)
      picture = picture.scaledToWidth(kThumbnailWidth, Qt::SmoothTransformation);
    box.setIconPixmap(picture);
  }
  box.setText(ToQString(OutcomeText(outcome)));
  // The user may copy a failure's text, file name and all.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  const std::u16string details = OutcomeDetails(outcome);
  if (!details.empty()) box.setDetailedText(ToQString(details));

  if (outcome.CanGoOn()) {
    AddAnswer(box, QObject::tr("Convert the &Rest"), QMessageBox::AcceptRole, OutcomeAnswer::GoOn);
  }
  if (outcome.converted > 0) {
    AddAnswer(box, QObject::tr("&Open Folder"), QMessageBox::ActionRole, OutcomeAnswer::OpenFolder);
  }
  // The close button takes the reject role and is both default and escape, so Enter or Esc never
  // goes on with a batch. It reads "Stop" exactly when going on is offered.
  QPushButton* close = AddAnswer(box, outcome.CanGoOn() ? QObject::tr("&Stop") : QObject::tr("OK"),
                                 QMessageBox::RejectRole, OutcomeAnswer::Close);
  box.setDefaultButton(close);
  box.setEscapeButton(close);
}

OutcomeAnswer QtOutcomeBox::Show(const ConversionOutcome& outcome) {
  QMessageBox box(QApplication::activeWindow());
  PrepareOutcomeBox(box, outcome);
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  // A box closed without a clicked button counts as Close.
  if (clicked == nullptr) return OutcomeAnswer::Close;
  return static_cast<OutcomeAnswer>(clicked->property("answer").toInt());
}

}  // namespace kel
