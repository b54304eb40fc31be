// A program under test on a pseudo-terminal of its own, its output read by a real terminal
// emulator. Every wait is on a condition with a timeout, never a fixed sleep.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VtScreen.h"

namespace tarmelon::e2e {

using namespace std::chrono_literals;

struct PtyOptions {
  std::string program;
  std::vector<std::string> arguments;
  int columns = 80, rows = 25;
  std::string term = "xterm-256color";
  // The emulator answers the program's queries (the cursor's position), and repeats
  // characters (CSI n b); either can be switched off, as some terminals lack them.
  bool terminalAnswers = true;
  bool terminalRepeats = true;
  // How long the answers take to come back, as over a slow link.
  std::chrono::milliseconds answerDelay{0};
  // Set in the program's environment after the defaults: a UTF-8 locale, and no COLORTERM,
  // NO_COLOR, ESCDELAY or TARMELON_* from the environment of the tests.
  std::vector<std::pair<std::string, std::string>> environment;
  bool stdinIsTerminal = true;   // false: standard input is /dev/null
  std::string workingDirectory;  // empty: the tests' own
  // Runs the program as a job of its own under a minimal job-control parent, as a shell
  // would, so that a stop signal really stops it (an orphaned process group ignores it).
  bool asJob = false;
};

class PtySession {
 public:
  explicit PtySession(PtyOptions options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  VtScreen& Screen() { return screen_; }
  // The program's process (under `asJob`, not the parent that waits for it).
  pid_t Pid() const { return program_; }

  // Reads the program's output until `done` holds or the time is up; false on time-out.
  bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s);
  // Waits for `utf8` to appear in the row (1-based).
  bool WaitForText(int row, std::string_view utf8, std::chrono::milliseconds timeout = 5s);
  // Reads the program's output until none has come for `quiet`; false on time-out.
  bool WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout = 5s);
  // The wait status once the program has ended, its output read to the end.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout = 5s);
  // True once the program is stopped (SIGTSTP, SIGSTOP), or running again.
  bool WaitForStop(std::chrono::milliseconds timeout = 5s);
  bool WaitForRunning(std::chrono::milliseconds timeout = 5s);

  void Type(std::string_view bytes);
  // Mouse reports as a terminal sends them; `button` 0 left, 1 middle, 2 right.
  void MouseSgr(int button, int column, int row, bool press, bool motion = false);
  void MouseX10(int code, int column, int row);
  // A quick left click: press and release at the cell in one write, as SGR reports.
  void Click(int column, int row);
  void Resize(int columns, int rows);
  void Signal(int sig);
  // The terminal goes away: the emulator's end of it is closed.
  void HangUp();

 private:
  // Reads what is there within `timeoutMs`; false when the terminal has closed.
  bool Pump(int timeoutMs);
  char ProgramState() const;

  VtScreen screen_;
  pid_t pid_ = -1;
  pid_t program_ = -1;
  int master_ = -1;
  bool closed_ = false;
  // Sends the answers whose time has come; the time until the next one is due, or -1.
  int SendDueAnswers();

  bool answers_;
  std::chrono::milliseconds answerDelay_;
  std::deque<std::pair<std::chrono::steady_clock::time_point, std::string>> lateAnswers_;
  bool exited_ = false;
  int status_ = 0;
  std::chrono::steady_clock::time_point lastOutput_;
};

}  // namespace tarmelon::e2e
