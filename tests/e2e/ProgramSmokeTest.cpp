// The real program on the real terminal: it draws its screen and gives the terminal back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>

#include "FixtureSession.h"

namespace tarmelon::e2e {
namespace {

TEST(Program, DrawsItsScreenAndGivesTheTerminalBackOnSigterm) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  PtySession s(o);
  VtScreen& vt = s.Screen();
  ASSERT_TRUE(s.WaitFor([&] {
    if (!vt.AltScreen()) return false;
    for (int row = 1; row <= 25; ++row) {
      if (!vt.Text(row).empty()) return true;
    }
    return false;
  }));
  s.Signal(SIGTERM);
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
  ExpectTerminalGivenBack(s);
}

}  // namespace
}  // namespace tarmelon::e2e
