#include "cli/BatchInputs.h"

#include <exception>

#include "platform/DirectorySearch.h"
#include "platform/Path.h"
#include "store/BatchOutputPlan.h"
#include "store/ChartFile.h"

namespace kel {

std::vector<BatchItem> CollectBatchItems(const std::vector<std::string>& paths) {
  std::vector<BatchItem> items;
  for (const std::string& path : paths) {
    if (!IsFolder(path)) {
      items.push_back({path, {}, ChartOutputStem(path)});
      continue;
    }
    try {
      CheckFolderReadable(path);
    } catch (const std::exception& failure) {
      items.push_back({path, failure.what(), {}});
      continue;
    }
    for (const std::string& name : FindFiles(path, "*." + std::string(ChartFileExtension))) {
      const std::string file = JoinPath(path, name);
      items.push_back({file, {}, ChartOutputStem(file)});
    }
  }
  return items;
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
  for (size_t i = 0; i < planned.size(); ++i) planned[i]->failure = std::move(refusals[i]);
}

}  // namespace kel
