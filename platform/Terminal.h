// What the program's standard streams are connected to.
#pragma once

namespace kel {

// Whether standard error is a terminal, where a progress line and a summary
// belong.
bool StandardErrorIsTerminal();
// Whether standard output is a terminal, which binary bytes would garble.
bool StandardOutputIsTerminal();
// Whether the terminal understands escape sequences: not when TERM is
// "dumb", unset or empty (an editor's shell buffer, a plain serial line).
bool TerminalTakesEscapes();

}  // namespace kel
