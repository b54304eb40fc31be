// However the program ends or pauses, the terminal is given back as it was found, and what
// the program leaves for the user stays on the normal screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <string>

#include "FixtureSession.h"

namespace tarmelon::e2e {
namespace {

TEST(TerminalLife, EndLeavesTheFarewellOnTheNormalScreen) {
  auto s = StartFixture();
  s->Type("q");
  const auto status = s->WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  ExpectTerminalGivenBack(*s);
  EXPECT_TRUE(Shows(s->Screen(), "Adiós desde el fixture."));
  EXPECT_FALSE(Shows(s->Screen(), "Tarmelon fixture"));
}

// Started after a line left unfinished, the farewell still starts a line of its own; after
// a finished one it takes the line the cursor stands on.
TEST(TerminalLife, TheFarewellStartsALineOfItsOwn) {
  PtyOptions o = FixtureOptions();
  o.program = "/bin/sh";
  o.arguments = {"-c", std::string("printf partial; exec ") + TARMELON_FIXTURE};
  auto s = StartFixture(o);
  s->Type("q");
  ASSERT_TRUE(s->WaitForExit().has_value());
  EXPECT_EQ(s->Screen().Text(1), "partial");
  EXPECT_EQ(s->Screen().Text(2), "Adiós desde el fixture.");
}

TEST(TerminalLife, RefusalBeforeDrawingNeverTouchesTheScreen) {
  PtySession s(FixtureOptions({"--refuse"}));
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(s.Screen().Received().find('\x1b'), std::string::npos);
  EXPECT_EQ(s.Screen().Text(1), "Rechazado antes de dibujar.");
}

TEST(TerminalLife, UnusableTerminalIsRefusedWithoutTouchingIt) {
  const struct {
    const char* term;
    bool stdinIsTerminal;
    const char* message;
  } cases[] = {
      {"xterm-256color", false, "la entrada o la salida estándar no lo es"},
      {"no-such-terminal", true, "no conoce la terminal \"no-such-terminal\""},
      {"dumb", true, "que pueda mover el cursor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    PtyOptions o = FixtureOptions();
    o.term = c.term;
    o.stdinIsTerminal = c.stdinIsTerminal;
    PtySession s(o);
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_NE(WEXITSTATUS(*status), 0);
    EXPECT_TRUE(Shows(s.Screen(), c.message)) << Rows(s.Screen());
    EXPECT_EQ(s.Screen().Received().find('\x1b'), std::string::npos);
  }
}

TEST(TerminalLife, TerminationSignalsGiveTheTerminalBack) {
  for (int sig : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    SCOPED_TRACE(strsignal(sig));
    auto s = StartFixture();
    s->Signal(sig);
    const auto status = s->WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig);
    ExpectTerminalGivenBack(*s);
  }
}

// A termination signal ends the program wherever it falls: in a wait, between a check and a
// wait, while a frame goes out. Sent at once after the first frame, and while the program is
// busy echoing keys and pointer motion.
TEST(TerminalLife, NoTerminationSignalIsLost) {
  const int signals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
  for (int run = 0; run < 40; ++run) {
    const int sig = signals[run % 4];
    SCOPED_TRACE(std::to_string(run) + " " + strsignal(sig));
    auto s = std::make_unique<PtySession>(FixtureOptions());
    if (run % 3 == 0) {
      // As soon as the first frame begins to arrive.
      ASSERT_TRUE(
          s->WaitFor([&] { return s->Screen().Received().find("fixture") != std::string::npos; }));
    } else {
      ASSERT_TRUE(s->WaitForText(1, "Tarmelon fixture"));
    }
    if (run % 3 == 2) {
      for (int column = 1; column <= 20; ++column) s->MouseSgr(3, column, 12, true, true);
      s->Type("bcm");
    }
    s->Signal(sig);
    const auto status = s->WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig);
    ExpectTerminalGivenBack(*s);
  }
}

// Started in a session of its own, the program gets no hang-up signal when its terminal goes
// away; it sees the end of its input, and ends as a hang-up would.
TEST(TerminalLife, ATerminalGoneWithoutAHangUpEndsTheProgram) {
  auto s = StartFixture(FixtureOptions({"--detached"}));
  s->HangUp();
  const auto status = s->WaitForExit();
  ASSERT_TRUE(status.has_value()) << "it still runs without its terminal";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGHUP);
}

TEST(TerminalLife, CrashesGiveTheTerminalBack) {
  for (const auto& [key, sig] : {std::pair{"x", SIGSEGV}, std::pair{"a", SIGABRT}}) {
    SCOPED_TRACE(strsignal(sig));
    auto s = StartFixture();
    s->Type(key);
    const auto status = s->WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig);
    ExpectTerminalGivenBack(*s);
  }
}

TEST(TerminalLife, CtrlCIsAKey) {
  auto s = StartFixture();
  s->Type("\x03");
  ASSERT_TRUE(WaitForKey(*s, 1, "3"));
  s->Type("q");
  const auto status = s->WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST(TerminalLife, ChildProcessGetsTheTerminalAsFoundAndGivesItBack) {
  auto s = StartFixture();
  VtScreen& vt = s->Screen();
  s->Type("s");
  ASSERT_TRUE(s->WaitFor([&] { return !vt.AltScreen() && Shows(vt, "HIJO"); }));
  EXPECT_FALSE(vt.MouseReporting());
  EXPECT_TRUE(vt.CursorVisible());
  s->Type("\r");  // the child reads a line: echo and canonical mode are back
  ASSERT_TRUE(s->WaitFor([&] { return vt.AltScreen() && vt.Text(1) == "Tarmelon fixture"; }));
  EXPECT_TRUE(vt.MouseAnyMotion());
  EXPECT_EQ(vt.Text(4), "░▒▓█╔═╗║╚╝ ñáé¿ ☺♥");
  s->Type("\x1b[A");
  EXPECT_TRUE(WaitForKey(*s, 2, "0 72"));
}

TEST(TerminalLife, StopFromOutsideRestoresAndContinueRepaints) {
  PtyOptions o = FixtureOptions();
  o.asJob = true;
  auto s = StartFixture(o);
  VtScreen& vt = s->Screen();
  s->Signal(SIGTSTP);
  ASSERT_TRUE(s->WaitForStop());
  ASSERT_TRUE(s->WaitFor([&] { return !vt.AltScreen(); }));
  EXPECT_FALSE(vt.MouseReporting());
  s->Signal(SIGCONT);
  ASSERT_TRUE(s->WaitForRunning());
  ASSERT_TRUE(s->WaitFor([&] { return vt.AltScreen() && vt.Text(1) == "Tarmelon fixture"; }));
  EXPECT_TRUE(vt.MouseAnyMotion());
  s->Type("k");
  EXPECT_TRUE(WaitForKey(*s, 1, "107"));
}

TEST(TerminalLife, TimerTicksWhileTheProgramPolls) {
  auto s = StartFixture();
  s->Type("t");
  ASSERT_TRUE(WaitForKey(*s, 1, "116"));
  EXPECT_TRUE(s->WaitFor([&] {
    const std::string row = s->Screen().Text(12);
    return row.rfind("TICKS ", 0) == 0 && std::stoi(row.substr(6)) >= 3;
  })) << s->Screen().Text(12);
}

}  // namespace
}  // namespace tarmelon::e2e
