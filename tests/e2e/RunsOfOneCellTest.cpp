// Where the terminal can repeat a character and blank a run of cells (rep, ech), runs of one
// cell go out in a few bytes; the screen the terminal shows is the same as without them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// A terminfo folder with "xterm-plain": xterm-256color without rep and ech.
class PlainTerminfo {
 public:
  PlainTerminfo() {
    std::string pattern = (fs::temp_directory_path() / "tarmelon-terminfo-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    std::ofstream(folder_ + "/plain.src") << "xterm-plain|xterm-256color without rep and ech,\n"
                                          << "\trep@, ech@, use=xterm-256color,\n";
    const std::string command = "tic -x -o '" + folder_ + "' '" + folder_ + "/plain.src'";
    ok_ = std::system(command.c_str()) == 0;
  }
  ~PlainTerminfo() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  bool Ok() const { return ok_; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
  bool ok_ = false;
};

struct Shown {
  std::vector<VtCell> cells;
  std::size_t bytes = 0;
  std::string received;
};

// The screen once the About box stands over the title screen, and once a pull-down is open.
std::vector<Shown> ShowDesktop(const std::string& term, const std::string& terminfo) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.term = term;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  if (!terminfo.empty()) o.environment.emplace_back("TERMINFO", terminfo);
  PtySession s(o);
  VtScreen& vt = s.Screen();
  std::vector<Shown> shots;
  auto shoot = [&] {
    Shown shown;
    for (int row = 1; row <= 25; ++row) {
      for (int column = 1; column <= 80; ++column) shown.cells.push_back(vt.At(column, row));
    }
    shown.bytes = vt.Received().size();
    shown.received = vt.Received();
    shots.push_back(std::move(shown));
  };
  EXPECT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << term;
  s.WaitFor([] { return false; }, 200ms);  // nothing more comes
  shoot();
  s.Type("k\r");
  EXPECT_TRUE(s.WaitForText(4, "CREAR DIRECTORIO")) << term;
  s.WaitFor([] { return false; }, 200ms);
  shoot();
  s.Signal(SIGTERM);
  s.WaitForExit();
  return shots;
}

bool Same(const VtCell& a, const VtCell& b) {
  return a.ch == b.ch && a.fg == b.fg && a.bg == b.bg && a.defaultColours == b.defaultColours &&
         a.bold == b.bold && a.blink == b.blink && a.reverse == b.reverse &&
         a.underline == b.underline;
}

TEST(RunsOfOneCell, TheScreenIsTheSameWithAndWithoutRepAndEch) {
  PlainTerminfo plain;
  ASSERT_TRUE(plain.Ok()) << "tic could not compile the test's terminfo entry";
  const std::vector<Shown> runs = ShowDesktop("xterm-256color", "");
  const std::vector<Shown> cells = ShowDesktop("xterm-plain", plain.Folder());
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(cells.size(), 2u);
  for (std::size_t shot = 0; shot < 2; ++shot) {
    for (std::size_t i = 0; i < runs[shot].cells.size(); ++i) {
      EXPECT_TRUE(Same(runs[shot].cells[i], cells[shot].cells[i]))
          << "shot " << shot << ", column " << i % 80 + 1 << ", row " << i / 80 + 1;
    }
  }
  // The runs went out as repeats and blanks, in fewer bytes.
  const std::regex repeat("\x1b\\[[0-9]+b"), erase("\x1b\\[[0-9]+X");
  EXPECT_TRUE(std::regex_search(runs[0].received, repeat));
  EXPECT_TRUE(std::regex_search(runs[0].received, erase));
  EXPECT_FALSE(std::regex_search(cells[0].received, repeat));
  EXPECT_FALSE(std::regex_search(cells[0].received, erase));
  EXPECT_LT(runs[0].bytes * 2, cells[0].bytes);
  RecordProperty("first_screen_bytes", static_cast<int>(runs[0].bytes));
  RecordProperty("first_screen_bytes_without_rep", static_cast<int>(cells[0].bytes));
}

}  // namespace
}  // namespace tarmelon::e2e
