/*
 * Fills FormServices with the Qt implementations. The factory lambdas make a fresh file dialog,
 * directory search or progress window on each call. The outcome box, message box, failure report
 * and folder memory are shared single instances. The caller supplies the conversion, and
 * PreviewChartFile is left empty here.
 */
#include "app/QtFormServices.h"

#include <QDesktopServices>
#include <QUrl>

#include "app/QtFolderMemory.h"
#include "app/QtOutcomeBox.h"
#include "platform/qt/QtBatchProgress.h"
#include "platform/qt/QtFileOpenDialog.h"
#include "platform/qt/QtMessageBoxes.h"

namespace kel {

FormServices QtFormServices(
    std::function<std::vector<std::string>(const std::string& path, bool includeData)>
        convertChartFile) {
  return {
      .CreateFileOpenDialog = [] { return std::make_unique<QtFileOpenDialog>(); },
      .CreateDirectorySearch = [] { return CreateDirectorySearch(); },
      .CreateBatchProgress = [] { return std::make_unique<QtBatchProgress>(); },
      .Outcomes = std::make_shared<QtOutcomeBox>(),
      .Messages = std::make_shared<QtMessageBox>(),
      .Failures = std::make_shared<QtFailureReport>(),
      .Folders = std::make_shared<QtFolderMemory>(),
      .OpenFolder =
          [](const std::string& folder) {
            // The platform path is decoded into a local-file URL.
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(folder.c_str())));
          },
      .ConvertChartFile = std::move(convertChartFile),
  };
}

}  // namespace kel
