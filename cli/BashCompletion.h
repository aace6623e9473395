// The bash completion of kelconv, made from the command and option tables:
// installed as share/bash-completion/completions/kelconv.
#pragma once

#include <string>

namespace kel {

// The script: a function _kelconv and its `complete` line.
std::string BashCompletionScript();

}  // namespace kel
