// The copy's pacing with the default delay scale: a tone of 50 ms and a pause of 50 ms per
// 10000-byte block, plus the last pass that reads nothing. The engine must neither run
// faster than that nor add more than 10 % to it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "BlockTransfer.h"
#include "CopyBenchSupport.h"

namespace tarmelon::bench {
namespace {

void CopyPacing(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-pace-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  std::ofstream(folder + "/fuente.bin", std::ios::binary) << std::string(bytes, 'x');
  CopyMachine m(folder, 1.0);
  const double blocks = static_cast<double>(bytes / kCopyBlockBytes + 1);
  const double nominal = blocks * 0.100;
  double worst = 0, best = 1e9;
  for (auto _ : state) {
    bool ok = false;
    const double seconds = m.Copy("FUENTE.BIN", "COPIA.BIN", ok);
    if (!ok) state.SkipWithError("the copy did not complete");
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds / nominal);
    best = std::min(best, seconds / nominal);
  }
  state.counters["blocks"] = blocks;
  state.counters["nominal_ms"] = nominal * 1000;
  state.counters["ratio_min"] = best;
  state.counters["ratio_max"] = worst;
  state.counters["frames"] = static_cast<double>(m.backend.frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(CopyPacing)
    ->Arg(200000)
    ->Arg(1000000)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarmelon::bench

BENCHMARK_MAIN();
