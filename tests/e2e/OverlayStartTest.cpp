// The program refuses to start without a usable MIRVELAN.OVR: the reason on a cleared
// screen, Enter, exit status 1, and the reason still on the normal screen afterwards.
#include <elf.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// The program alone in a folder of its own, started there: neither the current directory
// nor the program's folder holds the build's overlay file.
class OverlayStartE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tarmelon-e2e-overlay-" + std::to_string(rd()));
    fs::create_directories(folder_);
    fs::copy_file(TARMELON_PROGRAM, folder_ / "tarmelon");
    before_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override {
    fs::current_path(before_);
    fs::remove_all(folder_);
  }

  // Runs the program until its failure text is up, confirms it, and checks the end.
  // `heading` is row 12 as written from column 12, without its trailing blanks.
  void ExpectRefusal(const std::string& heading) {
    PtyOptions o;
    o.program = (folder_ / "tarmelon").string();
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    PtySession s(o);
    VtScreen& vt = s.Screen();
    ASSERT_TRUE(s.WaitForText(18, "                        Pulse <ENTER> Para Continuar"))
        << vt.Text(18);
    EXPECT_EQ(vt.Text(12), std::string(11, ' ') + heading);
    EXPECT_EQ(vt.Text(16), "           OSTRELIA");
    EXPECT_EQ(vt.Text(17), "              tarmelon@ostrelia.example");
    for (int row : {1, 11, 13, 19}) EXPECT_EQ(vt.Text(row), "") << row;
    s.Type("\r");
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 1);
    EXPECT_FALSE(vt.AltScreen());
    bool shown = false;
    for (int row = 1; row <= vt.Rows(); ++row) {
      shown = shown || vt.Text(row).find(heading) != std::string::npos;
    }
    EXPECT_TRUE(shown) << "the reason stays on the normal screen";
  }

  // Starts the program on the overlay file `bytes` and takes it to its end: the failure
  // screen of a read error confirmed with Enter, or the desktop's About box ended with a
  // signal. A test failure names `what` for any other end, a signal above all.
  enum class Outcome { kRefused, kStarted, kOther };
  Outcome RunOn(const std::vector<char>& bytes, const std::string& what) {
    std::ofstream(folder_ / "MIRVELAN.OVR", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    PtyOptions o;
    o.program = (folder_ / "tarmelon").string();
    o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
    PtySession s(o);
    VtScreen& vt = s.Screen();
    const auto refused = [&] {
      return vt.Text(18).find("Pulse <ENTER> Para Continuar") != std::string::npos;
    };
    const auto started = [&] { return vt.Cells(34, 19, 2) == "OK"; };
    const bool up = s.WaitFor([&] { return refused() || started(); });
    const Outcome outcome = !up         ? Outcome::kOther
                            : refused() ? Outcome::kRefused
                                        : Outcome::kStarted;
    if (outcome == Outcome::kRefused) {
      EXPECT_NE(vt.Text(12).find("Error de lectura en archivo .OVR"), std::string::npos)
          << what << ": " << vt.Text(12);
      s.Type("\r");
    }
    if (outcome != Outcome::kRefused) s.Signal(SIGTERM);
    const auto status = s.WaitForExit();
    EXPECT_TRUE(status.has_value()) << what;
    if (!status) return Outcome::kOther;
    if (outcome == Outcome::kRefused) {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << what << ": " << *status;
    } else {
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << what << ": " << *status;
    }
    return outcome;
  }

  fs::path folder_, before_;
};

TEST_F(OverlayStartE2e, MissingFile) {
  ExpectRefusal("         \" Archivo de Solapamiento No Encontrado  \"");
}

TEST_F(OverlayStartE2e, FileThatIsNoModule) {
  std::ofstream(folder_ / "MIRVELAN.OVR") << "not a module\n";
  ExpectRefusal("    \" Error de lectura en archivo .OVR \"");
}

std::vector<char> BuildsModule() {
  std::ifstream in(fs::path(TARMELON_PROGRAM).parent_path() / "MIRVELAN.OVR", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(OverlayStartE2e, AFileCutShortIsARefusalNeverASignal) {
  const std::vector<char> file = BuildsModule();
  ASSERT_GT(file.size(), 100000u);
  ElfW(Ehdr) h;
  std::memcpy(&h, file.data(), sizeof h);
  // Every 1/64 of the file, and about the ends of its header, segment table and sections.
  std::set<std::size_t> cuts;
  for (std::size_t i = 0; i < 64; ++i) cuts.insert(file.size() * i / 64);
  for (std::size_t end : {std::size_t{sizeof h}, h.e_phoff + h.e_phnum * sizeof(ElfW(Phdr)),
                          std::size_t{h.e_shoff}, file.size()}) {
    for (std::size_t near : {end - 1, end, end + 1}) {
      if (near < file.size()) cuts.insert(near);
    }
  }
  for (std::size_t length : cuts) {
    const std::vector<char> cut(file.begin(), file.begin() + static_cast<long>(length));
    EXPECT_EQ(RunOn(cut, "cut at " + std::to_string(length)), Outcome::kRefused);
  }
  EXPECT_EQ(RunOn(file, "the whole file"), Outcome::kStarted);
}

TEST_F(OverlayStartE2e, FlippedHeadersAreARefusalOrAStartNeverASignal) {
  const std::vector<char> file = BuildsModule();
  struct Flip {
    std::size_t at;
    unsigned char mask;
    Outcome expected;
  };
  const std::size_t load = sizeof(ElfW(Ehdr)), second = load + sizeof(ElfW(Phdr));
  for (const Flip& f : {
           Flip{0, 0xFF, Outcome::kRefused},                                // magic
           {offsetof(ElfW(Ehdr), e_machine), 0x01, Outcome::kRefused},      // machine
           {offsetof(ElfW(Ehdr), e_phoff), 0x08, Outcome::kRefused},        // segment table
           {offsetof(ElfW(Ehdr), e_shoff) + 4, 0xFF, Outcome::kRefused},    // section table
           {offsetof(ElfW(Ehdr), e_entry), 0xFF, Outcome::kStarted},        // unused
           {load + offsetof(ElfW(Phdr), p_type), 0x01, Outcome::kRefused},  // first segment
           {second + offsetof(ElfW(Phdr), p_offset) + 1, 0x10, Outcome::kRefused},
           {second + offsetof(ElfW(Phdr), p_flags), 0x01, Outcome::kRefused},  // not executable
           {second + offsetof(ElfW(Phdr), p_filesz) + 2, 0x80, Outcome::kRefused},
           {second + offsetof(ElfW(Phdr), p_paddr) + 3, 0xFF, Outcome::kStarted},  // unused
       }) {
    std::vector<char> flipped = file;
    flipped[f.at] = static_cast<char>(flipped[f.at] ^ f.mask);
    EXPECT_EQ(RunOn(flipped, "byte " + std::to_string(f.at)), f.expected) << f.at;
  }
}

}  // namespace
}  // namespace tarmelon::e2e
