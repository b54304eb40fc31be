#include "BarMenu.h"
#include "Cp437.h"
#include "MachineFixture.h"
#include "Mouse.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr std::uint8_t kNormal = 0x70;    // 0 on 7
constexpr std::uint8_t kSelected = 0x20;  // 0 on 2

class BarMenuTest : public MachineTest {
 protected:
  // The records go back to the old machine's heap before it is replaced.
  void Boot(Settings settings = {}, bool colour = true, std::vector<std::string> args = {}) {
    menu = {};
    MachineTest::Boot(std::move(settings), colour, std::move(args));
  }

  // UNO at column 5, DOS at 9, TRES (no items) at 13. UNO's items stand in column 4, rows 3
  // to 5; its header MAS opens a submenu in column 9 from row 5 on.
  void Build(int barRow = 1) {
    MenuInit(menu, barRow, 0, 7, 0, 2);
    AddTitle(menu, "UNO", " AYUDA UNO");
    AddTitle(menu, "DOS", " AYUDA DOS");
    AddTitle(menu, "TRES", " AYUDA TRES");
    AddItem(menu, "UNO", "PRIMERO", " AYUDA PRIMERO", 101);
    AddItem(menu, "UNO", "SEGUNDO LARGO", " AYUDA SEGUNDO", 102);
    AddSubmenu(menu, "UNO", "MAS", " AYUDA MAS");
    AddSubItem(menu, "UNO", "MAS", "S1", " AYUDA S1", 111);
    AddSubItem(menu, "UNO", "MAS", "S2 MAS ANCHO", " AYUDA S2", 112);
    AddItem(menu, "DOS", "B1", " AYUDA B1", 121);
    AddItem(menu, "DOS", "B2", " AYUDA B2", 122);
  }

  // Runs the menu until the script runs dry, leaving the screen as the user saw it then.
  void RunDry() { EXPECT_THROW(RunMenu(menu), ScriptExhausted); }

  static std::string Padded(std::string text) {
    PadTo80(text);
    return text;
  }

  MenuTitle& Title(int n) {
    MenuTitle* t = menu.first;
    while (--n > 0) t = t->next;
    return *t;
  }

  MenuHandle menu;
};

TEST_F(BarMenuTest, RecordsArePlacedAsTheyAreAdded) {
  Build();
  EXPECT_EQ(Title(1).column, 5);
  EXPECT_EQ(Title(2).column, 9);
  EXPECT_EQ(Title(3).column, 13);
  EXPECT_EQ(&Title(4), &Title(1)) << "the titles form a ring";
  EXPECT_EQ(Title(1).previous, &Title(3));
  EXPECT_EQ(Title(1).help.View(), Padded(" AYUDA UNO"));

  const MenuTitle& uno = Title(1);
  EXPECT_EQ(uno.count, 3);
  EXPECT_EQ(uno.width, 13);
  const MenuItem& header = *uno.items->previous;
  EXPECT_EQ(header.label.View(), "MAS\x1A");
  EXPECT_EQ(header.code, 0);
  EXPECT_EQ(header.column, 4);
  EXPECT_EQ(header.row, 5);
  EXPECT_EQ(header.subCount, 2);
  EXPECT_EQ(header.subWidth, 12);
  EXPECT_EQ(header.firstSubItem->column, 9);
  EXPECT_EQ(header.firstSubItem->row, 5);
  EXPECT_EQ(header.firstSubItem->next->row, 6);
  EXPECT_EQ(header.firstSubItem->next->next, header.firstSubItem);
  EXPECT_EQ(Title(3).items, nullptr);
}

TEST_F(BarMenuTest, SubmenuHeaderCountsItsArrowInTheWidth) {
  MenuInit(menu, 1, 0, 7, 0, 2);
  AddTitle(menu, "T", "");
  AddSubmenu(menu, "T", "CABECERA", "");
  AddItem(menu, "T", "CORTO", "", 1);
  EXPECT_EQ(menu.first->width, 9);
}

