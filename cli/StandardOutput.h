// Standard output as the destination of a conversion: written as the text
// comes, so that a large chart's text never has to be held whole in memory.
#pragma once

#include <cstdint>
#include <ostream>
#include <string_view>

#include "persist/Stream.h"

namespace kel {

// Writes `text` to standard output; raises EFWriteError
// "Cannot write standard output: REASON" when the system refuses it.
void WriteStandardOutput(std::ostream& out, std::string_view text);

// A stream that only writes, in order, to standard output; every write is
// checked as WriteStandardOutput checks it.
class TStandardOutputStream : public TStream {
 public:
  explicit TStandardOutputStream(std::ostream& out) : FOut(out) {}

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Only the position can be asked for: what was written so far.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  std::ostream& FOut;
  int64_t FWritten = 0;
};

}  // namespace kel
