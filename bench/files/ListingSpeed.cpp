// The listing and the viewer on the real clock, with C: mapped to a folder:
//   listing_speed list <folder> <specification>   the first page and the whole listing
//   listing_speed view <folder> <name> <screens>  each screen of the viewer, the end included
// A scripted user presses Enter at every prompt. Prints milliseconds; run it under
// /usr/bin/time -v for the peak memory.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "BenchMachine.h"
#include "FileViewer.h"
#include "ListFiles.h"
#include "ScriptedBackend.h"

namespace {

using namespace tarmelon;

double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int List(const std::string& folder, const std::string& spec) {
  bench::ScriptedBackend backend;
  backend.Keys(std::string(100000, '\r'));
  const auto m = bench::MachineOnFolder(backend, folder, bench::SettingsFromEnvironment());
  const double start = NowMs();
  if (ListFiles(spec) != 1) return 1;
  const double end = NowMs();
  const auto& taken = backend.TakenAtMs();
  std::printf("first page %.1f ms, whole listing %.1f ms, %zu prompts\n", taken.front() - start,
              end - start, taken.size());
  return 0;
}

[[noreturn]] void Stop(std::string_view) {
  std::exit(1);
}

int View(const std::string& folder, const std::string& name, int screens) {
  bench::ScriptedBackend backend;
  const auto count = static_cast<std::size_t>(screens);
  backend.Keys(name + "\r" + std::string(count, '\r') + "\x1b");
  const auto m = bench::MachineOnFolder(backend, folder, bench::SettingsFromEnvironment());
  FileViewer(&Stop);
  // The keys: the name's letters, its Enter, then one Enter on each screen. A screen's time
  // runs from the Enter before it to the wait for the Enter on it.
  const auto& taken = backend.TakenAtMs();
  const std::size_t nameEnter = name.size();
  double worst = 0;
  for (std::size_t i = nameEnter; i < nameEnter + count; ++i) {
    worst = std::max(worst, taken[i + 1] - taken[i]);
  }
  std::printf("%d screens: first %.1f ms, slowest %.1f ms, all %.1f ms\n", screens,
              taken[nameEnter + 1] - taken[nameEnter], worst,
              taken[nameEnter + count] - taken[nameEnter]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "list" && argc == 4) return List(argv[2], argv[3]);
  if (what == "view" && argc == 5) return View(argv[2], argv[3], std::atoi(argv[4]));
  std::fprintf(stderr,
               "usage: listing_speed list <folder> <specification>\n"
               "       listing_speed view <folder> <name> <screens>\n");
  return 2;
}