TEST_F(BarMenuTest, RecordsAreChargedToTheHeapAndAShortHeapStops) {
  const std::int64_t before = machine->heap.Free();
  Build();
  EXPECT_LE(machine->heap.Free(), before - 3 * static_cast<std::int64_t>(sizeof(MenuTitle)) -
                                      7 * static_cast<std::int64_t>(sizeof(MenuItem)));

  Settings s;
  s.heapBytes = static_cast<std::int64_t>(sizeof(MenuTitle)) + 10;
  Boot(s);
  MenuInit(menu, 1, 0, 7, 0, 2);
  AddTitle(menu, "UNO", "");
  user().Key(13);  // the heap stop waits for Enter
  EXPECT_EQ(ExitStatusOf([&] { AddTitle(menu, "DOS", ""); }), kHeapExhaustedStatus)
      << "a second title does not fit";
}

TEST_F(BarMenuTest, UnknownTitleOrHeaderIsAProgrammingError) {
  Build();
  EXPECT_THROW(AddItem(menu, "CUATRO", "X", "", 1), std::logic_error);
  EXPECT_THROW(AddSubItem(menu, "UNO", "MENOS", "X", "", 1), std::logic_error);
  EXPECT_THROW(AddSubItem(menu, "UNO", "PRIMERO", "X", "", 1), std::logic_error)
      << "an ordinary item is no header";
}

TEST_F(BarMenuTest, EmptyMenuAnswersZeroAtOnce) {
  MenuInit(menu, 1, 0, 7, 0, 2);
  EXPECT_EQ(RunMenu(menu), 0);
}

TEST_F(BarMenuTest, BarWithHelpAndStatusLines) {
  Build();
  RunDry();
  EXPECT_EQ(Text(5, 1, 13), "UNO DOS TRES ");
  EXPECT_EQ(Attr(5, 1), kSelected);
  EXPECT_EQ(Attr(9, 1), kNormal);
  EXPECT_EQ(Row(24), Padded(" AYUDA UNO"));
  for (int c = 1; c <= 80; ++c) ASSERT_EQ(Attr(c, 24), kSelected) << c;
  EXPECT_EQ(Row(25), std::string(52, ' ') + "<ENTER>   <ESC>" + " \x18  \x19  \x1B  \x1A  ");
  EXPECT_EQ(Attr(1, 25), kNormal);
  EXPECT_EQ(Attr(78, 25), kNormal);
}

TEST_F(BarMenuTest, EscGives27AndGivesTheScreenBack) {
  Build();
  WriteAt(1, 24, 15, 1, "LO QUE HABIA");
  const PageBytes before = Page();
  user().Extended(80).Extended(80).Key(27);
  EXPECT_EQ(RunMenu(menu), 27);
  const PageBytes after = Page();
  for (int offset = CellOffset(1, 2); offset < kPageBytes; ++offset) {
    ASSERT_EQ(after[static_cast<std::size_t>(offset)], before[static_cast<std::size_t>(offset)])
        << "offset " << offset;
  }
  EXPECT_EQ(Text(5, 1, 3), "UNO");
  EXPECT_EQ(Attr(5, 1), kNormal) << "the bar is left with every title normal";
}

TEST_F(BarMenuTest, ArrowsAndCapitalLettersWalkTheRingOfTitles) {
  struct Case {
    std::vector<std::uint8_t> keys;
    int title;
  };
  const Case cases[] = {
      {{0, 77}, 2}, {{0, 77, 0, 77, 0, 77}, 1},  {{0, 75}, 3}, {{'M'}, 2},
      {{'K'}, 3},   {{'m', 'k', 'x', 0, 59}, 1},
  };
  for (const Case& c : cases) {
    Boot();
    Build();
    for (std::uint8_t k : c.keys) user().Key(k);
    user().Key(27);
    EXPECT_EQ(RunMenu(menu), 27);
    EXPECT_EQ(menu.first->currentTitle, &Title(c.title)) << "case ending at " << c.title;
  }
}

TEST_F(BarMenuTest, MenuReopensOnTheTitleAndItemLastLeft) {
  Build();
  user().Extended(77).Extended(80).Extended(80).Key(27);  // DOS, open, B2, Esc
  EXPECT_EQ(RunMenu(menu), 27);
  RunDry();
  EXPECT_EQ(Attr(9, 1), kSelected);
  EXPECT_EQ(Attr(5, 1), kNormal);
  user().Key(13);
  RunDry();
  EXPECT_EQ(Text(8, 4, 2), "B2");
  EXPECT_EQ(Attr(8, 4), kSelected);
  EXPECT_EQ(Attr(8, 3), kNormal);
  EXPECT_EQ(Row(24), Padded(" AYUDA B2"));
}

