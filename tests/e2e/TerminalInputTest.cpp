// Keys and mouse reports typed into a real terminal reach the program as DOS delivers them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FixtureSession.h"

namespace tarmelon::e2e {
namespace {

// A character is delivered as its code alone, and an extended key as 0 and its scan code. Several
// keys come in both the "[" and the "O" form that terminals send.
TEST(TerminalInput, KeysAsDosDeliversThem) {
  auto s = StartFixture();
  const struct {
    const char* typed;
    const char* delivered;
  } keys[] = {
      {"\x1b[A", "0 72"},
      {"\x1bOB", "0 80"},
      {"\x1b[D", "0 75"},
      {"\x1bOC", "0 77"},
      {"\x1b[H", "0 71"},
      {"\x1b[4~", "0 79"},
      {"\x1b[5~", "0 73"},
      {"\x1b[6~", "0 81"},
      {"\x1b[2~", "0 82"},
      {"\x1b[3~", "0 83"},
      {"\x1bOP", "0 59"},
      {"\x1b[21~", "0 68"},
      {"\x1b[1;5D", "0 115"},
      {"\x1b[1;5C", "0 116"},
      {"\x1bx", "0 45"},
      {"\x1b"
       "F",
       "0 33"},
      {"ñ", "164"},
      {"¿", "168"},
      {"\r", "13"},
      {"\x7f", "8"},
      {"\x03", "3"},
      {"€", nullptr},
      {"\x1b[99~", nullptr},
      {"A", "65"},
  };
  // Counts only the keys that should arrive. The two null entries do not advance it, so "A" must
  // come as key 22, and a stray delivery would shift it.
  int n = 0;
  for (const auto& k : keys) {
    s->Type(k.typed);
    if (k.delivered == nullptr) continue;  // dropped or swallowed: the next key shows it
    ASSERT_TRUE(WaitForKey(*s, ++n, k.delivered))
        << testing::PrintToString(std::string(k.typed)) << " -> " << s->Screen().Text(10);
  }
}

TEST(TerminalInput, AComputationThatSaysItsStepsTestsForKeysAtFullSpeed) {
  // 40000 steps of a few microseconds, each followed by a key test: the tests cost next to
  // nothing, where a loop taken for one that waits would wait up to a tick at each.
  PtySession s(FixtureOptions({"--computing"}));
  const auto status = s.WaitForExit(60s);
  ASSERT_TRUE(status.has_value()) << "still computing after a minute";
  EXPECT_EQ(*status, 0);
  std::string line;
  for (int row = 1; row <= s.Screen().Rows(); ++row) {
    if (s.Screen().Text(row).rfind("COMPUTING", 0) == 0) line = s.Screen().Text(row);
  }
  int steps = 0;
  double with = 0, without = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "COMPUTING %d STEPS WITH %lf MS WITHOUT %lf MS", &steps,
                        &with, &without),
            3)
      << line;
  EXPECT_EQ(steps, 40000);
  EXPECT_LT(with, 2 * without + 50) << line;
}

TEST(TerminalInput, LoneEscAfterTheEscapeDelay) {
  auto s = StartFixture(FixtureOptions({}, {{"ESCDELAY", "40"}}));
  s->Type("\x1b");
  ASSERT_TRUE(WaitForKey(*s, 1, "27"));
  // Sent only after the first Esc has arrived, so that the two bytes cannot be read as one
  // sequence.
  s->Type("\x1b");
  ASSERT_TRUE(WaitForKey(*s, 2, "27"));
  s->Type("\x1bq");  // within the delay: Alt+Q, not Esc and q
  ASSERT_TRUE(WaitForKey(*s, 3, "0 16"));
}

TEST(TerminalInput, SgrMouseReports) {
  auto s = StartFixture();
  s->MouseSgr(0, 10, 5, true);
  ASSERT_TRUE(WaitForMouse(*s, 10, 5, 1));
  s->MouseSgr(0, 20, 6, true, true);  // dragged
  ASSERT_TRUE(WaitForMouse(*s, 20, 6, 1));
  s->MouseSgr(2, 20, 6, true);
  ASSERT_TRUE(WaitForMouse(*s, 20, 6, 3));
  s->MouseSgr(0, 20, 6, false);
  ASSERT_TRUE(WaitForMouse(*s, 20, 6, 2));
  s->MouseSgr(2, 21, 7, false);
  ASSERT_TRUE(WaitForMouse(*s, 21, 7, 0));
  s->MouseSgr(3, 30, 8, true, true);  // plain motion
  ASSERT_TRUE(WaitForMouse(*s, 30, 8, 0));
  // Beyond the page a press is none, and it stays none on the page until released.
  s->Type("\x1b[<0;200;90M\x1b[<32;40;9M");
  ASSERT_TRUE(WaitForMouse(*s, 40, 9, 0));
  s->Type("\x1b[<0;40;9m\x1b[<0;41;9M");
  ASSERT_TRUE(WaitForMouse(*s, 41, 9, 1));
}

TEST(TerminalInput, X10MouseReports) {
  auto s = StartFixture();
  s->MouseX10(0, 12, 3);
  ASSERT_TRUE(WaitForMouse(*s, 12, 3, 1));
  s->MouseX10(32, 14, 3);
  ASSERT_TRUE(WaitForMouse(*s, 14, 3, 1));
  // Code 3 is a release that names no button, so whatever was held is cleared.
  s->MouseX10(3, 14, 3);
  ASSERT_TRUE(WaitForMouse(*s, 14, 3, 0));
  s->MouseX10(2, 1, 1);
  ASSERT_TRUE(WaitForMouse(*s, 1, 1, 2));
  s->MouseX10(3, 1, 1);
  ASSERT_TRUE(WaitForMouse(*s, 1, 1, 0));
}

}  // namespace
}  // namespace tarmelon::e2e
