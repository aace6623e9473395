// Replacing files in one step: the new content goes to a temporary file
// beside each, which then takes the file's place, so that a failed write never
// leaves a truncated file and an earlier good file stays. What is not a
// regular file (a device, a FIFO, a file handed over as /dev/fd/N) is
// written straight through instead: putting a file in its place would
// destroy it, and its reader would get nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/File.h"

namespace kel {

// One file to replace and what fills it: `write` gets the file open for
// writing, empty unless written straight through, and closes it.
struct FileReplacement {
  std::string fileName;
  std::function<void(File& file)> write;
};

// Fills every file and then puts them in place together:
// - First every name is checked, before anything is written: one that
//   leads to a folder, is too long for its folder, lies in a folder that
//   cannot be reached, or names an existing file this process may not
//   write raises EFCreateError "Cannot create file "%s". %s" naming it.
// - A name that leads (links followed) to something that is neither a
//   regular file nor a folder, or through a link that stands for an open
//   file (/dev/fd/N, /dev/stdout), is opened and written straight through,
//   after what it holds; the others each fill a new, hidden
//   temporary file (".NAME.XXXXXXXX.tmp") in the folder where the name
//   leads, links followed, so that a link keeps leading to the new file.
// - Then the temporary files take the places of their files in a row that
//   signals do not interrupt.
// When a write or the file system fails, every temporary file is removed,
// every replaced file is left as it was and the failure propagates. A
// replaced file keeps its mode and, where the system permits, its owner.
// Temporary files of the same file left behind by a process that died are
// removed first; those of a running process are locked and stay.
void ReplaceFilesTogether(const std::vector<FileReplacement>& files);

// ReplaceFilesTogether for one file.
void ReplaceFileAtomically(const std::string& fileName,
                           const std::function<void(File& file)>& write);

}  // namespace kel
