/*
 * Answers, through isatty and the TERM variable, whether standard error or output is a terminal
 * and whether it takes escape sequences.
 */
#include "platform/Terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace kel {

// isatty gives 1 for a terminal and 0 otherwise, so a failing call also counts as not a terminal.
bool StandardErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) == 1;
}

bool StandardOutputIsTerminal() {
  return ::isatty(STDOUT_FILENO) == 1;
}

bool TerminalTakesEscapes() {
  const char* term = std::getenv("TERM");
  return term != nullptr && *term != '\0' && std::string_view(term) != "dumb";
}

}  // namespace kel
