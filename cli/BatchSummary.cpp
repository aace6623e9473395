/*
 * Tallies batch reports by outcome and writes the closing summary line from the counts.
 */
#include "cli/BatchSummary.h"

namespace kel {

void BatchTally::Count(const FileReport& report) {
  // Each report counts once, as failed or succeeded; warnings are counted apart, so a failed file
  // with warnings is counted in both.
  ++(report.Failed() ? failed : succeeded);
  if (!report.warnings.empty()) ++withWarnings;
}

std::string SummaryText(const BatchTally& tally, bool check) {
  return std::to_string(tally.succeeded) + (check ? " checked, " : " converted, ") +
         std::to_string(tally.failed) + " failed, " + std::to_string(tally.withWarnings) +
         " with warnings";
}

}  // namespace kel
