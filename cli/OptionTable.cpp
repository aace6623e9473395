#include "cli/OptionTable.h"

#include <algorithm>
#include <array>

namespace kel {
namespace {

constexpr unsigned kBatch = kWithConvert | kWithCheck;

// In the order the usage text lists them.
constexpr std::array kOptions = {
    OptionSpec{"", "--no-data", "", ValueKind::None, kWithConvert,
               "no series values: no Data blocks, no value documents"},
    OptionSpec{"", "--export", "FORMATS", ValueKind::FormatList, kWithConvert,
               "the documents of the values instead of NAME.xml, a comma-separated list of "
               "xml, text, html, json, xls (NAME.xml, .tsv, .html, .json, .xls)"},
    OptionSpec{"-o", "--output-dir", "DIR", ValueKind::Folder, kWithConvert,
               "write the outputs under DIR (made when missing) instead of beside their "
               "inputs; with -r below each folder argument the folder structure is kept"},
    OptionSpec{"-r", "--recursive", "", ValueKind::None, kBatch,
               "walk the subfolders of each folder too, in sorted order; no link to a folder "
               "is followed and hidden entries are skipped"},
    OptionSpec{"", "--strict", "", ValueKind::None, kWithConvert,
               "a warning (something the reader had to drop) fails the file; nothing of it "
               "is written"},
    OptionSpec{"", "--report", "FILE", ValueKind::File, kBatch,
               "write one JSON object per input to FILE (JSON Lines) as each file ends; - "
               "for standard output"},
    OptionSpec{"", "--no-user-options", "", ValueKind::None, kWithConvert,
               "ignore the per-user options file (~/.config/kelchart/options)"},
    OptionSpec{"-j", "--jobs", "N", ValueKind::Number, kBatch,
               "convert N files at once (default: the processors available)"},
    OptionSpec{"", "--files-from", "FILE", ValueKind::File, kBatch,
               "also take the paths listed in FILE, one a line (- for standard input)"},
    OptionSpec{"-0", "", "", ValueKind::None, kBatch,
               "the listed paths are separated by NUL bytes"},
    OptionSpec{"-q", "--quiet", "", ValueKind::None, kBatch,
               "no progress line and no summary (failures and warnings are still shown)"},
    OptionSpec{"", "--verbose", "", ValueKind::None, kBatch,
               "print the summary also when standard error is not a terminal"},
    OptionSpec{"-h", "--help", "", ValueKind::None, 0, "print this help and exit"},
    OptionSpec{"-V", "--version", "", ValueKind::None, 0, "print the version and exit"},
};

constexpr std::array kCommands = {
    CommandSpec{Command::Convert, "", "PATH...", ValueKind::Chart, kWithConvert,
                "convert each chart file, and every *.kel file of each folder, to NAME.txt "
                "(and NAME.xml when data are wanted and the chart has series)"},
    CommandSpec{Command::Check, "check", "PATH...", ValueKind::Chart, kWithCheck,
                "load each file, write nothing, print warnings and failures"},
    CommandSpec{Command::ToText, "to-text", "IN [OUT]", ValueKind::File, kWithStreams,
                "a chart file in either form to its text form; OUT defaults to standard "
                "output, IN may be - for standard input"},
    CommandSpec{Command::ToBinary, "to-binary", "IN [OUT]", ValueKind::File, kWithStreams,
                "a chart file in either form to its binary form; OUT defaults to standard "
                "output, which must not be a terminal"},
};

}  // namespace

std::span<const OptionSpec> OptionSpecs() {
  return kOptions;
}

std::span<const CommandSpec> CommandSpecs() {
  return kCommands;
}

const OptionSpec* OptionNamed(std::string_view name) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionSpec& o) {
    return !name.empty() && (o.shortName == name || o.longName == name);
  });
  return found == kOptions.end() ? nullptr : &*found;
}

const CommandSpec* CommandNamed(std::string_view word) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(), [word](const CommandSpec& c) {
    return !word.empty() && c.name == word;
  });
  return found == kCommands.end() ? nullptr : &*found;
}

const CommandSpec& SpecOf(Command command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [command](const CommandSpec& c) { return c.command == command; });
}

}  // namespace kel
