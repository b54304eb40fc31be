// How soon the desktop stands after start with no pacing, and how much memory it keeps:
// the program runs on a pseudo-terminal; the peak resident size is read from /proc.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>

#include "PeakResident.h"
#include "PtySession.h"

namespace {

using tarmelon::bench::PeakResidentKb;
using tarmelon::e2e::PtyOptions;
using tarmelon::e2e::PtySession;
using namespace std::chrono_literals;

}  // namespace

int main() {
  double worstMs = 0;
  long worstKb = 0;
  for (int run = 0; run < 10; ++run) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    const auto start = std::chrono::steady_clock::now();
    PtySession s(o);
    auto& vt = s.Screen();
    // Complete: the title box drawn and the About box over it, waiting.
    if (!s.WaitFor([&] { return vt.Row(19).substr(33, 2) == "OK"; }, 10s)) {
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
  // What the first screen costs to send, on terminals with and without rep and ech.
  for (const char* term : {"xterm-256color", "tmux-256color", "linux"}) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.term = term;
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    PtySession s(o);
    auto& vt = s.Screen();
    if (!s.WaitFor([&] { return vt.Row(19).substr(33, 2) == "OK"; }, 10s)) continue;
    s.WaitForQuiet(300ms);  // nothing more comes
    std::printf("first screen on %s: %zu bytes\n", term, vt.Received().size());
    s.Signal(SIGTERM);
    s.WaitForExit();
  }
  return 0;
}
