#include "cli/WorkerCount.h"

#include <algorithm>

namespace kel {
namespace {

// Files the process opens besides its workers' (a list of paths, a folder
// being listed, the printing of reports).
constexpr size_t kFilesBesideWorkers = 8;
// A worker's files besides its outputs: the input, a folder it lists, and
// one to spare.
constexpr size_t kFilesPerWorker = 3;
// An output's files: its folder, its temporary file and the handle that
// writes it.
constexpr size_t kFilesPerOutput = 3;

}  // namespace

unsigned BatchWorkerCount(unsigned requested,
                          unsigned processors,
                          size_t files,
                          size_t outputsPerFile,
                          size_t openFilesAvailable) {
  const size_t perWorker = kFilesPerWorker + kFilesPerOutput * outputsPerFile;
  const size_t room =
      openFilesAvailable > kFilesBesideWorkers ? openFilesAvailable - kFilesBesideWorkers : 0;
  const size_t workers = std::min({static_cast<size_t>(requested != 0 ? requested : processors),
                                   files, static_cast<size_t>(kMaxWorkers), room / perWorker});
  return static_cast<unsigned>(std::max<size_t>(workers, 1));
}

}  // namespace kel
