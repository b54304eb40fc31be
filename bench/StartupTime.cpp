// How soon the desktop stands after start with no pacing, and how much memory it keeps:
// the program runs on a pseudo-terminal; the peak resident size is read from /proc.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "PeakResident.h"
#include "PtySession.h"

namespace {

using tarmelon::bench::PeakResidentKb;
using tarmelon::e2e::PtyOptions;
using tarmelon::e2e::PtySession;
using namespace std::chrono_literals;

// The desktop with no pacing.
PtyOptions Desktop() {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  return o;
}

// Complete: the title box drawn and the About box over it, waiting.
bool Complete(PtySession& s) {
  return s.WaitFor([&] { return s.Screen().Row(19).substr(33, 2) == "OK"; }, 10s);
}

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

// The first screen as a real tmux receives it under `term`: the program runs behind
// `script`, which logs every byte it writes, in a detached session of its own.
std::optional<std::size_t> FirstScreenInTmux(const char* term) {
  const std::string name = "tarmelon-bench-" + std::to_string(getpid());
  const std::string log = (std::filesystem::temp_directory_path() / (name + ".log")).string();
  const std::string tmux = "tmux -L " + name + " -f /dev/null ";
  const std::string program =
      std::string("env TERM=") + term + " TARMELON_DELAY_SCALE=0 " + TARMELON_PROGRAM;
  if (std::system((tmux + "new-session -d -s b -x 80 -y 25 \"script -f -q -O " + log + " -c '" +
                   program + "'\"")
                      .c_str()) != 0) {
    return std::nullopt;
  }
  std::optional<std::size_t> bytes;
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < end &&
         Output(tmux + "capture-pane -p -t b").find(" OK ") == std::string::npos) {
    std::this_thread::sleep_for(10ms);
  }
  // Then until nothing more comes for 300 ms.
  std::error_code error;
  for (std::uintmax_t size = 0, last = 1; std::chrono::steady_clock::now() < end && size != last;) {
    last = size;
    std::this_thread::sleep_for(300ms);
    size = std::filesystem::file_size(log, error);
  }
  std::ifstream in(log, std::ios::binary);
  const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The log's first line is script's own.
  if (const std::size_t header = logged.find('\n'); header != std::string::npos) {
    bytes = logged.size() - header - 1;
  }
  std::system((tmux + "kill-server").c_str());
  std::filesystem::remove(log, error);
  return bytes;
}

}  // namespace

int main() {
  double worstMs = 0;
  long worstKb = 0;
  for (int run = 0; run < 10; ++run) {
    const auto start = std::chrono::steady_clock::now();
    PtySession s(Desktop());
    if (!Complete(s)) {
      std::printf("the desktop did not come up\n");
      return 1;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Walk a pull-down and close it, so the menu's own snapshot is taken too.
    s.Type("k\r\x1b[B\x1b[B\x1b");
    s.WaitForQuiet(300ms);
    const long kb = PeakResidentKb(s.Pid());
    worstMs = std::max(worstMs, ms);
    worstKb = std::max(worstKb, kb);
    s.Signal(SIGTERM);
    s.WaitForExit();
  }
  std::printf("desktop complete after start: at most %.1f ms over 10 runs\n", worstMs);
  std::printf("peak resident memory: at most %ld KB over 10 runs\n", worstKb);
  // What the first screen costs to send, under descriptions with and without rep and ech,
  // on an emulator that repeats and on one that ignores repeats.
  for (const bool repeats : {true, false}) {
    for (const char* term : {"xterm-256color", "tmux-256color", "linux"}) {
      PtyOptions o = Desktop();
      o.term = term;
      o.terminalRepeats = repeats;
      PtySession s(o);
      if (!Complete(s)) continue;
      s.WaitForQuiet(300ms);  // nothing more comes
      std::printf("first screen on %s, %s: %zu bytes\n", term,
                  repeats ? "repeating" : "ignoring repeats", s.Screen().Received().size());
      s.Signal(SIGTERM);
      s.WaitForExit();
    }
  }
  std::printf("tmux %s", Output("tmux -V").substr(5).c_str());
  for (const char* term : {"tmux-256color", "xterm-256color"}) {
    if (const auto bytes = FirstScreenInTmux(term)) {
      std::printf("first screen inside tmux with TERM=%s: %zu bytes\n", term, *bytes);
    } else {
      std::printf("first screen inside tmux with TERM=%s: tmux did not start\n", term);
    }
  }
  return 0;
}
