/*
 * Checks BatchWorkerCount against a table of cases. Each row gives the requested count, the
 * batch's file count, the outputs per document, the open-file limit and the worker count expected
 * back, and the processor count is fixed at 4.
 */
#include <gtest/gtest.h>

#include <limits>

#include "cli/WorkerCount.h"

namespace kel {
namespace {

// Passed as the open-file limit in the rows where that limit should not bound the result.
constexpr size_t kNoLimit = std::numeric_limits<size_t>::max();

TEST(WorkerCountTest, WhatIsAskedForWithinTheFilesAndTheOpenFileLimit) {
  const struct {
    const char* title;
    unsigned requested;
    size_t files;
    size_t outputs;
    size_t openFiles;
    unsigned workers;
  } cases[] = {
      {"one per processor by default", 0, 100, 2, kNoLimit, 4},
      {"as asked", 7, 100, 2, kNoLimit, 7},
      {"no more than files", 7, 3, 2, kNoLimit, 3},
      {"capped", 100000, 20000, 2, kNoLimit, kMaxWorkers},
      // 8 beside the workers, then 3 + 3 per output each: 9 with two
      // outputs, 27 with eight.
      {"room for 6 workers", 200, 1000, 2, 8 + 6 * 9 + 8, 6},
      {"room for 2 workers with every document", 200, 1000, 8, 8 + 2 * 27 + 26, 2},
      {"one even without room", 200, 1000, 2, 5, 1},
      {"one for an empty batch", 0, 0, 2, kNoLimit, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The 4 is what a request of 0 falls back to, as the first row shows.
    EXPECT_EQ(BatchWorkerCount(c.requested, 4, c.files, c.outputs, c.openFiles), c.workers);
  }
}

}  // namespace
}  // namespace kel
