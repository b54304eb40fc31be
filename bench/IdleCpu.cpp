// How much of a core a program takes while it waits for a key: each runs on a pseudo-
// terminal for a while (10 s unless the first argument says otherwise), and the user plus
// system time it used meanwhile is read from /proc.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "PtySession.h"

namespace {

using tarmelon::e2e::PtyOptions;
using tarmelon::e2e::PtySession;
using namespace std::chrono_literals;

// utime + stime in clock ticks, fields 14 and 15 of /proc/<pid>/stat.
long CpuTicks(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(f, line);
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// `motionHz` motion reports a second (0: none); `keys` typed once the first screen is up.
void Measure(const char* what, PtyOptions o, double seconds, int motionHz, const char* keys = "") {
  PtySession s(std::move(o));
  // Let it draw its first screen before measuring.
  if (!s.WaitFor([&] { return s.Screen().AltScreen() && !s.Screen().Text(1).empty(); }, 10s)) {
    std::printf("%-40s did not start\n", what);
    return;
  }
  if (*keys != '\0') {
    s.Type(keys);
    s.WaitFor([] { return false; }, 500ms);
  }
  const long before = CpuTicks(s.Pid());
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int column = 1;
  while (std::chrono::steady_clock::now() < end) {
    // Reading its output keeps the terminal from filling between motion reports.
    s.WaitFor([] { return false; },
              std::chrono::milliseconds(1000 / (motionHz > 0 ? motionHz : 20)));
    if (motionHz > 0) s.MouseSgr(3, 1 + (column++ % 80), 12, true, true);
  }
  const long used = CpuTicks(s.Pid()) - before;
  const double percent =
      100.0 * static_cast<double>(used) / static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  std::printf("%-40s %6.2f %% of a core over %.0f s\n", what, percent, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  PtyOptions fixture;
  fixture.program = TARMELON_FIXTURE;
  Measure("fixture, key and mouse polling", fixture, seconds, 0);
  Measure("fixture, polling, pointer moving 20/s", fixture, seconds, 20);
  fixture.arguments = {"--idle"};
  Measure("fixture, waiting for a key", fixture, seconds, 0);
#ifdef TARMELON_PROGRAM
  PtyOptions program;
  program.program = TARMELON_PROGRAM;
  Measure("tarmelon, About box", program, seconds, 0);
  Measure("tarmelon, About box, pointer moving 20/s", program, seconds, 20);
  Measure("tarmelon, menu bar", program, seconds, 0, "k");
  Measure("tarmelon, menu bar, pointer moving 50/s", program, seconds, 50, "k");
  Measure("tarmelon, pull-down, pointer moving 50/s", program, seconds, 50, "k\r");
#endif
  return 0;
}
