// One copy through the engine, with the program's settings from the environment (the
// script sets TARMELON_DELAY_SCALE=0): copy_speed <folder> <source> <destination>, names on
// drive C: mapped to the folder. Prints the seconds, whether it completed and the frames
// the presenter let out.
#include <cstdio>

#include "BenchMachine.h"
#include "CopyBenchSupport.h"

int main(int argc, char** argv) {
  using namespace tarmelon;
  if (argc != 4) {
    std::fprintf(stderr, "usage: copy_speed <folder> <source> <destination>\n");
    return 2;
  }
  bench::CopyMachine m(argv[1], bench::SettingsFromEnvironment().delayScale);
  bool ok = false;
  const double seconds = m.Copy(argv[2], argv[3], ok);
  std::printf("engine %.3f s, %s, %ld frames\n", seconds, ok ? "complete" : "NOT complete",
              m.backend.frames);
  return ok ? 0 : 1;
}
