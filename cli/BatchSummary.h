// The closing line of a batch: how many files converted, failed and had
// warnings.
#pragma once

#include <cstddef>
#include <string>

#include "cli/FileReport.h"

namespace kel {

struct BatchTally {
  size_t succeeded = 0;
  size_t failed = 0;
  size_t withWarnings = 0;  // of either kind

  void Count(const FileReport& report);
};

// "N converted, M failed, K with warnings" ("N checked, ..." for a check).
std::string SummaryText(const BatchTally& tally, bool check);

}  // namespace kel
