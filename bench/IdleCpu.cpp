// What a program costs while it waits for the user: each runs on a pseudo-terminal for a
// while (30 s unless the first argument says otherwise), and the user plus system time it
// used meanwhile, and how often its threads woke, are read from /proc.
#include <dirent.h>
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
using tarmelon::e2e::Shows;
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

// Every time one of its threads was put to sleep and woken again, voluntarily or not.
long Switches(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long sum = 0;
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return 0;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    std::ifstream f(tasks + "/" + e->d_name + "/status");
    std::string line;
    while (std::getline(f, line)) {
      if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
          line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
        sum += std::stol(line.substr(line.find(':') + 1));
      }
    }
  }
  closedir(dir);
  return sum;
}

struct Setup {
  const char* first = "";  // text of the first screen to wait for ("" for any)
  const char* keys = "";   // typed once it is up
  const char* shows = "";  // text on the screen once the keys have acted ("" for none)
  int motionHz = 0;        // pointer motion reports a second
};

void Measure(const char* what, PtyOptions o, double seconds, Setup setup) {
  PtySession s(std::move(o));
  // Let it draw its first screen before measuring.
  if (!s.WaitFor([&] { return s.Screen().AltScreen() && !s.Screen().Text(1).empty(); }, 10s)) {
    std::printf("%-44s did not start\n", what);
    return;
  }
  if (*setup.first != '\0' && !s.WaitFor([&] { return Shows(s.Screen(), setup.first); }, 20s)) {
    std::printf("%-44s did not show its first screen\n", what);
    return;
  }
  s.Type(setup.keys);
  if (*setup.shows != '\0' && !s.WaitFor([&] { return Shows(s.Screen(), setup.shows); }, 10s)) {
    std::printf("%-44s did not reach its screen\n", what);
    return;
  }
  s.WaitForQuiet(300ms);  // what the keys set going settles
  const long cpuBefore = CpuTicks(s.Pid());
  const long switchesBefore = Switches(s.Pid());
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int column = 1;
  while (std::chrono::steady_clock::now() < end) {
    // Reading its output keeps the terminal from filling between motion reports.
    s.WaitFor([] { return false; },
              std::chrono::milliseconds(1000 / (setup.motionHz > 0 ? setup.motionHz : 20)));
    if (setup.motionHz > 0) s.MouseSgr(3, 1 + (column++ % 80), 12, true, true);
  }
  const double cpu = 100.0 * static_cast<double>(CpuTicks(s.Pid()) - cpuBefore) /
                     static_cast<double>(sysconf(_SC_CLK_TCK)) / seconds;
  const double wakeups = static_cast<double>(Switches(s.Pid()) - switchesBefore) / seconds;
  std::printf("%-44s %6.2f %% of a core, %6.1f wake-ups a second, over %.0f s\n", what, cpu,
              wakeups, seconds);
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 30.0;
  PtyOptions fixture;
  fixture.program = TARMELON_FIXTURE;
  Measure("fixture, key and mouse polling", fixture, seconds, {});
  Measure("fixture, polling, pointer moving 20/s", fixture, seconds, {"", "", "", 20});
  fixture.arguments = {"--idle"};
  Measure("fixture, waiting for a key", fixture, seconds, {});
#ifdef TARMELON_PROGRAM
  PtyOptions program;
  program.program = TARMELON_PROGRAM;
  const char* about = "Acerca";
  Measure("tarmelon, About box", program, seconds, {about});
  Measure("tarmelon, About box, pointer moving 20/s", program, seconds, {about, "", "", 20});
  Measure("tarmelon, bar menu", program, seconds, {about, "k", "DIRECTORIO"});
  Measure("tarmelon, bar menu, pointer moving 50/s", program, seconds,
          {about, "k", "DIRECTORIO", 50});
  Measure("tarmelon, pull-down", program, seconds, {about, "k\r", "CREAR DIRECTORIO"});
  Measure("tarmelon, pull-down, pointer moving 50/s", program, seconds,
          {about, "k\r", "CREAR DIRECTORIO", 50});
  Measure("tarmelon, a dialog's field", program, seconds, {about, "k\r\r", "Cambiar a:"});
  Measure("tarmelon, the error box", program, seconds,
          {about, "k\r\r\\NO\\EXISTE\\AQUI\r", "MENSAJE DE ERROR"});
  Measure("tarmelon, time window, clock running", program, seconds,
          {about, "k\x1b[C\x1b[C\x1b[C\x1b[B\r", "Pulse [ENTER]"});
  // UTILERIAS, its second item.
  const char* saver = "k\x1b[C\x1b[C\x1b[C\x1b[C\x1b[B\x1b[B\r";
  const char* notice = "Protector De Monitor Activo";
  Measure("tarmelon, screen saver", program, seconds, {about, saver, notice});
  Measure("tarmelon, screen saver, pointer moving 20/s", program, seconds,
          {about, saver, notice, 20});
  program.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  Measure("tarmelon, screen saver, no delays", program, seconds, {about, saver, notice});
#endif
  return 0;
}
