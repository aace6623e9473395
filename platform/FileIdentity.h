// Whether two paths lead to one file, by its device and inode, so that a link
// or another spelling of the path is recognised too; and where a path leads
// once its links are followed.
#pragma once

#include <map>
#include <string>

namespace kel {

// True when both paths exist and name the same file (links followed).
bool AreSameFile(const std::string& first, const std::string& second);

// The folder's absolute name with links, "." and ".." resolved, so that two
// spellings of one folder meet; the name as given when it cannot be
// resolved (a folder that does not exist).
std::string ResolvedFolderName(const std::string& folder);

// Whether anything has the name `path`: a file of any kind, a folder, or a
// link (even one that leads nowhere).
bool NameExists(const std::string& path);

// Where a path leads: its name followed through links to the last name,
// which need not exist. The folders are taken as they are written.
struct LinkEnd {
  std::string path;
  // The way passed a link of the system's table of open files (/dev/fd/N,
  // /dev/stdout, /proc/self/fd/N), which stands for a file the process was
  // handed open rather than for a name in a folder.
  bool throughOpenFileLink = false;
};

// Follows the links of `path` (at most 40, as the system does); a chain
// longer than that ends where it stands.
LinkEnd FollowLinks(const std::string& path);

// Texts that two paths share exactly when they lead to one file: for a
// file that exists its device and inode, otherwise the end of its links
// (FollowLinks) with the folder resolved (ResolvedFolderName), where it
// would be made. Folders are resolved once per object.
class FileKeys {
 public:
  std::string Of(const std::string& path);

 private:
  std::map<std::string, std::string> FResolvedFolders;
};

}  // namespace kel
