// kelconv: converts chart files from the command line, through the same
// conversion as the window.
#include <iostream>
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "model/catalogue/Registration.h"
#include "platform/MessageText.h"
#include "platform/OptionStore.h"
#include "platform/TemporaryFiles.h"

namespace {

// Help, the version and the conversions between the two forms of a stream
// never make a chart, so they skip the start-up of the chart classes.
bool MakesCharts(kel::Command command) {
  using enum kel::Command;
  return command != Help && command != Version && command != ToText && command != ToBinary;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  kel::RemoveTemporaryFilesOnSignals();
  try {
    const kel::CommandLine line = kel::ParseCommandLine(arguments);
    if (MakesCharts(line.command)) {
      // Without the user's file every option keeps its default.
      if (line.userOptions) kel::SetUserOptions(kel::LoadUserOptionStore());
      kel::RegisterModelClasses();
    }
    return kel::RunCommand(line, std::cout, std::cerr);
  } catch (const kel::UsageError& error) {
    std::cerr << "kelconv: " << kel::EscapeControlCharacters(error.what())
              << "\nTry 'kelconv --help'.\n";
    return 2;
  }
}
