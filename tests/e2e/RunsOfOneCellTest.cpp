// Where the terminal can repeat a character and blank a run of cells (rep, ech), runs of one
// cell go out in a few bytes; the screen the terminal shows is the same as without them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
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
    shown.received = vt.Received();
    shots.push_back(std::move(shown));
  };
  EXPECT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << term;
  EXPECT_TRUE(s.WaitForQuiet(200ms)) << term;  // nothing more comes
  shoot();
  s.Type("k\r");
  EXPECT_TRUE(s.WaitForText(4, "CREAR DIRECTORIO")) << term;
  EXPECT_TRUE(s.WaitForQuiet(200ms)) << term;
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
  EXPECT_LT(runs[0].received.size() * 2, cells[0].received.size());
  RecordProperty("first_screen_bytes", static_cast<int>(runs[0].received.size()));
  RecordProperty("first_screen_bytes_without_rep", static_cast<int>(cells[0].received.size()));
}

// tmux before 3.5 repeats only ASCII characters and drops other repeats; many users run it
// with TERM=xterm-256color, whose description promises repeats. The program asks the
// terminal, and under such a tmux the desktop's fill still stands whole.
class TmuxServer {
 public:
  TmuxServer() : socket_("tarmelon-" + std::to_string(getpid())) {}
  ~TmuxServer() { Run("kill-server 2>/dev/null"); }
  TmuxServer(const TmuxServer&) = delete;
  TmuxServer& operator=(const TmuxServer&) = delete;
  int Run(const std::string& arguments) const {
    return std::system(("tmux -L " + socket_ + " -f /dev/null " + arguments).c_str());
  }
  std::string Capture() const {
    const std::string command = "tmux -L " + socket_ + " capture-pane -p -t t";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
      pclose(pipe);
    }
    return out;
  }

 private:
  std::string socket_;
};

TEST(RunsOfOneCell, UnderATmuxThatRepeatsOnlyAsciiTheScreenStandsWhole) {
  TmuxServer tmux;
  const std::string program =
      std::string("env TERM=xterm-256color TARMELON_DELAY_SCALE=0 ") + TARMELON_PROGRAM;
  ASSERT_EQ(tmux.Run("new-session -d -s t -x 80 -y 25 '" + program + "'"), 0);
  std::string screen;
  const auto end = std::chrono::steady_clock::now() + 10s;
  while (screen.find("OK") == std::string::npos && std::chrono::steady_clock::now() < end) {
    screen = tmux.Capture();
  }
  ASSERT_NE(screen.find("OK"), std::string::npos) << screen;
  std::vector<std::string> rows;
  for (std::size_t start = 0; start < screen.size();) {
    const std::size_t stop = screen.find('\n', start);
    rows.push_back(screen.substr(start, stop - start));
    if (stop == std::string::npos) break;
    start = stop + 1;
  }
  ASSERT_GE(rows.size(), 3u);
  std::string bar, fill;
  for (int i = 0; i < 80; ++i) {
    bar += "█";
    fill += "░";
  }
  EXPECT_EQ(rows[0], bar);
  EXPECT_EQ(rows[1], fill);
  EXPECT_EQ(rows[2], fill);
}

}  // namespace
}  // namespace tarmelon::e2e
