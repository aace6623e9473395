/*
 * Writes text to standard output and raises EFWriteError when the stream fails.
 * TStandardOutputStream passes each Write through that check and counts its bytes, so the only
 * position it can report is the total written.
 */
#include "cli/StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/Exceptions.h"

namespace kel {

void WriteStandardOutput(std::ostream& out, std::string_view text) {
  // Cleared first so that a reason is added only when this write set errno; otherwise the message
  // carries none.
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) {
    throw EFWriteError("Cannot write standard output" +
                       (errno != 0 ? ": " + std::string(std::strerror(errno)) : std::string()));
  }
}

int64_t TStandardOutputStream::Read(void*, int64_t) {
  return 0;
}

int64_t TStandardOutputStream::Write(const void* buffer, int64_t count) {
  WriteStandardOutput(FOut, {static_cast<const char*>(buffer), static_cast<size_t>(count)});
  FWritten += count;
  return count;
}

int64_t TStandardOutputStream::Seek(int64_t offset, TSeekOrigin origin) {
  // Only Seek(0, soCurrent) answers, with the bytes written so far; every other seek gives -1.
  return offset == 0 && origin == TSeekOrigin::soCurrent ? FWritten : -1;
}

}  // namespace kel
