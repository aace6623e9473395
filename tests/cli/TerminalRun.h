// Running kelconv with its standard streams on a terminal.
#pragma once

#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace kel::test {

struct TerminalRun {
  int status = -1;       // the exit status; -1 when the program did not exit
  std::string received;  // what the terminal received
};

// Runs kelconv with standard input, output and error on a terminal whose
// TERM is `term`.
inline TerminalRun KelconvOnTerminal(const std::vector<std::string>& arguments,
                                     const char* term = "xterm") {
  int terminal = -1;
  const pid_t child = ::forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child == 0) {
    std::vector<char*> argv{const_cast<char*>(KEL_CLI_PATH)};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::setenv("TERM", term, 1);
    ::execv(KEL_CLI_PATH, argv.data());
    ::_exit(127);
  }
  TerminalRun run;
  char buffer[4096];
  for (ssize_t n; (n = ::read(terminal, buffer, sizeof buffer)) > 0;)
    run.received.append(buffer, n);
  ::close(terminal);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace kel::test
