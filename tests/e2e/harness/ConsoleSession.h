// A program under test on a virtual terminal of the Linux console as its controlling
// terminal, with TERM=linux: what it drew read back from the kernel's copy of the screen,
// every wait on a condition with a timeout.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VirtualConsole.h"

namespace tarmelon::e2e {

using namespace std::chrono_literals;

class ConsoleSession {
 public:
  // Starts `program` with `environment` over the tests' own (a UTF-8 locale unless it says
  // otherwise).
  ConsoleSession(VirtualConsole& console, const std::string& program,
                 const std::vector<std::pair<std::string, std::string>>& environment);
  ~ConsoleSession();
  ConsoleSession(const ConsoleSession&) = delete;
  ConsoleSession& operator=(const ConsoleSession&) = delete;

  VirtualConsole& Screen() { return console_; }

  // Reads the screen until `done` holds or the time is up; false on time-out.
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s);
  bool WaitForText(int row, std::string_view utf8, std::chrono::milliseconds timeout = 5s);
  // The wait status once the program has ended, the screen read after it.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = 5s);

  bool Type(std::string_view bytes) { return console_.Type(bytes); }
  void Signal(int sig);

 private:
  VirtualConsole& console_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int status_ = 0;
};

}  // namespace tarmelon::e2e
