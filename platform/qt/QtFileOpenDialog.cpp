/*
 * Shows a Qt QFileDialog as the program's file-open chooser. File types and options are only
 * stored as they are set. Execute applies them to the dialog through Prepare just before it runs,
 * and then keeps the first chosen path.
 */
#include "platform/qt/QtFileOpenDialog.h"

#include "platform/qt/QtText.h"

namespace kel {

QtFileOpenDialog::QtFileOpenDialog() {
  FDialog.setAcceptMode(QFileDialog::AcceptOpen);
}

// Builds a Qt name filter such as "Pictures (*.png)" from the display name and the mask.
void QtFileOpenDialog::AddFileType(const std::u16string& displayName, const std::u16string& mask) {
  FFileTypes << ToQString(displayName) + " (" + ToQString(mask) + ")";
}

// An empty folder keeps the dialog's own starting folder; decodeName turns the local-encoded bytes
// into a QString.
void QtFileOpenDialog::SetInitialFolder(const std::string& folder) {
  if (!folder.empty()) FDialog.setDirectory(QFile::decodeName(folder.c_str()));
}

void QtFileOpenDialog::Prepare() {
  // Picking folders shows folders only and leaves the file types unused.
  if (FOptions & fdoPickFolders) {
    FDialog.setFileMode(QFileDialog::Directory);
    FDialog.setOption(QFileDialog::ShowDirsOnly, true);
  } else {
    FDialog.setFileMode(QFileDialog::ExistingFile);
    if (!FFileTypes.isEmpty()) FDialog.setNameFilters(FFileTypes);
  }
}

bool QtFileOpenDialog::Execute() {
  // Prepare runs on every Execute, so types and options set after construction still take effect.
  Prepare();
  // Cancelling, or accepting with nothing chosen, returns false and leaves FFileName as it was.
  if (FDialog.exec() != QDialog::Accepted || FDialog.selectedFiles().isEmpty()) return false;
  FFileName = ToPlatformPath(FDialog.selectedFiles().first());
  return true;
}

}  // namespace kel
