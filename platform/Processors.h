// What this process may use at once: processors and open files.
#pragma once

#include <cstddef>

namespace kel {

// The processors in the process's affinity mask (what `taskset` or a
// scheduler's CPU limit leave), at least 1.
unsigned ProcessorsAvailable();

// How many more files the process may open now: its limit on open files
// less those it holds.
size_t OpenFilesAvailable();

}  // namespace kel
