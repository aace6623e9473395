/*
 * Lists the chart files a folder argument stands for, each with its full path and its path below
 * that argument. FindChartFiles starts Walk with an empty relative part, and Walk appends to one
 * shared vector: first a folder's own chart files, then, when recursive, each subfolder's walk in
 * turn, so entries come depth-first.
 */
#include "cli/FolderWalk.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "platform/DirectorySearch.h"
#include "platform/Path.h"
#include "store/ChartFile.h"

namespace kel {
namespace {

// The subfolders of `folder` that a walk enters, sorted: real folders only,
// not hidden ones.
std::vector<std::string> SubfoldersToWalk(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The loop ends at the first listing error and keeps the names gathered so far.
  for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::string name = entries->path().filename().string();
    // symlink_status: a link to a folder is a link, not a folder.
    if (!name.starts_with(".") &&
        entries->symlink_status(error).type() == std::filesystem::file_type::directory)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Walk(const std::string& folder,
          const std::string& relativeFolder,
          bool recursive,
          std::vector<FoundChart>& found) {
  try {
    CheckFolderReadable(folder);
  } catch (const std::exception& failure) {
    // An unreadable folder is one entry carrying the failure text, and its contents are skipped.
    found.push_back({folder, relativeFolder, failure.what()});
    return;
  }
  const auto below = [&](const std::string& name) {
    // At the top the relative part is the bare name, "a.kel"; one level down it becomes
    // "sub/a.kel".
    return relativeFolder.empty() ? name : JoinPath(relativeFolder, name);
  };
  std::vector<std::string> files = FindFiles(folder, "*." + std::string(ChartFileExtension));
  // Files are sorted only for a recursive walk; one level deep they keep the order FindFiles
  // gives.
  if (recursive) std::sort(files.begin(), files.end());
  for (const std::string& name : files) found.push_back({JoinPath(folder, name), below(name), {}});
  if (!recursive) return;
  for (const std::string& name : SubfoldersToWalk(folder))
    Walk(JoinPath(folder, name), below(name), true, found);
}

}  // namespace

std::vector<FoundChart> FindChartFiles(const std::string& folder, bool recursive) {
  std::vector<FoundChart> found;
  Walk(folder, "", recursive, found);
  return found;
}

}  // namespace kel
