#include "cli/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

namespace kel {
namespace {

// What the arguments gave for each option of the table, by its Name().
struct GivenOptions {
  std::map<std::string_view, int64_t> counts;                   // flags
  std::map<std::string_view, std::vector<std::string>> values;  // options with a value

  bool Has(std::string_view name) const {
    const auto count = counts.find(name);
    const auto value = values.find(name);
    return (count != counts.end() && count->second > 0) ||
           (value != values.end() && !value->second.empty());
  }
  // The value of an option given at most once, or none.
  std::optional<std::string> Value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end() || found->second.empty()) return {};
    return found->second.front();
  }
};

std::string CliNames(const OptionRow& option) {
  std::string names(option.shortName);
  if (!names.empty() && !option.longName.empty()) names += ",";
  return names + std::string(option.longName);
}

// An empty value ("--export=" or "-o ''") would otherwise be taken as no
// value at all, and the next argument in its place.
void RefuseEmptyValues(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    if (argument == "--") return;
    if (argument.starts_with("--") && argument.ends_with("=")) {
      const OptionRow* option =
          OptionNamed(std::string_view(argument).substr(0, argument.size() - 1));
      if (option && !option->valueName.empty())
        throw UsageError(std::string(option->Name()) + " needs a value, not an empty one");
    }
  }
}

// The first argument CLI11 could not place: an option nobody declared. CLI11
// hands back the "--" that ends the options too; it has done its work.
void RefuseExtras(const CLI::App& app) {
  for (const std::string& extra : app.remaining()) {
    if (extra == "--") continue;
    throw UsageError(extra.size() > 1 && extra[0] == '-' ? "unknown option " + extra
                                                         : "unexpected argument " + extra);
  }
}

// Parses the options of the table and the plain arguments.
GivenOptions ParseOptions(const std::vector<std::string>& arguments,
                          std::vector<std::string>& plain) {
  RefuseEmptyValues(arguments);
  GivenOptions given;
  CLI::App app("kelconv");
  app.set_help_flag();  // the usage text is our own
  app.allow_extras();
  for (const OptionRow& option : OptionRows()) {
    if (option.valueName.empty()) {
      app.add_flag(CliNames(option), given.counts[option.Name()]);
    } else {
      app.add_option(CliNames(option), given.values[option.Name()])
          ->expected(1)
          ->allow_extra_args(false)
          ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
  }
  app.add_option("ARGUMENTS", plain);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::ParseError& error) {
    // An option without its value gets here.
    throw UsageError(error.what());
  }
  RefuseExtras(app);
  for (const auto& [name, values] : given.values) {
    if (values.size() > 1) throw UsageError(std::string(name) + " given more than once");
    if (!values.empty() && values.front().empty())
      throw UsageError(std::string(name) + " needs a value, not an empty one");
  }
  return given;
}

// The formats of a comma-separated list, each once.
std::vector<TExportFormat> ExportFormatList(const std::string& list) {
  std::vector<TExportFormat> formats;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    const std::string name = list.substr(start, comma - start);
    const std::optional<TExportFormatInfo> info = ExportFormatNamed(name);
    if (!info)
      throw UsageError("unknown export format '" + name +
                       "' (use xml, text, html, json, xls, csv, xlsx)");
    if (std::find(formats.begin(), formats.end(), info->Format) == formats.end())
      formats.push_back(info->Format);
    if (comma == std::string::npos) return formats;
    start = comma + 1;
  }
}

// The formats of the --preview list, each once.
std::vector<render::PictureFormat> PreviewFormatList(const std::string& list) {
  std::vector<render::PictureFormat> formats;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    const std::string name = list.substr(start, comma - start);
    const std::optional<render::PictureFormat> format = render::PictureFormatNamed(name);
    if (!format) throw UsageError("unknown preview format '" + name + "' (use svg, png)");
    if (std::find(formats.begin(), formats.end(), *format) == formats.end())
      formats.push_back(*format);
    if (comma == std::string::npos) return formats;
    start = comma + 1;
  }
}

// The WxH of --preview-size: two whole numbers from 1 to the largest side.
render::PictureSize ParsePictureSize(const std::string& text) {
  auto side = [](std::string_view part, int& value) {
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    return error == std::errc() && end == part.data() + part.size() && value >= 1 &&
           value <= render::kMaxPictureSide;
  };
  render::PictureSize size;
  const size_t x = text.find_first_of("xX");
  const std::string_view whole(text);
  if (x == std::string::npos || !side(whole.substr(0, x), size.width) ||
      !side(whole.substr(x + 1), size.height))
    throw UsageError("--preview-size needs WIDTHxHEIGHT, each from 1 to " +
                     std::to_string(render::kMaxPictureSide) + ", not '" + text + "'");
  return size;
}

// The picture format named by the extension of OUT.
render::PictureFormat PictureFormatOf(const std::string& out) {
  const size_t dot = out.rfind('.');
  const std::optional<render::PictureFormat> format =
      dot == std::string::npos ? std::nullopt : render::PictureFormatNamed(out.substr(dot + 1));
  if (!format) throw UsageError("the picture format of '" + out + "' is unknown (use .svg, .png)");
  return *format;
}

