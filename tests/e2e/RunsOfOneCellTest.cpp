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

// A terminal: its description, and whether it answers the program's questions and repeats.
struct Terminal {
  std::string term;
  std::string terminfo;  // a folder of descriptions; empty: the system's
  bool answers = true;
  bool repeats = true;
  std::chrono::milliseconds answerDelay{0};
};

// The screen once the About box stands over the title screen, and once a pull-down is open.
std::vector<Shown> ShowDesktop(const Terminal& t) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.term = t.term;
  o.terminalAnswers = t.answers;
  o.terminalRepeats = t.repeats;
  o.answerDelay = t.answerDelay;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  if (!t.terminfo.empty()) o.environment.emplace_back("TERMINFO", t.terminfo);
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
  EXPECT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << t.term;
  EXPECT_TRUE(s.WaitForQuiet(200ms)) << t.term;  // nothing more comes
  shoot();
  s.Type("k\r");
  EXPECT_TRUE(s.WaitForText(4, "CREAR DIRECTORIO")) << t.term;
  EXPECT_TRUE(s.WaitForQuiet(200ms)) << t.term;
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

void ExpectSameScreens(const std::vector<Shown>& runs, const std::vector<Shown>& cells,
                       const std::string& term) {
  ASSERT_EQ(runs.size(), 2u) << term;
  ASSERT_EQ(cells.size(), 2u);
  for (std::size_t shot = 0; shot < 2; ++shot) {
    for (std::size_t i = 0; i < runs[shot].cells.size(); ++i) {
      EXPECT_TRUE(Same(runs[shot].cells[i], cells[shot].cells[i]))
          << term << ", shot " << shot << ", column " << i % 80 + 1 << ", row " << i / 80 + 1;
    }
  }
}

const std::regex kRepeat("\x1b\\[[0-9]+b"), kErase("\x1b\\[[0-9]+X");

// The cells one by one: a description without rep and ech, on a terminal that ignores
// repeats.
std::vector<Shown> CellByCell(const PlainTerminfo& plain) {
  const std::vector<Shown> cells = ShowDesktop({"xterm-plain", plain.Folder(), true, false});
  EXPECT_FALSE(cells.empty() || std::regex_search(cells[0].received, kRepeat));
  EXPECT_FALSE(cells.empty() || std::regex_search(cells[0].received, kErase));
  return cells;
}

// The terminal is asked whether it repeats: descriptions without rep (tmux-256color,
// screen-256color) get the short screen too, where the terminal repeats.
TEST(RunsOfOneCell, EveryTerminalThatRepeatsGetsTheShortScreen) {
  PlainTerminfo plain;
  ASSERT_TRUE(plain.Ok()) << "tic could not compile the test's terminfo entry";
  const std::vector<Shown> cells = CellByCell(plain);
  ASSERT_EQ(cells.size(), 2u);
  for (const char* term : {"xterm-256color", "tmux-256color", "screen-256color"}) {
    const std::vector<Shown> runs = ShowDesktop({term, "", true, true});
    ExpectSameScreens(runs, cells, term);
    if (runs.empty()) continue;
    // The runs went out as repeats (and blanks, where the description has ech), in fewer
    // bytes.
    EXPECT_TRUE(std::regex_search(runs[0].received, kRepeat)) << term;
    EXPECT_LT(runs[0].received.size(), 3000u) << term;
    EXPECT_LT(runs[0].received.size() * 2, cells[0].received.size()) << term;
    RecordProperty(std::string("first_screen_bytes_") + term,
                   static_cast<int>(runs[0].received.size()));
  }
  RecordProperty("first_screen_bytes_cell_by_cell", static_cast<int>(cells[0].received.size()));
}

// A terminal that ignores repeats gets the cells one by one, whatever its description
// promises; one that does not say where its cursor is, what its description says.
TEST(RunsOfOneCell, ATerminalThatDoesNotRepeatGetsTheCellsOneByOne) {
  PlainTerminfo plain;
  ASSERT_TRUE(plain.Ok()) << "tic could not compile the test's terminfo entry";
  const std::vector<Shown> cells = CellByCell(plain);
  const Terminal terminals[] = {
      {"xterm-256color", "", true, false},  // promises rep, ignores it
      {"tmux-256color", "", false, true},   // no rep described, no answer
  };
  for (const Terminal& t : terminals) {
    const std::vector<Shown> shown = ShowDesktop(t);
    ExpectSameScreens(shown, cells, t.term);
    if (!shown.empty()) {
      EXPECT_FALSE(std::regex_search(shown[0].received, kRepeat)) << t.term;
    }
  }
}

// Over a slow link the terminal's answers come late: they are still the answers, never
// keys (the About box would close), and the screen is the short one.
TEST(RunsOfOneCell, AnswersOverASlowLinkAreStillAnswers) {
  PlainTerminfo plain;
  ASSERT_TRUE(plain.Ok()) << "tic could not compile the test's terminfo entry";
  const std::vector<Shown> cells = CellByCell(plain);
  const std::vector<Shown> late = ShowDesktop({"xterm-256color", "", true, true, 1000ms});
  ExpectSameScreens(late, cells, "xterm-256color, answers 1 s late");
  ASSERT_FALSE(late.empty());
  EXPECT_TRUE(std::regex_search(late[0].received, kRepeat));
  EXPECT_LT(late[0].received.size() * 2, cells[0].received.size());
}

// tmux before 3.5 repeats only ASCII characters and drops other repeats; many users run it
// with TERM=xterm-256color, whose description promises repeats, others with tmux-256color,
// whose description has none. The program asks the terminal, and under such a tmux the
// desktop's fill still stands whole.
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

class UnderTmux : public testing::TestWithParam<const char*> {};

TEST_P(UnderTmux, TheScreenStandsWhole) {
  TmuxServer tmux;
  const std::string program =
      std::string("env TERM=") + GetParam() + " TARMELON_DELAY_SCALE=0 " + TARMELON_PROGRAM;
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

INSTANTIATE_TEST_SUITE_P(RunsOfOneCell, UnderTmux,
                         testing::Values("xterm-256color", "tmux-256color"));

}  // namespace
}  // namespace tarmelon::e2e
