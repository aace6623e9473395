// What the program's standard streams are connected to.
#pragma once

namespace kel {

// Whether standard error is a terminal, where a progress line belongs.
bool StandardErrorIsTerminal();

}  // namespace kel