// The N of -j N: a whole number of at least 1.
unsigned ParseJobs(const std::string& text) {
  unsigned jobs = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs == 0)
    throw UsageError("-j needs a whole number of at least 1, not '" + text + "'");
  return jobs;
}

// Refuses an option the command does not take.
void RefuseForeignOptions(const GivenOptions& given, const CommandRow& command) {
  for (const OptionRow& option : OptionRows()) {
    if (option.commands == 0 || (option.commands & command.mask) || !given.Has(option.Name()))
      continue;
    throw UsageError(
        std::string(option.Name()) + " does not go with " +
        (command.name.empty() ? std::string("a conversion") : std::string(command.name)));
  }
}

// A command word among the plain arguments before "--" is taken for a
// misplaced command, which must come first. `arguments` are those after the
// command, `plain` what the parser left of them, in order: everything after
// a "--" is plain, and at the end.
void RefuseMisplacedCommands(const std::vector<std::string>& arguments,
                             const std::vector<std::string>& plain) {
  const auto dashes = std::find(arguments.begin(), arguments.end(), "--");
  const auto afterDashes =
      static_cast<size_t>(arguments.end() - dashes) - (dashes != arguments.end());
  for (size_t i = 0; i + afterDashes < plain.size(); ++i) {
    if (CommandNamed(plain[i])) throw UsageError("the command " + plain[i] + " must come first");
  }
}

void ReadBatchOptions(const GivenOptions& given, CommandLine& line) {
  if (const auto jobs = given.Value("--jobs")) line.jobs = ParseJobs(*jobs);
  line.filesFrom = given.Value("--files-from").value_or("");
  if (given.Has("-0") && line.filesFrom.empty()) throw UsageError("-0 needs --files-from");
  line.listSeparator = given.Has("-0") ? '\0' : '\n';
  line.recursive = given.Has("--recursive");
  line.reportFile = given.Value("--report").value_or("");
  if (given.Has("--quiet") && given.Has("--verbose"))
    throw UsageError("--quiet and --verbose do not go together");
  line.chatter = given.Has("--quiet")     ? Chatter::Quiet
                 : given.Has("--verbose") ? Chatter::Verbose
                                          : Chatter::Normal;
  if (line.paths.empty() && line.filesFrom.empty()) throw UsageError("no input given");
  if (line.filesFrom == "-" &&
      std::find(line.paths.begin(), line.paths.end(), "-") != line.paths.end())
    throw UsageError("standard input cannot be both the path list and an input");
}

void ReadConversionOptions(const GivenOptions& given, CommandLine& line) {
  const bool noData = given.Has("--no-data");
  line.conversion.includeData = !noData;
  if (const auto exports = given.Value("--export")) {
    if (noData) throw UsageError("--export writes data; it cannot go with --no-data");
    line.conversion.exports = ExportFormatList(*exports);
  }
  line.conversion.strict = given.Has("--strict");
  if (const auto previews = given.Value("--preview"))
    line.conversion.previews = PreviewFormatList(*previews);
  if (const auto size = given.Value("--preview-size")) {
    if (line.conversion.previews.empty()) throw UsageError("--preview-size needs --preview");
    line.conversion.previewSize = ParsePictureSize(*size);
  }
  line.outputDir = given.Value("--output-dir").value_or("");
  line.userOptions = !given.Has("--no-user-options");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  if (arguments.empty()) throw UsageError("no input given");
  const CommandRow* named = CommandNamed(arguments.front());
  const CommandRow& command = named ? *named : CommandRowOf(Command::Convert);
  CommandLine line;
  const std::vector<std::string> rest(arguments.begin() + (named ? 1 : 0), arguments.end());
  const GivenOptions given = ParseOptions(rest, line.paths);
  RefuseMisplacedCommands(rest, line.paths);

  const bool help = given.Has("--help");
  if (help || given.Has("--version")) {
    if (arguments.size() > 1)
      throw UsageError(std::string(help ? "--help" : "--version") + " takes no other argument");
    line.command = help ? Command::Help : Command::Version;
    return line;
  }
  RefuseForeignOptions(given, command);
  line.command = command.command;
  switch (command.command) {
    case Command::ToText:
    case Command::ToBinary:
      if (line.paths.empty() || line.paths.size() > 2)
        throw UsageError(std::string(command.name) + " needs IN and at most one OUT");
      break;
    case Command::Preview:
      if (line.paths.empty() || line.paths.size() > 2)
        throw UsageError("preview needs IN and at most one OUT");
      if (line.paths.size() == 2 && line.paths[1] != "-")
        line.previewFormat = PictureFormatOf(line.paths[1]);
      if (const auto size = given.Value("--preview-size"))
        line.conversion.previewSize = ParsePictureSize(*size);
      line.userOptions = !given.Has("--no-user-options");
      break;
    case Command::Convert:
      ReadConversionOptions(given, line);
      ReadBatchOptions(given, line);
      break;
    default:
      ReadBatchOptions(given, line);
      break;
  }
  return line;
}

}  // namespace kel
