/*
 * Makes a nameless scratch file in $TMPDIR or /tmp for libraries that can only write to a path. It
 * also hands the bytes back through pread. The constructor first asks for an O_TMPFILE file. Where
 * the file system refuses, it makes a named file with mkostemp and unlinks it at once. Either way
 * the open handle is the file's only reference, and the /proc/self/fd path reaches it only while
 * the object lives.
 */
#include "platform/UnnamedTemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/Exceptions.h"

namespace kel {
namespace {

// 64 KiB, the size of the buffer ReadAll hands to its sink each time.
constexpr size_t kBlockSize = 1 << 16;

}  // namespace

// An empty TMPDIR counts as unset, so the result is never an empty folder name.
std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

UnnamedTemporaryFile::UnnamedTemporaryFile() {
  const std::string folder = TemporaryFolder();
  // O_TMPFILE names the folder, not a file: the kernel makes an inode with no directory entry,
  // readable and writable by the owner only.
  FHandle = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (FHandle < 0) {
    // A file system without nameless files: a named one, unlinked at once.
    std::string pattern = folder + "/kel-XXXXXX";
    // mkostemp replaces the six X's in place, which is why the pattern is a mutable string and is
    // unlinked by that new name.
    FHandle = mkostemp(pattern.data(), O_CLOEXEC);
    if (FHandle < 0) RaiseFileCreateError(folder, errno);
    // After the unlink the open handle is the file's only reference, so closing it frees the
    // space.
    unlink(pattern.c_str());
  }
  // The path reopens the same open file through procfs; it stops working once the destructor
  // closes the handle.
  FPath = "/proc/self/fd/" + std::to_string(FHandle);
}

UnnamedTemporaryFile::~UnnamedTemporaryFile() {
  close(FHandle);
}

void UnnamedTemporaryFile::ReadAll(
    const std::function<void(const char* bytes, size_t count)>& sink) const {
  std::vector<char> block(kBlockSize);
  // pread takes its own offset, so reading never moves the handle's file position that a library
  // writing through Path may share.
  for (off_t at = 0;;) {
    const ssize_t count = pread(FHandle, block.data(), block.size(), at);
    if (count < 0) {
      // A read cut short by a signal is retried at the same offset.
      if (errno == EINTR) continue;
      RaiseFileOpenError(FPath, errno);
    }
    // A read of zero bytes is the end of the file; an empty file calls the sink never.
    if (count == 0) return;
    sink(block.data(), static_cast<size_t>(count));
    at += count;
  }
}

}  // namespace kel
