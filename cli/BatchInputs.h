// The files of a batch, in the order they are converted and reported.
#pragma once

#include <string>
#include <vector>

#include "cli/BatchRunner.h"
#include "store/ChartConversion.h"

namespace kel {

// How the paths of a batch become its files.
struct BatchWalk {
  bool recursive = false;  // folders with their subfolders (FindChartFiles)
  // The folder the outputs go under, keeping the structure below each folder
  // argument; empty for outputs beside their inputs.
  std::string outputDir;
  bool writesOutputs = true;  // false for a check, which needs no output names
};

// A folder argument in which no chart file was found, and the warning that
// says so.
struct EmptyFolder {
  std::string folder;
  std::string warning;
};

struct BatchInputs {
  std::vector<BatchItem> items;
  std::vector<EmptyFolder> emptyFolders;
};

// Each path that is a file, and every chart file of each path that is a
// folder (FindChartFiles), in the order given, each with the name its
// outputs are made from. Known failures are items of their own: a folder
// that cannot be listed, a path that names nothing ("No such file or
// directory", no extension added to a name that has one or names a folder),
// and standard input ("-") in a conversion without an output folder to name
// its outputs in.
BatchInputs CollectBatchItems(const std::vector<std::string>& paths, const BatchWalk& walk);

// Fails, before anything is written, every item whose outputs clash with
// an input or with another item's outputs (RefuseClashingOutputs), with
// the items' output names as they stand.
void RefuseClashingBatchOutputs(std::vector<BatchItem>& items, const ConversionOptions& options);

// The name under which standard input's outputs are written in the output
// folder: "stdin.txt" and so on.
inline constexpr const char* kStandardInputOutputName = "stdin";

}  // namespace kel
