// The DOS services against the host's own calls: listing a large folder, and block reads
// and writes of 10000 bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DosClock.h"
#include "HeadlessBackend.h"
#include "dos/DosServices.h"

namespace {

using tarmelon::dos::DosServices;
using tarmelon::dos::Drive;
using tarmelon::dos::DriveTable;

// Folders with n long-named files each, made once and removed at exit.
class Folders {
 public:
  // The function-local static is built on first use and destroyed at normal exit. The library may
  // call a benchmark function several times while it settles on an iteration count, and all those
  // calls share this one root.
  static Folders& Get() {
    static Folders f;
    return f;
  }
  std::string Root() const { return root_; }
  std::string WithEntries(int n) {
    const std::string dir = root_ + "/n" + std::to_string(n);
    // The folder's name carries n, so a later call with the same n finds it and skips the loop:
    // n100000 serves both listing benchmarks.
    if (!std::filesystem::exists(dir)) {
      std::filesystem::create_directory(dir);
      for (int i = 0; i < n; ++i) {
        const int fd = ::open((dir + "/archivo de prueba " + std::to_string(i) + ".texto").c_str(),
                              O_CREAT | O_WRONLY, 0644);
        ::close(fd);
      }
    }
    return dir;
  }
  ~Folders() { std::filesystem::remove_all(root_); }

 private:
  Folders() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tarmelon-bench-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer.
    root_ = mkdtemp(pattern.data());
  }
  std::string root_;
};

struct Machine {
  explicit Machine(const std::string& root) {
    DriveTable t;
    // Index 2 is C:, the drive in the paths the benchmarks pass; its root is the given folder.
    t.drives[2] = {Drive::Kind::Folder, root, "BENCH"};
    dos = std::make_unique<DosServices>(t, clock, backend, work, 7, 10);
  }
  // Declaration order matters: the clock is initialised from the backend, so the backend must come
  // first. The services are built from all three and, declared last, are destroyed first.
  tarmelon::HeadlessBackend backend;
  tarmelon::DosClock clock{backend, std::nullopt};
  tarmelon::WorkCount work;
  std::unique_ptr<DosServices> dos;
};

// What the listing screen needs before it can show its first page: 22 entries.
void BM_ListFirstPage(benchmark::State& state) {
  // Making up to 100000 files happens before the state loop, so it is not timed.
  const std::string dir = Folders::Get().WithEntries(static_cast<int>(state.range(0)));
  Machine m(dir);
  for (auto _ : state) {
    tarmelon::dos::FindState s;
    tarmelon::dos::FoundEntry e;
    int code = m.dos->FindFirst("C:\\*.*", 0x3F, s, e);
    // FindFirst gave the first entry, so i = 1 to 21 brings the total to 22. A non-zero code ends
    // the loop early and is reported below.
    for (int i = 1; i < 22 && code == 0; ++i) code = m.dos->FindNext(s, e);
    if (code != 0) state.SkipWithError("listing failed");
  }
}
BENCHMARK(BM_ListFirstPage)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ListWhole(benchmark::State& state) {
  const std::string dir = Folders::Get().WithEntries(static_cast<int>(state.range(0)));
  Machine m(dir);
  for (auto _ : state) {
    tarmelon::dos::FindState s;
    tarmelon::dos::FoundEntry e;
    long count = 0;
    // Any non-zero code ends the loop, be it the end of the listing or a failure; the count below
    // tells them apart. With 12500 files it must be 12501.
    for (int code = m.dos->FindFirst("C:\\*.*", 0x3F, s, e); code == 0;
         code = m.dos->FindNext(s, e)) {
      ++count;
    }
    if (count != state.range(0) + 1) state.SkipWithError("wrong count");  // + the label
  }
  // Gives the library the n against which it fits the times of the four sizes to a straight line.
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ListWhole)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

constexpr std::size_t kBlock = 10000;
constexpr int kBlocksPerFile = 1000;

// Made once, 1000 blocks of 10000 bytes (10,000,000 in all), and read by both read benchmarks.
std::string BlockFile() {
  const std::string path = Folders::Get().Root() + "/blocks.bin";
  if (!std::filesystem::exists(path)) {
    const std::vector<char> block(kBlock, 'b');
    const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
    for (int i = 0; i < kBlocksPerFile; ++i)
      benchmark::DoNotOptimize(::write(fd, block.data(), kBlock));
    ::close(fd);
  }
  return path;
}

void BM_HostRead(benchmark::State& state) {
  const int fd = ::open(BlockFile().c_str(), O_RDONLY);
  std::vector<char> buf(kBlock);
  int blocks = 0;
  for (auto _ : state) {
    // Rewinds before the 1000th read, then after every 1000 reads. Those 1000 end exactly at the
    // end of the file, so no timed read meets it.
    if (++blocks == kBlocksPerFile) {
      lseek(fd, 0, SEEK_SET);
      blocks = 0;
    }
    benchmark::DoNotOptimize(::read(fd, buf.data(), kBlock));
  }
  ::close(fd);
}
BENCHMARK(BM_HostRead);

void BM_DosRead(benchmark::State& state) {
  // Called only so that the file exists before Open; its path is C:\BLOCKS.BIN once C: is the
  // root.
  BlockFile();
  Machine m(Folders::Get().Root());
  int h = -1;
  m.dos->Open("C:\\BLOCKS.BIN", 0, h);
  std::vector<char> buf(kBlock);
  std::int64_t pos = 0;
  int blocks = 0;
  for (auto _ : state) {
    if (++blocks == kBlocksPerFile) {
      m.dos->Seek(h, 0, 0, pos);
      blocks = 0;
    }
    std::size_t n = 0;
    benchmark::DoNotOptimize(m.dos->Read(h, buf.data(), kBlock, n));
  }
  m.dos->Close(h);
}
BENCHMARK(BM_DosRead);

void BM_HostWrite(benchmark::State& state) {
  const int fd =
      ::open((Folders::Get().Root() + "/host-out.bin").c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
  const std::vector<char> buf(kBlock, 'w');
  int blocks = 0;
  for (auto _ : state) {
    // Going back to the start makes later passes overwrite the same blocks, so the file never
    // exceeds 10,000,000 bytes however many iterations run.
    if (++blocks == kBlocksPerFile) {
      lseek(fd, 0, SEEK_SET);
      blocks = 0;
    }
    benchmark::DoNotOptimize(::write(fd, buf.data(), kBlock));
  }
  ::close(fd);
}
BENCHMARK(BM_HostWrite);

void BM_DosWrite(benchmark::State& state) {
  Machine m(Folders::Get().Root());
  int h = -1;
  m.dos->Create("C:\\DOS-OUT.BIN", h);
  const std::vector<char> buf(kBlock, 'w');
  std::int64_t pos = 0;
  int blocks = 0;
  for (auto _ : state) {
    // Wraps at the same count as the host's loop, so both sides carry the same share of seeks.
    if (++blocks == kBlocksPerFile) {
      m.dos->Seek(h, 0, 0, pos);
      blocks = 0;
    }
    std::size_t n = 0;
    benchmark::DoNotOptimize(m.dos->Write(h, buf.data(), kBlock, n));
  }
  m.dos->Close(h);
}
BENCHMARK(BM_DosWrite);

}  // namespace

BENCHMARK_MAIN();
