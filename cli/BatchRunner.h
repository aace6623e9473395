// Runs one job per file of a batch on several workers and reports the files
// in the batch's order, as if they had run one after another.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/FileReport.h"

namespace kel {

class ProgressLine;

// One file of a batch; `failure` is set when the file failed before its job
// could run (a folder that cannot be listed, an output that clashes with
// another input's).
struct BatchItem {
  std::string path;
  std::optional<std::string> failure;
  // The name its outputs are made from by adding their extensions.
  std::string outputStem;
};

// The work done for one file: converting it, or only loading it. It runs on
// a worker thread, one file at a time per worker; a failure is raised as an
// exception, whose message becomes the report's failure.
using FileJob = std::function<FileReport(const BatchItem& item)>;

// Called on the printing thread for each item in the items' order, as soon
// as it and every item before it are done, after its lines are printed.
using FileEndHandler = std::function<void(const BatchItem& item, const FileReport& report)>;

// Runs `job` for every item on `workers` threads (at most one per item;
// fewer when the system starts no more, and when it starts none the
// calling thread does the work), and prints each item's report to `errors`
// in the items' order as soon as it and every item before it are done,
// updating `progress` meanwhile. True when no item failed.
bool RunBatch(const std::vector<BatchItem>& items,
              unsigned workers,
              const FileJob& job,
              std::ostream& errors,
              ProgressLine& progress,
              const FileEndHandler& onFileEnd = {});

}  // namespace kel
