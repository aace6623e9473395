// The chart files of a folder argument, one level deep as the window finds
// them or, for -r, with every subfolder.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kel {

// A chart file found in a folder argument, or a folder that could not be
// listed.
struct FoundChart {
  std::string path;                    // the folder argument joined with `relative`
  std::string relative;                // below the folder argument: "a.kel", "sub/a.kel"
  std::optional<std::string> failure;  // set for a folder that cannot be listed
};

// The ordinary, non-hidden *.kel files (extension in any case) of `folder`.
// One level deep they come in directory order. With `recursive` every
// subfolder is walked too, the files of a folder in sorted order before its
// subfolders, which come in sorted order; hidden subfolders are skipped and
// no symbolic link to a folder is followed, so that a walk neither loops
// nor leaves the folder. A folder that cannot be listed is one entry with
// the failure "Cannot open folder "%s". %s".
std::vector<FoundChart> FindChartFiles(const std::string& folder, bool recursive);

}  // namespace kel