TEST_F(BarMenuTest, PullDownWindowAndWrappingItems) {
  Build();
  user().Extended(80);
  RunDry();
  EXPECT_EQ(Char(2, 2), 201);
  EXPECT_EQ(Char(18, 2), 187);
  EXPECT_EQ(Char(2, 6), 200);
  EXPECT_EQ(Char(18, 6), 188);
  EXPECT_EQ(Attr(1, 6), kShadowAttribute);
  EXPECT_EQ(Text(4, 3, 7), "PRIMERO");
  EXPECT_EQ(Attr(4, 3), kSelected);
  EXPECT_EQ(Text(4, 5, 4), "MAS\x1A");
  EXPECT_EQ(Row(24), Padded(" AYUDA PRIMERO"));

  struct Case {
    std::vector<std::uint8_t> keys;  // then Enter
    std::uint8_t code;
  };
  const Case cases[] = {
      {{0, 80}, 101},
      {{0, 80, 0, 80}, 102},
      {{0, 80, 0, 72, 0, 80, 0, 80}, 102},  // up from the first item wraps to the header
      {{0, 80, 0, 72, 13}, 111},
      {{0, 80, 0, 72, 13, 0, 72}, 112},
      {{0, 77, 0, 80}, 121},
      {{13, 0, 77, 0, 72}, 122},
  };
  for (const Case& c : cases) {
    Boot();
    Build();
    for (std::uint8_t k : c.keys) user().Key(k);
    user().Key(13);
    EXPECT_EQ(RunMenu(menu), c.code) << "case " << &c - cases;
  }
}

TEST_F(BarMenuTest, RightArrowInAPullDownOpensTheNextWithItsRememberedItem) {
  Build();
  user().Extended(77).Extended(80).Extended(80).Key(27);  // DOS's pull-down left on B2
  ASSERT_EQ(RunMenu(menu), 27);
  user().Extended(75).Key(13).Extended(77);  // UNO, open, then right
  RunDry();
  EXPECT_EQ(Attr(9, 1), kSelected);
  EXPECT_EQ(Text(8, 4, 2), "B2");
  EXPECT_EQ(Attr(8, 4), kSelected);
  EXPECT_NE(Char(2, 2), 201) << "UNO's pull-down is gone";
  EXPECT_EQ(Char(6, 2), 201) << "DOS's pull-down frame";
}

TEST_F(BarMenuTest, SubmenuOpensBesideItsHeaderAndRemembersItsItem) {
  Build();
  user().Extended(80).Extended(72).Key(13);
  RunDry();
  EXPECT_EQ(Char(7, 4), 201);
  EXPECT_EQ(Char(22, 7), 188);
  EXPECT_EQ(Text(9, 5, 2), "S1");
  EXPECT_EQ(Attr(9, 5), kSelected);
  EXPECT_EQ(Attr(4, 5), kSelected) << "the header stays highlighted";
  EXPECT_EQ(Row(24), Padded(" AYUDA S1"));

  Boot();
  Build();
  user().Extended(80).Extended(72).Key(13).Extended(80).Key(27);
  ASSERT_EQ(RunMenu(menu), 27);
  user().Key(13);
  RunDry();
  EXPECT_EQ(Attr(4, 5), kSelected) << "the pull-down reopens on the header";
  user().Key(13).Key(13);
  RunDry();
  EXPECT_EQ(Attr(9, 6), kSelected) << "the submenu reopens on S2";
}

TEST_F(BarMenuTest, LeftInASubmenuMovesToThePreviousTitle) {
  Build();
  user().Extended(80).Extended(72).Key(13).Extended(75);
  RunDry();
  EXPECT_EQ(Attr(13, 1), kSelected);
  EXPECT_NE(Char(7, 4), 201) << "the submenu was erased";
}

