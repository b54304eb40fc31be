// The desktop in terminals shorter than its page: at 80x24 a view of 24 of its rows that
// follows what the user must see; smaller, a notice in front of a page that nothing acts on.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// A folder for drive C:, gone with the test whatever its outcome.
class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tarmelon-e2e-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// The page on a terminal of 24 rows: which page row the terminal's first row shows.
struct View {
  const VtScreen& vt;
  int firstRow = 1;
  int Row(int pageRow) const { return pageRow - firstRow + 1; }
  std::string Text(int pageRow) const { return vt.Text(Row(pageRow)); }
  bool Has(int pageRow, std::string_view utf8) const {
    return Text(pageRow).find(utf8) != std::string::npos;
  }
  // The text cursor shows, at this cell of the page.
  bool CursorAt(int column, int pageRow) const {
    return vt.CursorVisible() && vt.CursorColumn() == column && vt.CursorRow() == Row(pageRow);
  }
};

// At 80x25, the About box closed with a key: the bar on the desktop.
void PastTheAboutBox(PtySession& s) {
  ASSERT_TRUE(s.WaitFor([&] { return s.Screen().Cells(34, 19, 2) == "OK"; })) << Rows(s.Screen());
  s.Type("k");
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO")) << Rows(s.Screen());
}

// A click on the title, and on the item once its pull-down stands, with the view on row 1.
void Choose(PtySession& s, Command c) {
  s.Click(c.titleColumn + 1, 1);
  ASSERT_TRUE(s.WaitFor([&] { return s.Screen().At(c.titleColumn - 3, c.itemRow).ch == 0xBA; }))
      << Rows(s.Screen());
  s.Click(c.titleColumn + 4, c.itemRow);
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
  ASSERT_NO_FATAL_FAILURE(PastTheAboutBox(s));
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

// The bar, a pull-down, the About box with its contact line on row 25, the hardware report
// down to row 25, the viewer's prompt pushed to row 25 and its name field: each in view when
// it is in use, clicks landing on the page row under them.
TEST(ShortTerminal, WhatIsInUseIsInView) {
  Folder c;
  std::ofstream(c.Path() + "/largo.txt") << std::string(100, 'x') << "\r\n"
                                         << [] {
                                              std::string lines;
                                              for (int i = 2; i <= 22; ++i)
                                                lines += "linea " + std::to_string(i) + "\r\n";
                                              return lines;
                                            }();
  PtyOptions o = DesktopOn(80, 24);
  o.environment.emplace_back("TARMELON_DRIVE_C", c.Path());
  PtySession s(o);
  VtScreen& vt = s.Screen();

  // The About box, its contact line on the terminal's last row: the page from row 2.
  View v{vt, 2};
  ASSERT_TRUE(s.WaitFor([&] { return vt.Cells(34, v.Row(19), 2) == "OK"; })) << Rows(vt);
  EXPECT_TRUE(v.Has(5, "Acerca")) << Rows(vt);
  EXPECT_TRUE(v.Has(25, "tarmelon@ostrelia.example")) << Rows(vt);
  s.Click(35, v.Row(18));  // the button's top frame, a row below on the terminal's
  v.firstRow = 1;
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO")) << Rows(vt);
  EXPECT_TRUE(v.Has(24, "SE MUESTRA TODO LO QUE SE PUEDE HACER")) << Rows(vt);

  // A pull-down from a click on its title, and its item from a click: the hardware report,
  // whose shadow falls on row 25.
  s.Click(56, 1);
  ASSERT_TRUE(s.WaitFor([&] { return v.Has(24, "HARDWARE"); })) << Rows(vt);
  EXPECT_TRUE(v.Has(1, "UTILERIAS") && v.Has(3, "HARDWARE DE TU PC")) << Rows(vt);
  s.Click(59, 3);
  v.firstRow = 2;
  ASSERT_TRUE(s.WaitFor([&] { return v.Has(6, "Equipo de Hardware de tu PC"); })) << Rows(vt);
  ASSERT_TRUE(s.WaitFor([&] { return v.Has(22, "Total de memoria convencional"); })) << Rows(vt);
  EXPECT_EQ(vt.Cells(9, v.Row(24), 5), "[Esc]");
  EXPECT_EQ(vt.At(40, v.Row(25)).fg, 8) << "the shadow on row 25";
  s.Type("\x1b");
  v.firstRow = 1;
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO")) << Rows(vt);

  // The viewer: its name field, then a page whose prompt a long line pushed to row 25.
  ASSERT_NO_FATAL_FAILURE(Choose(s, {16, 9}));
  ASSERT_TRUE(s.WaitFor([&] { return v.CursorAt(39, 13); })) << Rows(vt);
  EXPECT_TRUE(v.Has(10, "Contenido De Archivo")) << Rows(vt);
  s.Type("largo.txt\r");
  v.firstRow = 2;
  ASSERT_TRUE(s.WaitFor([&] { return v.Has(25, "Oprime [ENTER] Para Continuar"); })) << Rows(vt);
  EXPECT_TRUE(s.WaitFor([&] { return v.CursorAt(53, 25); })) << Rows(vt);
  EXPECT_EQ(v.Text(2), std::string(20, 'x'));  // the rest of the long line
  EXPECT_EQ(v.Text(23), "linea 22");

  // Back in the name field, which is in view where the view stands.
  s.Type("\x1b");
  ASSERT_TRUE(s.WaitFor([&] { return v.CursorAt(39, 13); })) << Rows(vt);
  EXPECT_TRUE(v.Has(10, "Contenido De Archivo")) << Rows(vt);

  // Out, and the end from the bar.
  s.Type("\x1b");
  v.firstRow = 1;
  ASSERT_TRUE(s.WaitForText(1, "DIRECTORIO")) << Rows(vt);
  ASSERT_NO_FATAL_FAILURE(Choose(s, {5, 8}));
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  EXPECT_EQ(vt.Text(1), "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA");
}

// A terminal made one row shorter and taller again while the desktop runs: the view, then
// the whole page as before.
TEST(ShortTerminal, AResizeToAndFrom24RowsKeepsThePage) {
  PtySession s(DesktopOn(80, 25));
  VtScreen& vt = s.Screen();
  ASSERT_NO_FATAL_FAILURE(PastTheAboutBox(s));
  s.Type("\x1b[D\x1b[D\r\r");  // UTILERIAS, HARDWARE DE TU PC
  ASSERT_TRUE(s.WaitForText(6, "Equipo de Hardware de tu PC")) << Rows(vt);
  ASSERT_TRUE(s.WaitForQuiet(200ms));
  const std::vector<VtCell> whole = Snapshot(vt);

  s.Resize(80, 24);
  const View v{vt, 2};
  ASSERT_TRUE(s.WaitFor([&] { return v.Has(6, "Equipo de Hardware de tu PC"); })) << Rows(vt);
  EXPECT_TRUE(s.WaitFor([&] { return vt.Cells(9, v.Row(24), 5) == "[Esc]"; })) << Rows(vt);
  s.Resize(80, 25);
  EXPECT_TRUE(s.WaitFor([&] { return Same(Snapshot(vt), whole); })) << Rows(vt);
  s.Type("\x1b");
  EXPECT_TRUE(s.WaitFor([&] { return vt.At(10, 6).ch == 0xB0; })) << Rows(vt);
}

}  // namespace
}  // namespace tarmelon::e2e
