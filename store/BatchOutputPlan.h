// The outputs of a whole batch, checked before anything of it is written, so
// that no output replaces an input of the batch or is written by two inputs,
// whatever the order in which the inputs are converted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/ChartConversion.h"

namespace kel {

// One conversion of a batch: the input as the batch names it, and the name
// its outputs are made from by adding their extensions (ChartOutputStem of
// the input for outputs beside it).
struct PlannedConversion {
  std::string input;
  std::string outputStem;
};

// Why each conversion may not write its outputs (PossibleChartOutputNames),
// in the conversions' order; nothing for one that may. Names are compared by
// where they lead (FileKeys), links in folders and file names followed, so
// that another spelling or a link meets the file itself. The first that
// applies of: an output that is the conversion's own input,
// "Cannot write file "OUT": it is the input file"; one that is another
// input of the batch, "Cannot write file "OUT": it is the input "INPUT"";
// one that another input writes as well (which is refused in turn),
// "Cannot write file "OUT": it is also written from "OTHER"". An input
// listed twice meets only itself.
std::vector<std::optional<std::string>> RefuseClashingOutputs(
    const std::vector<PlannedConversion>& conversions, const ConversionOptions& options);

}  // namespace kel
