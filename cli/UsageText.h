// The text printed by kelconv --help, made from the command and option
// tables.
#pragma once

#include <string>

#include "cli/OptionTable.h"

namespace kel {

std::string UsageText();

// How an option is shown in the usage text: "-j, --jobs N", "--no-data".
std::string OptionSynopsis(const OptionRow& option);

}  // namespace kel
