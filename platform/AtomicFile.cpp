#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/FileIdentity.h"
#include "platform/Path.h"
#include "platform/TemporaryFiles.h"

namespace kel {
namespace {

// Keeps the temporary name within the file system's limit on name length.
constexpr size_t kMaxBaseInTemporaryName = 200;
constexpr std::string_view kTemporaryEnd = ".tmp";
constexpr size_t kRandomDigits = 8;

// An open folder. Names are reached through it, so that a path near the
// system's limit works even where the temporary file's longer one would not.
class Folder {
 public:
  Folder(const std::string& path, const std::string& fileName)
      : FPath(path.empty() ? "." : path),
        FHandle(::open(FPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    if (FHandle < 0) RaiseFileCreateError(fileName, errno);
  }
  ~Folder() { ::close(FHandle); }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& Path() const { return FPath; }
  int Handle() const { return FHandle; }

 private:
  std::string FPath;
  int FHandle;
};

// Where the content of one file goes: the file itself, or a name in a
// folder that a temporary file will take.
struct Destination {
  std::string fileName;                 // as the caller gave it, for messages
  std::shared_ptr<Folder> folder;       // none: written straight through
  std::string name;                     // the name in the folder
  std::optional<struct stat> replaced;  // the regular file there, if any
};

// Finds where `fileName` leads and checks that it can be replaced there.
Destination Locate(const std::string& fileName) {
  const LinkEnd end = FollowLinks(fileName);
  if (end.throughOpenFileLink) return {fileName, {}, {}, {}};
  const PathParts parts = SplitPath(end.path);
  if (parts.name.empty()) RaiseFileCreateError(fileName, EISDIR);
  auto folder = std::make_shared<Folder>(std::string(parts.folder), fileName);
  const std::string name(parts.name);
  struct stat existing {};
  if (::fstatat(folder->Handle(), name.c_str(), &existing, 0) != 0) {
    if (errno != ENOENT) RaiseFileCreateError(fileName, errno);
    return {fileName, std::move(folder), name, {}};
  }
  if (S_ISDIR(existing.st_mode)) RaiseFileCreateError(fileName, EISDIR);
  if (!S_ISREG(existing.st_mode)) return {fileName, {}, {}, {}};
  if (::faccessat(folder->Handle(), name.c_str(), W_OK, AT_EACCESS) != 0)
    RaiseFileCreateError(fileName, errno);
  return {fileName, std::move(folder), name, existing};
}

// Whether the lock on `handle` is held and `name` in `folder` still names
// its file, so that no one else is writing it or has removed it.
bool LockedAndStillNamed(int handle, int folder, const std::string& name) {
  if (::flock(handle, LOCK_EX | LOCK_NB) != 0) return false;
  struct stat open {};
  struct stat named {};
  return ::fstat(handle, &open) == 0 &&
         ::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Whether `entry` is `prefix` followed by eight hexadecimal digits and
// ".tmp", the name of a temporary file.
bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kRandomDigits + kTemporaryEnd.size() ||
      !entry.starts_with(prefix) || !entry.ends_with(kTemporaryEnd)) {
    return false;
  }
  for (const char c : entry.substr(prefix.size(), kRandomDigits)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The hidden names of `folder` shaped like temporary files, listed once per
// folder and process: a listing for each output would make a folder batch
// quadratic in the folder's size.
std::vector<std::string> TemporaryLookingNames(const Folder& folder) {
  static std::mutex lock;
  static std::map<std::string, std::vector<std::string>> listed;
  const std::lock_guard<std::mutex> guard(lock);
  const auto [names, added] = listed.try_emplace(folder.Path());
  if (!added) return names->second;
  const int handle = ::openat(folder.Handle(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::unique_ptr<DIR, int (*)(DIR*)> listing(handle < 0 ? nullptr : ::fdopendir(handle),
                                              ::closedir);
  if (!listing) {
    if (handle >= 0) ::close(handle);
    return {};
  }
  while (const dirent* entry = ::readdir(listing.get())) {
    const std::string_view name = entry->d_name;
    const size_t randomStart =
        name.size() - std::min(name.size(), kRandomDigits + kTemporaryEnd.size());
    if (name.starts_with('.') && IsTemporaryName(name, name.substr(0, randomStart))) {
      names->second.emplace_back(name);
    }
  }
  return names->second;
}

// Removes the temporary files of the same target that a process left
// behind when it was killed or crashed: nobody holds their lock.
void RemoveAbandonedTemporaries(const Folder& folder, std::string_view prefix) {
  for (const std::string& entry : TemporaryLookingNames(folder)) {
    if (!IsTemporaryName(entry, prefix)) continue;
    const int handle = ::openat(folder.Handle(), entry.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) continue;
    if (LockedAndStillNamed(handle, folder.Handle(), entry))
      ::unlinkat(folder.Handle(), entry.c_str(), 0);
    ::close(handle);
  }
}

// A hidden temporary file beside its target, locked for as long as it lives
// and registered for removal on signals; removed unless put in place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const Destination& target)
      : FTarget(target.fileName),
        FFolder(target.folder),
        FTargetName(target.name),
        FReplaced(target.replaced) {
    const std::string prefix = "." + FTargetName.substr(0, kMaxBaseInTemporaryName) + ".";
    RemoveAbandonedTemporaries(*FFolder, prefix);
    // Private until it has the mode of the file it replaces.
    const mode_t mode = FReplaced ? 0600 : 0666;
    // Made and registered in one step, so that a signal cannot come between.
    RunUninterrupted([&] { CreateAndRegister(prefix, mode); });
  }

  ~TemporaryFile() {
    if (FRegistration) ::unlinkat(FFolder->Handle(), FName.c_str(), 0);
    ::close(FHandle);
  }

  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The temporary file open for writing, apart from the handle that holds
  // its lock, so that closing it keeps the lock.
  void OpenForWriting(File& file) const {
    const int handle = ::fcntl(FHandle, F_DUPFD_CLOEXEC, 0);
    if (handle < 0) RaiseFileCreateError(FTarget, errno);
    file.Adopt(handle);
  }

  // Raises when the target has become a folder since it was located.
  void CheckTarget() const {
    struct stat existing {};
    if (::fstatat(FFolder->Handle(), FTargetName.c_str(), &existing, 0) == 0 &&
        S_ISDIR(existing.st_mode)) {
      RaiseFileCreateError(FTarget, EISDIR);
    }
  }

  // Renames the temporary file to its target; from then on it is no longer
  // a temporary file.
  void PutInPlace() {
    if (::renameat(FFolder->Handle(), FName.c_str(), FFolder->Handle(), FTargetName.c_str()) != 0)
      RaiseFileCreateError(FTarget, errno);
    FRegistration.reset();
  }

 private:
  // Creates "PREFIX" + eight random hexadecimal digits + ".tmp", locks and
  // registers it and gives it the attributes of the target.
  void CreateAndRegister(const std::string& prefix, mode_t mode) {
    thread_local std::mt19937 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[16];
      std::snprintf(suffix, sizeof suffix, "%08x.tmp", static_cast<unsigned>(random()));
      FName = prefix + suffix;
      FHandle =
          ::openat(FFolder->Handle(), FName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (FHandle < 0) {
        if (errno != EEXIST) RaiseFileCreateError(FTarget, errno);
        continue;
      }
      if (LockedAndStillNamed(FHandle, FFolder->Handle(), FName)) {
        FRegistration.emplace(FFolder->Handle(), FName);
        TakeAttributesOfTarget();
        return;
      }
      // Taken for an abandoned one by another process before it was locked.
      ::close(FHandle);
      FHandle = -1;
    }
    RaiseFileCreateError(FTarget, EEXIST);
  }

  // Gives the temporary file the mode and, where permitted, the owner of the
  // file it replaces; a new file keeps the mode it was made with. The file
  // is already open for writing, so that a read-only mode does not keep
  // its content out.
  void TakeAttributesOfTarget() {
    struct stat own {};
    if (!FReplaced || ::fstat(FHandle, &own) != 0) return;
    if ((FReplaced->st_uid != own.st_uid || FReplaced->st_gid != own.st_gid) &&
        ::fchown(FHandle, FReplaced->st_uid, FReplaced->st_gid) != 0) {
      // Only the group, when the owner cannot be given away.
      [[maybe_unused]] const int groupOnly =
          ::fchown(FHandle, static_cast<uid_t>(-1), FReplaced->st_gid);
    }
    // The file is this process's own, so that only a file system without
    // modes refuses this.
    [[maybe_unused]] const int ignored = ::fchmod(FHandle, FReplaced->st_mode & 07777);
  }

  std::string FTarget;
  std::shared_ptr<Folder> FFolder;
  std::string FTargetName;
  std::optional<struct stat> FReplaced;
  std::string FName;
  int FHandle = -1;
  std::optional<TemporaryFileRegistration> FRegistration;
};

// Opens a file that is written straight through, after what it holds: a
// file handed over open (a shell's >> or >) keeps what is there.
void OpenStraightThrough(const std::string& fileName, File& file) {
  const int handle = ::open(fileName.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) RaiseFileCreateError(fileName, errno);
  file.Adopt(handle);
}

}  // namespace

void ReplaceFilesTogether(const std::vector<FileReplacement>& files) {
  std::vector<Destination> destinations;
  for (const FileReplacement& file : files) destinations.push_back(Locate(file.fileName));
  std::vector<std::unique_ptr<TemporaryFile>> temporaries;
  for (size_t i = 0; i < files.size(); ++i) {
    File content;
    if (destinations[i].folder) {
      temporaries.push_back(std::make_unique<TemporaryFile>(destinations[i]));
      temporaries.back()->OpenForWriting(content);
    } else {
      OpenStraightThrough(files[i].fileName, content);
    }
    files[i].write(content);
  }
  // A folder in the way would stop the row of renames halfway.
  for (const auto& temporary : temporaries) temporary->CheckTarget();
  RunUninterrupted([&] {
    for (const auto& temporary : temporaries) temporary->PutInPlace();
  });
}

void ReplaceFileAtomically(const std::string& fileName,
                           const std::function<void(File& file)>& write) {
  ReplaceFilesTogether({{fileName, write}});
}

}  // namespace kel
