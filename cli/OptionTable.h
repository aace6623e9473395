// The commands and options of kelconv, declared once: the parser, the usage
// text and the shell completion are all made from these tables, so that
// none of them can know an option the others do not.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kel {

enum class Command { Help, Version, ToText, ToBinary, Convert, Check, Preview };

// The commands an option goes with, as bits.
enum CommandMask : unsigned {
  kWithConvert = 1u << 0,
  kWithCheck = 1u << 1,
  kWithStreams = 1u << 2,  // to-text and to-binary
  kWithPreview = 1u << 3,
  kWithAny = kWithConvert | kWithCheck | kWithStreams | kWithPreview,
};

// What an option's value, or a command's argument, is: the completion offers
// candidates of that kind.
enum class ValueKind {
  None,
  Number,
  File,
  Folder,
  Chart,     // a chart file or a folder
  WordList,  // a comma-separated list of the row's words
};

// The words a WordList value is made of.
using WordsFunction = std::vector<std::string_view> (*)();

struct OptionRow {
  std::string_view shortName;  // "-j", or empty
  std::string_view longName;   // "--jobs", or empty
  std::string_view valueName;  // "N"; empty for a flag
  ValueKind value;
  unsigned commands;              // CommandMask bits
  std::string_view help;          // one sentence, wrapped by the usage text
  WordsFunction words = nullptr;  // the words of a WordList

  // The name used in messages: the long name when there is one.
  std::string_view Name() const { return longName.empty() ? shortName : longName; }
};

struct CommandRow {
  Command command;
  std::string_view name;       // the word that starts the command line; empty for a conversion
  std::string_view arguments;  // "IN [OUT]"
  ValueKind argument;          // what the arguments are
  unsigned mask;               // its CommandMask bit
  std::string_view help;
};

std::span<const OptionRow> OptionRows();
std::span<const CommandRow> CommandRows();

// The option named `name` ("-j" or "--jobs"), or none.
const OptionRow* OptionNamed(std::string_view name);
// The command started by the word `word`, or none.
const CommandRow* CommandNamed(std::string_view word);
const CommandRow& CommandRowOf(Command command);

}  // namespace kel
