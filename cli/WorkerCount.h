// How many files of a batch are converted at once.
#pragma once

#include <cstddef>

namespace kel {

// Never more workers than this, whatever is asked for: beyond it threads
// only cost memory, as no machine runs so many conversions side by side.
inline constexpr unsigned kMaxWorkers = 256;

// The workers of a batch of `files` files, each writing up to
// `outputsPerFile` files: `requested` (0: one per processor of
// `processors`), but no more than there are files, than kMaxWorkers, or
// than `openFilesAvailable` leaves room for, each worker holding its input
// and every output with its temporary file. At least one.
unsigned BatchWorkerCount(unsigned requested,
                          unsigned processors,
                          size_t files,
                          size_t outputsPerFile,
                          size_t openFilesAvailable);

}  // namespace kel
