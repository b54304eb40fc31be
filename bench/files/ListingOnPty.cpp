// What the user sees: the program on a pseudo-terminal lists `C:\*.*` of a folder, and the
// time from the Enter after the pattern to the first page on the terminal is taken,
// with the program's peak resident memory (read from /proc) once the page stands.
//   listing_pty <folder> [runs]
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PeakResident.h"
#include "PtySession.h"

namespace {

using tarmelon::bench::PeakResidentKb;
using tarmelon::e2e::PtyOptions;
using tarmelon::e2e::PtySession;
using tarmelon::e2e::Shows;
using namespace std::chrono_literals;

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: listing_pty <folder> [runs]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  double worstMs = 0;
  long worstKb = 0;
  for (int run = 0; run < runs; ++run) {
    PtyOptions o;
    o.program = TARMELON_PROGRAM;
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}, {"TARMELON_DRIVE_C", argv[1]}};
    PtySession s(o);
    auto& vt = s.Screen();
    if (!s.WaitFor([&] { return vt.Row(19).substr(33, 2) == "OK"; }, 10s)) return 1;
    // The About box away, DIRECTORIO opened, down to LISTAR DIRECTORIO, option 1.
    s.Type("k\r\x1b[B\x1b[B\x1b[B\r");
    if (!s.WaitFor([&] { return vt.Text(13).find("Elija Su Opcion") != std::string::npos; }, 5s)) {
      return 1;
    }
    s.Type("1");
    if (!s.WaitFor([&] { return vt.Text(13).find("Especificador") != std::string::npos; }, 5s)) {
      return 1;
    }
    s.Type("*.*");
    if (!s.WaitFor([&] { return vt.Text(14).find("*.*") != std::string::npos; }, 5s)) return 1;
    const auto start = std::chrono::steady_clock::now();
    s.Type("\r");
    if (!s.WaitFor([&] { return Shows(vt, "Oprima  <ENTER>") || Shows(vt, "Pulse <Enter>"); },
                   10s)) {
      std::printf("no first page\n");
      return 1;
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long kb = PeakResidentKb(s.Pid());
    std::printf("run %d: first page %.1f ms after Enter, peak resident %ld KB\n", run + 1, ms, kb);
    worstMs = std::max(worstMs, ms);
    worstKb = std::max(worstKb, kb);
    s.Signal(SIGTERM);
    s.WaitForExit();
  }
  std::printf("at most %.1f ms and %ld KB over %d runs\n", worstMs, worstKb, runs);
  return 0;
}
