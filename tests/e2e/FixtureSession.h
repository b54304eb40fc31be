// Starting the terminal fixture on a pseudo-terminal and reading its rows.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "PtySession.h"

namespace tarmelon::e2e {

inline PtyOptions FixtureOptions(std::vector<std::string> arguments = {},
                                 std::vector<std::pair<std::string, std::string>> env = {}) {
  PtyOptions o;
  o.program = TARMELON_FIXTURE;
  o.arguments = std::move(arguments);
  o.environment = std::move(env);
  return o;
}

// Started, and its first frame all there: the cursor comes back to the top-left corner
// only once every row is drawn.
inline std::unique_ptr<PtySession> StartFixture(PtyOptions o = FixtureOptions()) {
  auto s = std::make_unique<PtySession>(std::move(o));
  const VtScreen& vt = s->Screen();
  EXPECT_TRUE(s->WaitFor([&] {
    return vt.Text(1) == "Tarmelon fixture" && vt.CursorRow() == 1 && vt.CursorColumn() == 1;
  })) << vt.Text(1);
  return s;
}

// The fixture echoes the n-th key it read on row 10.
inline bool WaitForKey(PtySession& s, int n, const std::string& bytes) {
  const std::string expected = "KEY " + std::to_string(n) + ": " + bytes;
  return s.WaitFor([&] { return s.Screen().Text(10) == expected; });
}

inline bool WaitForMouse(PtySession& s, int column, int row, int buttons) {
  const std::string expected =
      "MOUSE " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(buttons);
  return s.WaitFor([&] { return s.Screen().Text(11) == expected; });
}

// The terminal as the program found it: normal screen, no mouse reports, cursor visible.
inline void ExpectTerminalGivenBack(PtySession& s) {
  EXPECT_FALSE(s.Screen().AltScreen());
  EXPECT_FALSE(s.Screen().MouseReporting());
  EXPECT_TRUE(s.Screen().CursorVisible());
  // The emulator keeps no saved modes; the restore must still have been asked for.
  const std::string& bytes = s.Screen().Received();
  for (const char* mode : {"1000", "1001", "1002", "1003", "1005", "1006", "1015"}) {
    EXPECT_NE(bytes.find(std::string("\x1b[?") + mode + "r"), std::string::npos) << mode;
  }
}

}  // namespace tarmelon::e2e