TEST_F(BarMenuTest, TitleWithoutItemsOpensNothing) {
  Build();
  user().Extended(75).Key(13).Extended(80).Extended(75).Key(13);
  // TRES, Enter and Down do nothing; Left goes to DOS, Enter opens it and chooses B1 later.
  user().Key(13);
  EXPECT_EQ(RunMenu(menu), 121);

  Boot();
  Build();
  user().Key(13).Extended(75);
  RunDry();
  EXPECT_EQ(Attr(13, 1), kSelected);
  EXPECT_EQ(Row(25), std::string(52, ' ') + "<ENTER>   <ESC>" + " \x18  \x19  \x1B  \x1A  ")
      << "the status line stays on TRES";

  Boot();
  Build();
  user().Key(13).Extended(75).Extended(77).Extended(77).Key(13);
  // From UNO's open pull-down left to TRES closes it; right twice goes to DOS, Enter opens it.
  user().Key(13);
  EXPECT_EQ(RunMenu(menu), 121);
}

TEST_F(BarMenuTest, MonochromeForcesItsColours) {
  Boot({}, false);
  Build();
  RunDry();
  EXPECT_EQ(Attr(5, 1), 0x07);
  EXPECT_EQ(Attr(9, 1), 0x70);
  EXPECT_EQ(Attr(1, 24), 0x07);
}

TEST_F(BarMenuTest, BarRowOutsideOneToTenCountsAsOne) {
  MenuInit(menu, 11, 0, 7, 0, 2);
  AddTitle(menu, "UNO", "");
  EXPECT_EQ(menu.first->row, 1);
  MenuInit(menu, 10, 0, 7, 0, 2);
  AddTitle(menu, "UNO", "");
  AddItem(menu, "UNO", "X", "", 1);
  EXPECT_EQ(menu.first->row, 10);
  EXPECT_EQ(menu.first->items->row, 12);
}

// The mouse: a click is a press seen by one poll and a release.
TEST_F(BarMenuTest, ClickOnAnotherTitleOpensItsPullDown) {
  Build();
  user().Click(10, 1);
  RunDry();
  EXPECT_EQ(Attr(9, 1), kSelected);
  EXPECT_EQ(Attr(5, 1), kNormal);
  EXPECT_EQ(Attr(8, 3), kSelected) << "B1 highlighted in the open pull-down";

  Boot();
  Build();
  user().Click(12, 1).Key(13);  // the blank behind DOS still belongs to it
  EXPECT_EQ(RunMenu(menu), 121);
}

TEST_F(BarMenuTest, ClicksOnTheStatusLine) {
  struct Case {
    int column;
    std::uint8_t code;  // after the click, Enter
  };
  // <ENTER> opens UNO, an arrow moves; <ESC> leaves at once (27).
  for (const Case& c : {Case{55, 101}, {63, 27}, {67, 27}, {78, 121}, {72, 101}, {10, 101}}) {
    Boot();
    Build();
    user().Click(c.column, 25).Key(13).Key(13);
    EXPECT_EQ(RunMenu(menu), c.code) << "column " << c.column;
  }
}

TEST_F(BarMenuTest, ClicksInAnOpenList) {
  struct Case {
    int column, row;
    std::uint8_t buttons;
    std::uint8_t result;
  };
  const Case cases[] = {
      {4, 4, 1, 102},   // SEGUNDO LARGO
      {17, 3, 1, 101},  // the last column of the item area
      {18, 3, 1, 27},   // the frame: outside
      {40, 10, 1, 27},  // far outside
      {5, 4, 2, 27},    // the right button
      {5, 4, 3, 101},   // both buttons: ignored, Enter chooses PRIMERO
      {63, 25, 1, 27},  // <ESC>
  };
  for (const Case& c : cases) {
    Boot();
    Build();
    user().Key(13).Mouse(c.column, c.row, c.buttons).Mouse(c.column, c.row, 0).Key(13);
    EXPECT_EQ(RunMenu(menu), c.result) << c.column << "," << c.row;
  }

  Boot();
  Build();
  user().Key(13).Click(5, 5).Click(10, 6);  // header opens the submenu, then S2
  EXPECT_EQ(RunMenu(menu), 112);
}

