// The desktop in terminals shorter than its page: at 80x24 a view of 24 of its rows that
// follows what the user must see; smaller, a notice in front of a page that nothing acts on.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <string>
#include <vector>

#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

PtyOptions DesktopOn(int columns, int rows) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.columns = columns;
  o.rows = rows;
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  return o;
}

// Every cell of the terminal, to tell that a screen came back exactly as it was.
std::vector<VtCell> Snapshot(const VtScreen& vt) {
  std::vector<VtCell> cells;
  for (int row = 1; row <= vt.Rows(); ++row) {
    for (int column = 1; column <= vt.Columns(); ++column) cells.push_back(vt.At(column, row));
  }
  return cells;
}

bool Same(const std::vector<VtCell>& a, const std::vector<VtCell>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const VtCell &x = a[i], &y = b[i];
    if (x.ch != y.ch || x.fg != y.fg || x.bg != y.bg || x.reverse != y.reverse ||
        x.blink != y.blink || x.bold != y.bold) {
      return false;
    }
  }
  return true;
}

bool NoticeShown(const VtScreen& vt) {
  return vt.Text(1).starts_with("Tarmelon necesita una terminal de 80x24");
}

// The keys that, acting on the hidden bar, would open DIRECTORIO and choose its last item,
// TERMINAR PROGRAMA.
constexpr const char* kEndKeys[] = {"\r", "\x1b[A", "\r"};

TEST(SmallTerminal, NothingTypedBehindTheNoticeActs) {
  PtySession s(DesktopOn(80, 25));
  VtScreen& vt = s.Screen();
  ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << Rows(vt);
  s.Type("k");
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO")) << Rows(vt);
  ASSERT_TRUE(s.WaitForQuiet(200ms));
  const std::vector<VtCell> before = Snapshot(vt);

  s.Resize(70, 20);
  ASSERT_TRUE(s.WaitFor([&] { return NoticeShown(vt); })) << Rows(vt);
  // Each key is read and answered with the bell; the program goes on.
  for (const char* key : kEndKeys) {
    const int bells = vt.Bells();
    s.Type(key);
    ASSERT_TRUE(s.WaitFor([&] { return vt.Bells() > bells; })) << "no bell for a key";
  }
  s.Click(6, 1);  // on DIRECTORIO, were the page there
  EXPECT_FALSE(s.WaitForExit(300ms).has_value()) << "the program ended behind the notice";
  EXPECT_TRUE(NoticeShown(vt)) << Rows(vt);

  s.Resize(80, 25);
  EXPECT_TRUE(s.WaitFor([&] { return Same(Snapshot(vt), before); })) << Rows(vt);
}

TEST(SmallTerminal, AKeyBehindTheNoticeAtStartLeavesTheAboutBox) {
  PtySession s(DesktopOn(70, 20));
  VtScreen& vt = s.Screen();
  ASSERT_TRUE(s.WaitFor([&] { return NoticeShown(vt); })) << Rows(vt);
  const int bells = vt.Bells();
  s.Type("\r");
  ASSERT_TRUE(s.WaitFor([&] { return vt.Bells() > bells; }));
  s.Resize(80, 25);
  ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; })) << Rows(vt);
  EXPECT_TRUE(s.WaitForQuiet(300ms));
  EXPECT_EQ(vt.Cells(34, 19, 2), "OK") << Rows(vt);
  EXPECT_FALSE(s.WaitForExit(100ms).has_value());
}

}  // namespace
}  // namespace tarmelon::e2e
