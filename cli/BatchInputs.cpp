/*
 * Turns the paths of a batch into BatchItems, each with the output stem its outputs are named
 * from, and collects folders in which no chart was found. Known failures are recorded in an item's
 * `failure` rather than raised, so they are reported in order with the rest.
 * RefuseClashingBatchOutputs is meant to run after collection: it plans only the items not yet
 * failed and writes each refusal back to its item.
 */
#include "cli/BatchInputs.h"

#include <cerrno>
#include <cstring>
#include <exception>

#include "cli/FolderWalk.h"
#include "platform/DirectorySearch.h"
#include "platform/FileIdentity.h"
#include "platform/Path.h"
#include "store/BatchOutputPlan.h"
#include "store/ChartFile.h"
#include "store/InputStream.h"

namespace kel {
namespace {

// The output stem of a chart found `relative` below an argument: under the
// output folder, or beside the input.
std::string OutputStem(const std::string& path,
                       const std::string& relative,
                       const BatchWalk& walk) {
  // With an output folder, the path below the argument is joined under it, so "a/b.kel" found
  // below a folder argument is given the stem made from outputDir/a/b.kel, keeping the folder
  // structure.
  return ChartOutputStem(walk.outputDir.empty() ? path : JoinPath(walk.outputDir, relative));
}

BatchItem FileItem(const std::string& path, const BatchWalk& walk) {
  if (path == kStandardInput) {
    // A check sets writesOutputs to false, so it can read standard input without an output folder.
    if (walk.outputDir.empty() && walk.writesOutputs)
      return {path,
              "standard input has no name for its outputs: give -o DIR (they are then "
              "named " +
                  std::string(kStandardInputOutputName) + ".txt and so on)",
              {}};
    return {path, {}, JoinPath(walk.outputDir, kStandardInputOutputName)};
  }
  // Tests the name the input would actually be read under, and reports a missing one with the
  // system's ENOENT text.
  if (!NameExists(ChartInputName(path))) return {path, std::strerror(ENOENT), {}};
  // For a file argument the relative part is only its name, so with an output folder its outputs
  // go straight into that folder.
  return {path, {}, OutputStem(path, std::string(SplitPath(path).name), walk)};
}

}  // namespace

BatchInputs CollectBatchItems(const std::vector<std::string>& paths, const BatchWalk& walk) {
  BatchInputs inputs;
  for (const std::string& path : paths) {
    // "-" is tested first so that it is never looked up as a folder.
    if (path == kStandardInput || !IsFolder(path)) {
      inputs.items.push_back(FileItem(path, walk));
      continue;
    }
    const std::vector<FoundChart> found = FindChartFiles(path, walk.recursive);
    for (const FoundChart& chart : found) {
      if (chart.failure)
        inputs.items.push_back({chart.path, chart.failure, {}});
      else
        inputs.items.push_back({chart.path, {}, OutputStem(chart.path, chart.relative, walk)});
    }
    // A folder with no chart adds no item, only a warning.
    if (found.empty())
      inputs.emptyFolders.push_back({path, "no *." + std::string(ChartFileExtension) +
                                               " file in this folder" +
                                               (walk.recursive ? " or its subfolders" : "")});
  }
  return inputs;
}

void RefuseClashingBatchOutputs(std::vector<BatchItem>& items, const ConversionOptions& options) {
  std::vector<PlannedConversion> conversions;
  std::vector<BatchItem*> planned;
  for (BatchItem& item : items) {
    if (item.failure) continue;
    conversions.push_back({item.path, item.outputStem});
    planned.push_back(&item);
  }
  std::vector<std::optional<std::string>> refusals = RefuseClashingOutputs(conversions, options);
  // planned and refusals match by index; an item not refused has its failure set to none, which it
  // already was.
  for (size_t i = 0; i < planned.size(); ++i) planned[i]->failure = std::move(refusals[i]);
}

}  // namespace kel
