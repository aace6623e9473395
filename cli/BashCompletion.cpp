/*
 * Builds the bash completion script for kelconv as text, from the option and command tables.
 * BashCompletionScript writes a `case` on the previous word that completes the value of each
 * option taking one, through ValueCompletion by the option's value kind. A second `case` on the
 * command word completes options, filtered by that command's mask in OptionWords, or else the
 * command's argument. A final fallback handles a line with no known command word: it completes as
 * a conversion and, at the first word, also offers the command names.
 */
#include "cli/BashCompletion.h"

#include "cli/OptionTable.h"

namespace kel {
namespace {

// The option names a command takes, for the completion of a word
// starting with '-'.
std::string OptionWords(unsigned mask) {
  std::string words;
  for (const OptionRow& option : OptionRows()) {
    // An option with no command bits goes with every command; any other option goes only where its
    // bits meet the mask.
    if (option.commands != 0 && !(option.commands & mask)) continue;
    for (const std::string_view name : {option.shortName, option.longName})
      if (!name.empty()) words += (words.empty() ? "" : " ") + std::string(name);
  }
  return words;
}

// The candidates of a value or argument of `kind`, completing $cur.
std::string ValueCompletion(ValueKind kind, WordsFunction words = nullptr) {
  switch (kind) {
    case ValueKind::Folder:
      return "COMPREPLY=($(compgen -d -- \"$cur\"))";
    case ValueKind::File:
      return "COMPREPLY=($(compgen -f -- \"$cur\"))";
    case ValueKind::Chart:
      // Offers folders plus files ending in .kel in any letter case; `-X '!pattern'` drops every
      // name that does not match the pattern.
      return "COMPREPLY=($(compgen -d -- \"$cur\") $(compgen -f -X '!*.[kK][eE][lL]' -- "
             "\"$cur\"))";
    case ValueKind::WordList: {
      std::string list;
      for (const std::string_view word : words())
        list += (list.empty() ? "" : " ") + std::string(word);
      // Each word after the last comma of the value.
      return "local done=; [[ $cur == *,* ]] && done=${cur%,*},\n"
             "            COMPREPLY=($(compgen -W \"" +
             list + "\" -P \"$done\" -- \"${cur##*,}\"))";
    }
    case ValueKind::Number:
    // Number and None values have nothing to offer, so they fall through to an empty reply.
    case ValueKind::None:
      break;
  }
  return "COMPREPLY=()";
}

}  // namespace

std::string BashCompletionScript() {
  std::string script =
      "# bash completion for kelconv, made from its option table\n"
      "_kelconv()\n"
      "{\n"
      "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}\n"
      "    # --option=value: bash splits the word at the '='.\n"
      "    [[ $prev == = ]] && prev=${COMP_WORDS[COMP_CWORD-2]}\n"
      "    [[ $cur == = ]] && { prev=${COMP_WORDS[COMP_CWORD-1]}; cur=; }\n"
      "    local command=\n"
      "    ((COMP_CWORD > 1)) && command=${COMP_WORDS[1]}\n"
      "    case $prev in\n";
  for (const OptionRow& option : OptionRows()) {
    if (option.valueName.empty()) continue;
    std::string names(option.shortName);
    // The short and long names become one case pattern, for example "-x|--xx)", so that either
    // spelling completes the same value.
    if (!names.empty() && !option.longName.empty()) names += "|";
    names += option.longName;
    script += "        " + names + ")\n            " + ValueCompletion(option.value, option.words) +
              "\n            return ;;\n";
  }
  script += "    esac\n    case $command in\n";
  std::string commandWords;
  for (const CommandRow& command : CommandRows()) {
    // A command without a name (the plain conversion) gets no branch of its own and is handled by
    // the fallback after the `esac`.
    if (command.name.empty()) continue;
    commandWords += (commandWords.empty() ? "" : " ") + std::string(command.name);
    script += "        " + std::string(command.name) +
              ")\n            if [[ $cur == -* ]]; then\n" +
              "                COMPREPLY=($(compgen -W \"" + OptionWords(command.mask) +
              "\" -- \"$cur\"))\n            else\n                " +
              ValueCompletion(command.argument) + "\n            fi\n            return ;;\n";
  }
  // The fallback runs when $command matched no branch, for example when the first word is an input
  // path rather than a command.
  const CommandRow& convert = CommandRowOf(Command::Convert);
  script +=
      "    esac\n"
      "    if [[ $cur == -* ]]; then\n"
      "        COMPREPLY=($(compgen -W \"" +
      OptionWords(convert.mask) +
      "\" -- \"$cur\"))\n"
      "        return\n"
      "    fi\n    " +
      ValueCompletion(convert.argument) +
      "\n"
      "    ((COMP_CWORD == 1)) && COMPREPLY+=($(compgen -W \"" +
      commandWords +
      "\" -- \"$cur\"))\n"
      "}\n"
      "complete -o filenames -F _kelconv kelconv\n";
  return script;
}

}  // namespace kel
