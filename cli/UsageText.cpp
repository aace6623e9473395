/*
 * Builds the --help text from the command and option tables: one entry per command, the help and
 * version line, one entry per option, then the exit status. PutEntry puts each help sentence at
 * column 32 and wraps it by words before column 80.
 */
#include "cli/UsageText.h"

#include <sstream>

namespace kel {
namespace {

constexpr size_t kHelpColumn = 32;
constexpr size_t kLineWidth = 80;

// `help` wrapped into the help column, after `left` (which is put on a line
// of its own when it reaches into the column).
void PutEntry(std::ostream& out, const std::string& left, std::string_view help) {
  out << left;
  size_t column = left.size();
  // A left part of 32 characters or more leaves no room for a space before the column, so the help
  // starts on the next line; one of 31 characters gets a single space.
  if (column + 1 > kHelpColumn) {
    out << '\n';
    column = 0;
  }
  bool lineStart = true;
  std::istringstream words{std::string(help)};
  for (std::string word; words >> word;) {
    // A word that would pass column 80 starts a new line, but the first word of a line is always
    // put, however long, so no line stays empty.
    if (!lineStart && column + 1 + word.size() > kLineWidth) {
      out << '\n';
      column = 0;
      lineStart = true;
    }
    if (lineStart) {
      // Pads from the current column to 32: after a 20-character left part, 12 spaces; after a
      // break, 32.
      out << std::string(kHelpColumn - column, ' ');
      column = kHelpColumn;
    } else {
      out << ' ';
      ++column;
    }
    out << word;
    column += word.size();
    lineStart = false;
  }
  out << '\n';
}

bool TakesOptions(const CommandRow& command) {
  for (const OptionRow& option : OptionRows())
    if (option.commands & command.mask) return true;
  return false;
}

// The options of a command other than a conversion, listed after its help.
std::string OptionList(const CommandRow& command) {
  std::string list;
  for (const OptionRow& option : OptionRows()) {
    if (!(option.commands & command.mask)) continue;
    // Each option is named by its short name when it has one, else by its long name, e.g. "-j,
    // --no-data".
    list += (list.empty() ? "" : ", ") +
            std::string(option.shortName.empty() ? option.longName : option.shortName);
  }
  return list;
}

}  // namespace

std::string OptionSynopsis(const OptionRow& option) {
  // Without a short name four spaces take its place, as wide as "-j, ", so long names line up: "
  // --no-data" under "-j, --jobs N".
  std::string synopsis(option.shortName.empty() ? "    " : option.shortName);
  if (!option.shortName.empty() && !option.longName.empty()) synopsis += ", ";
  synopsis += option.longName;
  if (!option.valueName.empty()) synopsis += " " + std::string(option.valueName);
  return synopsis;
}

std::string UsageText() {
  std::ostringstream out;
  out << "Usage:\n";
  for (const CommandRow& command : CommandRows()) {
    std::string left = "  kelconv ";
    if (!command.name.empty()) left += std::string(command.name) + " ";
    // "[OPTIONS]" is shown only for a command that at least one option row goes with.
    if (TakesOptions(command)) left += "[OPTIONS] ";
    left += command.arguments;
    std::string help(command.help);
    // Every command but Convert that takes options names them after its help.
    if (command.command != Command::Convert && TakesOptions(command))
      help += "; options: " + OptionList(command);
    PutEntry(out, left, help);
  }
  out << "  kelconv -h | --help | -V | --version\n\nOptions:\n";
  for (const OptionRow& option : OptionRows())
    PutEntry(out, "  " + OptionSynopsis(option), option.help);
  out << "\n"
         "Exit status: 0 when everything converted, 1 when any input failed, 2 for a\n"
         "usage error (check: 1 also when there was any warning). Each failure is one\n"
         "line PATH: MESSAGE, each dropped entry one line PATH: warning: MESSAGE, in\n"
         "the order of the inputs.\n";
  return out.str();
}

}  // namespace kel
