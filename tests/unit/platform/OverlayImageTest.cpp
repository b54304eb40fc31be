// The check of the overlay file before it is mapped, on the module the build makes: cut
// short or with damaged headers.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "MachineFixture.h"
#include "Overlay.h"
#include "OverlayImage.h"

namespace tarmelon {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes ReadModule() {
  std::ifstream in(TARMELON_STATISTICS_MODULE, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

template <class T>
T At(const Bytes& file, std::uint64_t offset) {
  T value;
  std::memcpy(&value, file.data() + offset, sizeof value);
  return value;
}

// Where the file's own headers say something ends or starts: the lengths a cut is most
// likely to fool a check at.
std::set<std::size_t> Boundaries(const Bytes& file) {
  const auto h = At<ElfW(Ehdr)>(file, 0);
  std::set<std::size_t> at = {sizeof h, h.e_phoff + h.e_phnum * sizeof(ElfW(Phdr)), h.e_shoff};
  for (std::size_t i = 0; i < h.e_phnum; ++i) {
    const auto p = At<ElfW(Phdr)>(file, h.e_phoff + i * sizeof(ElfW(Phdr)));
    at.insert(p.p_offset);
    at.insert(p.p_offset + p.p_filesz);
  }
  for (std::size_t i = 0; i < h.e_shnum; ++i) {
    const auto s = At<ElfW(Shdr)>(file, h.e_shoff + i * sizeof(ElfW(Shdr)));
    if (s.sh_type != SHT_NOBITS) at.insert(s.sh_offset + s.sh_size);
  }
  return at;
}

// Every 1/64 of the file and a few bytes around each boundary, all shorter than the file.
std::vector<std::size_t> CutLengths(const Bytes& file) {
  std::set<std::size_t> lengths;
  for (std::size_t i = 0; i < 64; ++i) lengths.insert(file.size() * i / 64);
  for (std::size_t b : Boundaries(file)) {
    for (std::size_t near : {b - 2, b - 1, b, b + 1}) {
      if (near < file.size()) lengths.insert(near);
    }
  }
  return {lengths.begin(), lengths.end()};
}

TEST(OverlayImageTest, TheBuildsModuleIsSoundAndEveryCutOfItIsNot) {
  const Bytes file = ReadModule();
  ASSERT_GT(file.size(), 100000u);
  EXPECT_TRUE(OverlayImageSound(file));
  for (std::size_t length : CutLengths(file)) {
    EXPECT_FALSE(OverlayImageSound({file.data(), length})) << "cut at " << length;
  }
}

class OverlayDamageTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tarmelon-overlay-damage-" + std::to_string(rd()));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  void Put(const Bytes& file) {
    std::ofstream(folder_ / "MIRVELAN.OVR", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()),
               static_cast<std::streamsize>(file.size()));
  }
  // One byte of the file put there last changed in place.
  void Patch(std::size_t at, std::uint8_t byte) {
    std::fstream out(folder_ / "MIRVELAN.OVR", std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(at));
    out.put(static_cast<char>(byte));
  }
  // What the overlay service makes of the file put there, in a child process: the result
  // code, or -100 minus the signal that ended the child.
  int LoadInChild() {
    const pid_t child = fork();
    if (child == 0) {
      const std::array<fs::path, 1> folders = {folder_};
      _exit(100 + OverlayInitFrom("MIRVELAN.OVR", folders));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? -100 - WTERMSIG(status) : WEXITSTATUS(status) - 100;
  }

  fs::path folder_;
};

TEST_F(OverlayDamageTest, ACutFileIsAReadErrorNeverASignal) {
  const Bytes file = ReadModule();
  for (std::size_t length : {std::size_t{0}, std::size_t{64}, std::size_t{1000}, std::size_t{5000},
                             std::size_t{100000}, file.size() - 1}) {
    Put({file.begin(), file.begin() + static_cast<long>(length)});
    EXPECT_EQ(LoadInChild(), kOverlayIoError) << "cut at " << length;
  }
  Put(file);
  EXPECT_EQ(LoadInChild(), kOverlayOk);
}

// Each byte of the ELF header and of the segment table flipped whole and bit by bit: the
// check refuses it, or the file it lets through loads without a signal. The masks come in
// groups, which run side by side.
class OverlayFlipTest : public OverlayDamageTest,
                        public ::testing::WithParamInterface<std::vector<unsigned>> {};

TEST_P(OverlayFlipTest, FlippedHeaderBytesAreRefusedOrLoadNeverASignal) {
  Bytes file = ReadModule();
  const auto h = At<ElfW(Ehdr)>(file, 0);
  const std::size_t headers = h.e_phoff + h.e_phnum * sizeof(ElfW(Phdr));
  int passed = 0;
  Put(file);
  for (std::size_t at = 0; at < headers; ++at) {
    const std::uint8_t original = file[at];
    for (unsigned mask : GetParam()) {
      file[at] = static_cast<std::uint8_t>(original ^ mask);
      if (!OverlayImageSound(file)) continue;
      ++passed;
      Patch(at, file[at]);
      const int result = LoadInChild();
      EXPECT_TRUE(result == kOverlayOk || result == kOverlayIoError)
          << "byte " << at << " ^ " << mask << ": " << result;
      Patch(at, original);
    }
    file[at] = original;
  }
  EXPECT_GT(passed, 0) << "harmless flips (an unused field) still load";
}

INSTANTIATE_TEST_SUITE_P(Groups, OverlayFlipTest,
                         ::testing::Values(std::vector<unsigned>{0xFF, 0x01, 0x02},
                                           std::vector<unsigned>{0x04, 0x08, 0x10},
                                           std::vector<unsigned>{0x20, 0x40, 0x80}),
                         [](const auto& group) {
                           std::string name = "Masks";
                           for (unsigned mask : group.param) name += "_" + std::to_string(mask);
                           return name;
                         });

// The section headers are not the loader's, but they tell what the file holds: a flip that
// moves a loaded section away from its segment, or past the end of the file, is refused.
TEST(OverlayImageTest, SectionHeadersMustAgreeWithTheSegments) {
  Bytes file = ReadModule();
  const auto h = At<ElfW(Ehdr)>(file, 0);
  for (std::size_t i = 0; i < h.e_shnum; ++i) {
    const std::size_t at = h.e_shoff + i * sizeof(ElfW(Shdr));
    const auto s = At<ElfW(Shdr)>(file, at);
    if ((s.sh_flags & SHF_ALLOC) == 0 || s.sh_type == SHT_NOBITS || s.sh_size == 0) continue;
    for (std::size_t field : {offsetof(ElfW(Shdr), sh_addr), offsetof(ElfW(Shdr), sh_offset)}) {
      file[at + field + 1] ^= 0x10;
      EXPECT_FALSE(OverlayImageSound(file)) << "section " << i << " field " << field;
      file[at + field + 1] ^= 0x10;
    }
    file[at + offsetof(ElfW(Shdr), sh_size) + 3] ^= 0x80;
    EXPECT_FALSE(OverlayImageSound(file)) << "section " << i << " size";
    file[at + offsetof(ElfW(Shdr), sh_size) + 3] ^= 0x80;
  }
  EXPECT_TRUE(OverlayImageSound(file));
  // The section table read from a run of zeros: sections of no kind, which agree with
  // anything.
  const std::uint64_t zeros = file.size();
  file.resize(file.size() + h.e_shnum * sizeof(ElfW(Shdr)));
  std::memcpy(file.data() + offsetof(ElfW(Ehdr), e_shoff), &zeros, sizeof zeros);
  EXPECT_FALSE(OverlayImageSound(file));
}

}  // namespace
}  // namespace tarmelon
