// The files of a batch, in the order they are converted and reported.
#pragma once

#include <string>
#include <vector>

#include "cli/BatchRunner.h"
#include "store/ChartConversion.h"

namespace kel {

// Each path that is a file, and every chart file of each path that is a
// folder (in directory order), in the order given, each with its outputs
// beside it; a folder that cannot be listed is one failed item.
std::vector<BatchItem> CollectBatchItems(const std::vector<std::string>& paths);

// Fails, before anything is written, every item whose outputs clash with
// an input or with another item's outputs (RefuseClashingOutputs), with
// the items' output names as they stand.
void RefuseClashingBatchOutputs(std::vector<BatchItem>& items, const ConversionOptions& options);

}  // namespace kel
