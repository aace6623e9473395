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

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  kel::RemoveTemporaryFilesOnSignals();
  try {
    const kel::CommandLine line = kel::ParseCommandLine(arguments);
    // Without the user's file every option keeps its default.
    if (line.userOptions) kel::SetUserOptions(kel::LoadUserOptionStore());
    kel::RegisterModelClasses();
    return kel::RunCommand(line, std::cout, std::cerr);
  } catch (const kel::UsageError& error) {
    std::cerr << "kelconv: " << kel::EscapeControlCharacters(error.what())
              << "\nTry 'kelconv --help'.\n";
    return 2;
  }
}
