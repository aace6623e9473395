/*
 * Holds the fixed tables of kelconv's options and commands, in usage-text order, and the lookups
 * the parser and usage text use on them. Each row carries its names, value placeholder, value
 * kind, a mask of the commands it goes with and its help text; word-list options also carry a
 * function giving the words they accept. The tables are constexpr arrays, so the spans and
 * pointers handed out stay valid for the whole run. Name lookups treat an empty word as matching
 * nothing, since many rows leave one of their names empty.
 */
#include "cli/OptionTable.h"

#include <algorithm>
#include <array>

#include "render/ChartPicture.h"
#include "store/export/ChartExports.h"

namespace kel {
namespace {

// The mask for options that both batch commands, convert and check, accept.
constexpr unsigned kBatch = kWithConvert | kWithCheck;

// The accepted --export words come from the export registry, so they follow whatever ExportFormats
// lists.
std::vector<std::string_view> ExportFormatNames() {
  std::vector<std::string_view> names;
  for (const TExportFormatInfo& info : ExportFormats()) names.push_back(info.Name);
  return names;
}

// The order is svg, then png, matching the help text's list.
std::vector<std::string_view> PreviewFormatNames() {
  return {render::PictureExtension(render::PictureFormat::Svg),
          render::PictureExtension(render::PictureFormat::Png)};
}

// In the order the usage text lists them.
constexpr std::array kOptions = {
    OptionRow{"", "--no-data", "", ValueKind::None, kWithConvert,
              "no series values: no Data blocks, no value documents"},
    OptionRow{"", "--export", "FORMATS", ValueKind::WordList, kWithConvert,
              "the documents of the values instead of NAME.xml, a comma-separated list of "
              "xml, text, html, json, xls, csv, xlsx (NAME.xml, .tsv, .html, .json, .xls, "
              ".csv, .xlsx)",
              ExportFormatNames},
    OptionRow{"", "--preview", "FORMATS", ValueKind::WordList, kWithConvert,
              "pictures of each chart beside its other outputs, whether or not data are "
              "wanted: a comma-separated list of svg, png (NAME.svg, NAME.png)",
              PreviewFormatNames},
    OptionRow{"", "--preview-size", "WxH", ValueKind::None, kWithConvert | kWithPreview,
              "the pictures' size in pixels instead of the chart's own Width and Height"},
    OptionRow{"-o", "--output-dir", "DIR", ValueKind::Folder, kWithConvert,
              "write the outputs under DIR (made when missing) instead of beside their "
              "inputs; with -r below each folder argument the folder structure is kept"},
    OptionRow{"-r", "--recursive", "", ValueKind::None, kBatch,
              "walk the subfolders of each folder too, in sorted order; no link to a folder "
              "is followed and hidden entries are skipped"},
    OptionRow{"", "--strict", "", ValueKind::None, kWithConvert,
              "a warning (something the reader had to drop) fails the file; nothing of it "
              "is written"},
    OptionRow{"", "--report", "FILE", ValueKind::File, kBatch,
              "write one JSON object per input to FILE (JSON Lines) as each file ends; - "
              "for standard output"},
    OptionRow{"", "--no-user-options", "", ValueKind::None, kWithConvert | kWithPreview,
              "ignore the per-user options file (~/.config/kelchart/options)"},
    OptionRow{"-j", "--jobs", "N", ValueKind::Number, kBatch,
              "convert N files at once (default: the processors available)"},
    OptionRow{"", "--files-from", "FILE", ValueKind::File, kBatch,
              "also take the paths listed in FILE, one a line (- for standard input)"},
    OptionRow{"-0", "", "", ValueKind::None, kBatch, "the listed paths are separated by NUL bytes"},
    OptionRow{"-q", "--quiet", "", ValueKind::None, kBatch,
              "no progress line and no summary (failures and warnings are still shown)"},
    OptionRow{"", "--verbose", "", ValueKind::None, kBatch,
              "print the summary also when standard error is not a terminal"},
    OptionRow{"-h", "--help", "", ValueKind::None, 0, "print this help and exit"},
    OptionRow{"-V", "--version", "", ValueKind::None, 0, "print the version and exit"},
};

// Convert's name is empty, so CommandNamed never finds it; it is reached some other way than by a
// command word.
constexpr std::array kCommands = {
    CommandRow{Command::Convert, "", "PATH...", ValueKind::Chart, kWithConvert,
               "convert each chart file, and every *.kel file of each folder, to NAME.txt "
               "(and NAME.xml when data are wanted and the chart has series)"},
    CommandRow{Command::Check, "check", "PATH...", ValueKind::Chart, kWithCheck,
               "load each file, write nothing, print warnings and failures"},
    CommandRow{Command::ToText, "to-text", "IN [OUT]", ValueKind::File, kWithStreams,
               "a chart file in either form to its text form; OUT defaults to standard "
               "output, IN may be - for standard input"},
    CommandRow{Command::ToBinary, "to-binary", "IN [OUT]", ValueKind::File, kWithStreams,
               "a chart file in either form to its binary form; OUT defaults to standard "
               "output, which must not be a terminal"},
    CommandRow{Command::Preview, "preview", "IN [OUT]", ValueKind::File, kWithPreview,
               "one picture of the chart, its format from OUT's extension (.svg, .png); "
               "without OUT a PNG on standard output, which must not be a terminal"},
};

}  // namespace

// A view over the static table, valid for the program's whole run.
std::span<const OptionRow> OptionRows() {
  return kOptions;
}

std::span<const CommandRow> CommandRows() {
  return kCommands;
}

// Without the empty check, looking up "" would return --no-data, whose short name is "", or -0,
// whose long name is "".
const OptionRow* OptionNamed(std::string_view name) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(), [name](const OptionRow& o) {
    return !name.empty() && (o.shortName == name || o.longName == name);
  });
  // Returns a pointer into the static table, or nullptr for an unknown name.
  return found == kOptions.end() ? nullptr : &*found;
}

// An empty word matches no row, so it never yields Convert.
const CommandRow* CommandNamed(std::string_view word) {
  const auto found = std::find_if(kCommands.begin(), kCommands.end(), [word](const CommandRow& c) {
    return !word.empty() && c.name == word;
  });
  return found == kCommands.end() ? nullptr : &*found;
}

// Only commands that have a row may be passed; Help and Version have none, and the search would
// then dereference the end of the table.
const CommandRow& CommandRowOf(Command command) {
  return *std::find_if(kCommands.begin(), kCommands.end(),
                       [command](const CommandRow& c) { return c.command == command; });
}

}  // namespace kel