// A press counts once: a list shown while the button is still down does not take that press
// for a click of its own, however long it is held and whatever the delay scale.
TEST_F(BarMenuTest, APressHeldWhileAListOpensActsOnlyOnce) {
  struct Case {
    const char* what;
    double delayScale;
    std::int64_t holdMs;
    std::vector<std::uint8_t> keysAfter;  // typed once the button is let go
    int column, row;                      // where the press is held
    bool openFirst;                       // Enter on the bar before the press
    std::uint8_t code;
  };
  const Case cases[] = {
      {"title, default delays", 1.0, 300, {13}, 10, 1, false, 121},
      {"title, no delays, a quick click", 0.0, 80, {13}, 10, 1, false, 121},
      {"title, no delays, a long click", 0.0, 300, {13}, 10, 1, false, 121},
      {"<ENTER> on the status line", 1.0, 300, {0, 80, 13}, 55, 25, false, 102},
      {"<ENTER> on the status line, no delays", 0.0, 300, {0, 80, 13}, 55, 25, false, 102},
      {"a submenu header", 1.0, 300, {13}, 5, 5, true, 111},
      {"a submenu header, no delays", 0.0, 80, {13}, 5, 5, true, 111},
      {"the right arrow with a pull-down open", 1.0, 300, {13}, 78, 25, true, 121},
  };
  for (const Case& c : cases) {
    Settings s;
    s.delayScale = c.delayScale;
    Boot(s);
    Build();
    if (c.openFirst) user().Key(13);
    user().Mouse(c.column, c.row, 1).Idle(c.holdMs).Mouse(c.column, c.row, 0);
    for (std::uint8_t k : c.keysAfter) user().Key(k);
    EXPECT_EQ(RunMenu(menu), c.code) << c.what;
  }
}

TEST_F(BarMenuTest, APressHeldFromBeforeTheMenuIsNoClick) {
  for (double scale : {1.0, 0.0}) {
    Settings s;
    s.delayScale = scale;
    Boot(s);
    Build();
    user().Mouse(10, 1, 1);  // on DOS, pressed while the screen before was up
    std::int32_t x, y, b;
    MouseStatus(x, y, b);
    ASSERT_EQ(b, 1);
    user().Idle(300).Mouse(10, 1, 0).Key(13).Key(13);
    EXPECT_EQ(RunMenu(menu), 101) << "scale " << scale << ": UNO opened by Enter, not DOS";

    // Let go, a new press on the same title counts.
    Boot(s);
    Build();
    user().Mouse(10, 1, 1);
    MouseStatus(x, y, b);
    user().Mouse(10, 1, 0).Click(10, 1).Key(13);
    EXPECT_EQ(RunMenu(menu), 121) << "scale " << scale;
  }
}

TEST_F(BarMenuTest, NoRatonMakesTheMenuIgnoreClicks) {
  for (const char* arg : {"NO_RATON", "no_raton"}) {
    Boot({}, true, {arg});
    Build();
    user().Click(10, 1).Key(13).Key(13);
    EXPECT_EQ(RunMenu(menu), 101) << arg;
  }
  Boot({}, true, {"OTRO", "NO_RATON"});
  Build();
  user().Click(10, 1).Key(13);
  EXPECT_EQ(RunMenu(menu), 121);
}

TEST_F(BarMenuTest, PointerShowsWhileTheMenuWaits) {
  Build();
  RunDry();
  EXPECT_TRUE(backend->LastFrame().pointerShown) << "on the bar";

  for (const std::vector<std::uint8_t>& scans :
       {std::vector<std::uint8_t>{80}, {80, 72, 13}, {80, 72, 13, 77}, {80, 77, 75, 77}}) {
    Boot();
    Build();
    for (std::uint8_t s : scans) {
      if (s == 13) {
        user().Key(13);
      } else {
        user().Extended(s);
      }
    }
    RunDry();
    EXPECT_TRUE(backend->LastFrame().pointerShown) << "after " << scans.size() << " keys";
  }
}

// On a terminal one row short, a window that took the view down to row 25 gives way to the
// bar, its pull-downs and its help line.
TEST_F(BarMenuTest, OnAShortTerminalTheBarIsInView) {
  user().ShowRows(24);
  HideCursor();
  Build();
  DrawWindow(7, 6, 76, 24, 0, 7, true, 0, ' ', 2, "");
  TheMachine().pump.PresentIfDue();
  ASSERT_EQ(user().ViewFirstRow(), 2);
  user().Key(13).Extended(80).Extended(80).Key(13);  // UNO's pull-down, down to MAS, its submenu
  RunDry();
  EXPECT_EQ(Text(9, 5, 2), "S1");
  EXPECT_EQ(user().ViewFirstRow(), 1);
}

}  // namespace
}  // namespace tarmelon
