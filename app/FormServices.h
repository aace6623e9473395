// What the converter window calls outside itself, so that the window's logic
// runs against the real platform in the program and against fakes in tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/FolderMemory.h"
#include "app/OutcomeBox.h"
#include "platform/BatchProgress.h"
#include "platform/DirectorySearch.h"
#include "platform/FailureReport.h"
#include "platform/FileOpenDialog.h"
#include "platform/MessageBox.h"

namespace kel {

struct FormServices {
  std::function<std::unique_ptr<FileOpenDialog>()> CreateFileOpenDialog;
  std::function<std::unique_ptr<DirectorySearch>()> CreateDirectorySearch;
  std::function<std::unique_ptr<BatchProgress>()> CreateBatchProgress;
  // Tells what a conversion came to.
  std::shared_ptr<OutcomeBox> Outcomes;
  // Other notices, such as dropped files that are refused.
  std::shared_ptr<MessageBox> Messages;
  // The application's failure report for failures leaving an event handler.
  std::shared_ptr<FailureReport> Failures;
  std::shared_ptr<FolderMemory> Folders;
  // Opens a folder in the desktop's file manager.
  std::function<void(const std::string& folder)> OpenFolder;
  // The conversion of one chart file (kel::ConvertChartFile in the program):
  // raises its failure, returns what the reader had to leave out.
  std::function<std::vector<std::string>(const std::string& path, bool includeData)>
      ConvertChartFile;
  // The PNG picture of a chart file (kel::PreviewChartFile in the program),
  // shown when one chosen file was converted; none in the tests that do not
  // ask for it.
  std::function<std::string(const std::string& path)> PreviewChartFile;
};

}  // namespace kel
