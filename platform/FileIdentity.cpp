/*
 * Decides whether paths lead to one file by comparing the device and inode that stat reports, and
 * follows links by hand with lstat and readlink, at most 40 of them. A link found in a folder of
 * the proc file system ends the walk, since it stands for a file the process holds open.
 * FileKeys::Of turns a path into a comparable text, keyed by device and inode when the file
 * exists, or by its resolved folder and name when it does not, caching each folder's resolution in
 * the object.
 */
#include "platform/FileIdentity.h"

#include <limits.h>
#include <linux/magic.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <memory>

#include "platform/Path.h"

namespace kel {
namespace {

// The system follows no more links than this in one path.
constexpr int kMaxLinks = 40;

bool IsOnProcFileSystem(const std::string& folder) {
  struct statfs info {};
  return ::statfs(folder.c_str(), &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The target of the link `name`, or nothing when it is no link.
bool ReadLink(const std::string& name, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t length = ::readlink(name.c_str(), buffer, sizeof buffer);
  // readlink neither adds a NUL nor reports truncation, so a target that fills the whole buffer
  // may be cut short and is treated as no link.
  if (length < 0 || static_cast<size_t>(length) >= sizeof buffer) return false;
  target.assign(buffer, static_cast<size_t>(length));
  return true;
}

}  // namespace

bool AreSameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string ResolvedFolderName(const std::string& folder) {
  const std::unique_ptr<char, decltype(&::free)> real(::realpath(folder.c_str(), nullptr), &::free);
  return real ? real.get() : folder;
}

bool NameExists(const std::string& path) {
  struct stat info {};
  // lstat does not follow the last link, so a dangling link still counts as a name.
  return ::lstat(path.c_str(), &info) == 0;
}

LinkEnd FollowLinks(const std::string& path) {
  std::string current = path;
  for (int link = 0; link < kMaxLinks; ++link) {
    struct stat info {};
    std::string target;
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode) ||
        !ReadLink(current, target)) {
      break;
    }
    const std::string folder(SplitPath(current).folder);
    // The walk stops at such a link itself rather than at its target, whose text need not be a
    // usable path.
    if (IsOnProcFileSystem(folder.empty() ? "." : folder)) return {current, true};
    // A relative target is taken from the folder that holds the link.
    current = target.starts_with('/') ? target : folder + target;
  }
  return {current, false};
}

std::string FileKeys::Of(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0)
    return "file " + std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
  const std::string end = FollowLinks(path).path;
  const PathParts parts = SplitPath(end);
  const std::string folder(parts.folder.empty() ? "." : parts.folder);
  // The map keeps each folder's resolution, so a batch of names in one folder calls realpath only
  // once.
  auto [resolved, added] = FResolvedFolders.try_emplace(folder);
  if (added) resolved->second = ResolvedFolderName(folder);
  return JoinPath(resolved->second, parts.name);
}

}  // namespace kel
