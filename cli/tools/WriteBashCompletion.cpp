// Prints kelconv's bash completion; the build writes it into the file the
// install target puts in the completion folder.
#include <iostream>

#include "cli/BashCompletion.h"

int main() {
  std::cout << kel::BashCompletionScript();
  return std::cout.flush() ? 0 : 1;
}
