// The cipher's pacing with the default delay scale: a click now and then, on average one in
// a hundred bytes, is all that slows it. Each run is timed against what its clicks add up
// to, drawn again from the same random sequence; the engine must not add more than 10 % to
// that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchMachine.h"
#include "CharKeyCipher.h"
#include "RealTimeBackend.h"
#include "RunTimeRandom.h"

namespace tarmelon::bench {
namespace {

// The milliseconds of tone that `bytes` clicks draw from the generator's present state, which
// they leave as it was.
double ClickMs(std::size_t bytes) {
  const std::uint32_t seed = runTimeRandomSeed;
  double ms = 0;
  for (std::size_t i = 0; i < bytes; ++i) {
    const int a = RandomBelow(100);
    if (a != RandomBelow(50)) continue;
    RandomBelow(1000);
    ms += RandomBelow(50);
  }
  runTimeRandomSeed = seed;
  return ms;
}

void CipherPacing(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-pace-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  std::ofstream(folder + "/claro.bin", std::ios::binary) << std::string(bytes, 'x');
  Settings settings;
  settings.heapBytes = 1 << 20;
  RealTimeBackend backend;
  const auto machine = MachineOnFolder(backend, folder, settings);
  double worst = 0, best = 1e9, clicksMs = 0;
  for (auto _ : state) {
    const double nominal = ClickMs(bytes) / 1000;
    clicksMs = nominal * 1000;
    CipherContext context;
    context.stop = [](std::string_view message) {
      std::fprintf(stderr, "the conversion failed: %.*s\n", static_cast<int>(message.size()),
                   message.data());
      std::exit(1);
    };
    const auto start = std::chrono::steady_clock::now();
    RunCharKeyCipher(context, CipherDirection::Encrypt, "CLARO.BIN", "CIFRADO.BIN", 'K');
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (context.continueFlag != 1) state.SkipWithError("the conversion did not complete");
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds / nominal);
    best = std::min(best, seconds / nominal);
  }
  state.counters["clicks_ms"] = clicksMs;  // the last run's
  state.counters["ratio_min"] = best;
  state.counters["ratio_max"] = worst;
  state.counters["frames"] = static_cast<double>(backend.frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(CipherPacing)
    ->Arg(20000)
    ->Arg(100000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarmelon::bench

BENCHMARK_MAIN();
