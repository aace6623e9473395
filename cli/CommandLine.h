// The command line of kelconv, parsed into what to do.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/OptionTable.h"
#include "render/ChartPicture.h"
#include "store/ChartConversion.h"

namespace kel {

// How much a batch tells beside its failures and warnings.
enum class Chatter {
  Quiet,    // -q: no progress line, no summary
  Normal,   // progress line and summary on a terminal
  Verbose,  // --verbose: the summary also when not on a terminal
};

struct CommandLine {
  Command command = Command::Help;
  ConversionOptions conversion;  // Convert: --no-data, --export, --strict
  std::vector<std::string>
      paths;  // Convert/Check: files and folders; ToText/ToBinary/Preview: IN [OUT]
  // Convert/Check: where more paths are listed (- for standard input), or nothing.
  std::string filesFrom;
  char listSeparator = '\n';  // '\0' with -0
  unsigned jobs = 0;          // files converted at once; 0 for every available processor
  std::string outputDir;    // Convert: the folder the outputs go under; empty for beside the inputs
  bool recursive = false;   // folders are walked with their subfolders
  std::string reportFile;   // where the JSON Lines report goes (- for standard output), or nothing
  bool userOptions = true;  // the per-user options file is read
  Chatter chatter = Chatter::Normal;
  // Preview: the picture's format, from OUT's extension (PNG without OUT).
  render::PictureFormat previewFormat = render::PictureFormat::Png;
};

// A command line that does not fit the usage; the message says why.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program name.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

}  // namespace kel
