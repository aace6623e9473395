#include "persist/AtomicFileStream.h"

#include "persist/Exceptions.h"
#include "platform/AtomicFile.h"

namespace kel {
namespace {

// A stream over a file that is already open.
class TOpenFileStream : public TStream {
 public:
  explicit TOpenFileStream(File& file) : FFile(file) {}

  int64_t Read(void* buffer, int64_t count) override { return FFile.Read(buffer, count); }
  int64_t Write(const void* buffer, int64_t count) override { return FFile.Write(buffer, count); }
  int64_t Seek(int64_t offset, TSeekOrigin origin) override {
    return FFile.Seek(offset, origin == TSeekOrigin::soBeginning ? File::Origin::Beginning
                              : origin == TSeekOrigin::soCurrent ? File::Origin::Current
                                                                 : File::Origin::End);
  }

 private:
  File& FFile;
};

// Fills `file`, the output `fileName` or its temporary file, through a
// stream; a write the system refused names the output and the system's
// reason.
void WriteThroughStream(const std::string& fileName,
                        File& file,
                        const std::function<void(TStream&)>& write) {
  TOpenFileStream stream(file);
  try {
    write(stream);
    // The rename makes the output appear whole or not at all; forcing it to
    // disk as well would cost more than the conversion of a small chart.
    if (!file.Close()) throw EWriteError(kSWriteError);
  } catch (const EWriteError&) {
    if (file.LastWriteError() != 0) RaiseFileWriteError(fileName, file.LastWriteError());
    throw;
  }
}

}  // namespace

void WriteFilesAtomically(const std::vector<StreamReplacement>& files) {
  std::vector<FileReplacement> replacements;
  for (const StreamReplacement& file : files) {
    replacements.push_back({file.fileName, [&file](File& content) {
                              WriteThroughStream(file.fileName, content, file.write);
                            }});
  }
  ReplaceFilesTogether(replacements);
}

void WriteFileAtomically(const std::string& fileName, const std::function<void(TStream&)>& write) {
  WriteFilesAtomically({{fileName, write}});
}

}  // namespace kel
