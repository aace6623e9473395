// A file in the system's temporary folder that has no name: nothing is left
// behind when the process ends, however it ends. For libraries that write
// only to a path.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kel {

// The folder for temporary files: $TMPDIR, or /tmp when it is not set.
std::string TemporaryFolder();

class UnnamedTemporaryFile {
 public:
  // Raises EFCreateError "Cannot create file "%s". %s" naming the temporary
  // folder.
  UnnamedTemporaryFile();
  ~UnnamedTemporaryFile();
  UnnamedTemporaryFile(const UnnamedTemporaryFile&) = delete;
  UnnamedTemporaryFile& operator=(const UnnamedTemporaryFile&) = delete;

  // A path that opens this file while the object lives.
  const std::string& Path() const { return FPath; }
  // Hands the file's bytes from its start to `sink`, block by block. Raises
  // EFOpenError "Cannot open file "%s". %s" when the system fails to read.
  void ReadAll(const std::function<void(const char* bytes, size_t count)>& sink) const;

 private:
  int FHandle = -1;
  std::string FPath;
};

}  // namespace kel
