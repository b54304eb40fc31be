/*
 * Opens the About box, the time and date windows and the menu row notice under scripted keys and
 * clicks, and checks their drawing, what closes them and what they give back. The windows restore
 * the screen before they return, so a timer handler copies the page at the ticks into pagesSeen,
 * where the tests look afterwards. A test boots its machine first, draws a desktop if it needs
 * one, then hooks the handler and writes the script, and only then opens the window. Input left
 * unread in the script shows which key or click closed it.
 */
#include <algorithm>
#include <vector>

#include "Cp437.h"
#include "InformationWindows.h"
#include "MachineFixture.h"
#include "Program.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "Terminate.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// Every different page the timer sees: what the screen showed from tick to tick.
std::vector<PageBytes> pagesSeen;
// The timer vector takes a plain function, which is why the pages lie outside the fixture. Only a
// page equal to the one just before is dropped: A, A, B, A is kept as A, B, A, so a look that
// comes back is seen again.
void RecordPage() {
  PageBytes page;
  TheMachine().video.CopyOut(page);
  if (pagesSeen.empty() || pagesSeen.back() != page) pagesSeen.push_back(page);
}

class InformationWindowsTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    // The list outlives each test's fixture; without this a test could find its page among those
    // of the test before.
    pagesSeen.clear();
  }
  void TearDown() override {
    ClockStop();
    // Undoes the handler that the test without heap installs, which would otherwise stay set for
    // later tests.
    SetClockFailureStop(nullptr);
  }

  void BootOn(ClockSetting start, bool colour = true) {
    Settings s;
    s.clockStart = start;
    Boot(s, colour);
    pagesSeen.clear();
  }

  // A desktop to draw over; the windows must give it back exactly.
  void Desktop() {
    // A pattern in place of a blank screen: a window that restored only spaces, or missed some
    // cells, would show in the comparison.
    FillBackground(1, 7, '\xB0');
    WriteAt(1, 1, 7, 15, std::string(80, '\xDB'));
  }
  void RecordTicks() { machine->timer.SetVector(Timer::kTimerVector, &RecordPage); }

  // Columns and rows count from 1. Byte 0 of a cell is its character, byte 1 its attribute.
  static std::uint8_t At(const PageBytes& p, int column, int row, int byte = 0) {
    return p[static_cast<std::size_t>(CellOffset(column, row) + byte)];
  }
  static std::string TextOf(const PageBytes& p, int column, int row, int length) {
    std::string s;
    for (int c = column; c < column + length; ++c) s.push_back(static_cast<char>(At(p, c, row)));
    return s;
  }
  // A frame's top or bottom edge with a text in it, from column x1 to x2.
  static std::string Edge(char left, char line, char right, int x1, int x2, int textAt,
                          std::string_view text) {
    // For x1 = 18, x2 = 53 and textAt = 32 the edge has 53 - 18 + 1 = 36 cells, and the text
    // starts at index 14. The text must fit before the right corner, or replace would overwrite it
    // or lengthen the string.
    std::string s(static_cast<std::size_t>(x2 - x1 + 1), line);
    s.front() = left;
    s.back() = right;
    s.replace(static_cast<std::size_t>(textAt - x1), text.size(), text);
    return s;
  }
  static bool AnyPage(const std::function<bool(const PageBytes&)>& pred) {
    return std::any_of(pagesSeen.begin(), pagesSeen.end(), pred);
  }
};

TEST_F(InformationWindowsTest, AboutBoxDrawing) {
  Desktop();
  const PageBytes before = Page();
  RecordTicks();
  user().Idle(200).Key(13);
  AboutBox();
  EXPECT_EQ(Page(), before) << "the screen is given back";
  ASSERT_FALSE(pagesSeen.empty());
  // The first page recorded already holds the whole box, as the desktop was drawn before the
  // handler was hooked.
  const PageBytes& waiting = pagesSeen.front();
  EXPECT_EQ(TextOf(waiting, 18, 5, 36), Edge('\xC9', '\xCD', '\xBB', 18, 53, 32, " Acerca "));
  EXPECT_EQ(At(waiting, 18, 5, 1), 0x7F);
  EXPECT_EQ(TextOf(waiting, 22, 8, 8), "Tarmelon");
  EXPECT_EQ(At(waiting, 22, 8, 1), 0x70);
  EXPECT_EQ(TextOf(waiting, 30, 10, 9), "Versión I"_cp);
  EXPECT_EQ(TextOf(waiting, 27, 12, 8), "OSTRELIA");
  std::string bottom = " " + machine->settings.contact;
  bottom.resize(80, ' ');
  EXPECT_EQ(TextOf(waiting, 1, 25, 80), bottom);
  EXPECT_EQ(At(waiting, 1, 25, 1), 0x70);
  EXPECT_EQ(At(waiting, 80, 25, 1), 0x70);
  EXPECT_EQ(TextOf(waiting, 29, 18, 13), "╔═══════════╗"_cp);
  EXPECT_EQ(TextOf(waiting, 29, 19, 13), "║    OK     ║"_cp);
  EXPECT_EQ(At(waiting, 30, 19, 1), 0x2F);
  EXPECT_EQ(At(waiting, 34, 19, 1), 0x2F);
  // The button starts at column 29, so its K is at column 35. That letter alone has another
  // colour, and it is also the key that closes the box.
  EXPECT_EQ(At(waiting, 35, 19, 1), 0x2E);
  EXPECT_EQ(At(waiting, 28, 20, 1), kShadowAttribute);
  // Pressed, the button has the two halves of each attribute swapped: 0x2F becomes 0xF2, and the
  // K's 0x2E becomes 0xE2.
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return At(p, 34, 19) == 'O' && At(p, 34, 19, 1) == 0xF2 && At(p, 35, 19, 1) == 0xE2 &&
           At(p, 30, 19, 1) == 0xF2;
  })) << "the pressed look";
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return At(p, 22, 8) == 'T' && At(p, 34, 19) == ' ' && At(p, 29, 18, 1) == 0x7F;
  })) << "the box without its button before the screen comes back";
  EXPECT_EQ(user().Tones(), std::vector<int>({450, 0}));
}

TEST_F(InformationWindowsTest, AboutBoxFollowsTheTitleScreenAtStartUp) {
  RecordTicks();
  user().Idle(500).Key('k');
  // The k closes the About box and nothing is left for the menu, so the exception is the expected
  // way out and the last frame is the menu's screen.
  EXPECT_THROW(RunProgram(), ScriptExhausted);  // the menu waits on
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return At(p, 1, 1) == 0xDB && TextOf(p, 22, 8, 8) == "Tarmelon" && At(p, 22, 8, 1) == 0x70 &&
           TextOf(p, 29, 19, 13) == "║    OK     ║"_cp;
  })) << "the About box over the desktop";
  const PageBytes& last = *backend->LastFrame().page;
  EXPECT_EQ(TextOf(last, 19, 6, 15), "    Tarmelon   ") << "the title box again";
  // The T of the box's "Tarmelon" stood in this cell; now it shows the background again.
  EXPECT_EQ(At(last, 22, 8), 0xB0) << "no About box left";
}

TEST_F(InformationWindowsTest, AboutBoxCutsLongSettingsToItsRoom) {
  Settings s;
  s.credit = "UNA ORGANIZACIÓN CON UN NOMBRE MUY LARGO";
  s.credit2 = std::string(40, 'd');
  s.contact = std::string(100, 'c');
  Boot(s);
  RecordTicks();
  user().Idle(100).Key(27);
  AboutBox();
  ASSERT_FALSE(pagesSeen.empty());
  const PageBytes& waiting = pagesSeen.front();
  // From column 27 there are 26 cells before the frame at 53. The capital Ó has no CP437 code and
  // becomes one question mark, so the cut counts converted characters and not UTF-8 bytes.
  EXPECT_EQ(TextOf(waiting, 27, 12, 26), "UNA ORGANIZACI?N CON UN NO");
  EXPECT_EQ(At(waiting, 53, 12), 0xBA) << "the frame stays";
  EXPECT_EQ(TextOf(waiting, 20, 14, 33), std::string(33, 'd')) << "the second credit line";
  EXPECT_EQ(At(waiting, 53, 14), 0xBA);
  // The contact starts at column 2, which leaves 79 of its 100 characters on the row.
  EXPECT_EQ(TextOf(waiting, 2, 25, 79), std::string(79, 'c'));
}

TEST_F(InformationWindowsTest, AboutBoxClosesOnItsKeysOnly) {
  struct Case {
    std::vector<std::uint8_t> ignored;
    std::uint8_t closing;
  };
  // The last case ends its ignored keys with 0 and 75, the two bytes of an extended key; neither
  // may close the box.
  for (const Case& c :
       {Case{{}, 'k'}, {{}, 'K'}, {{}, 13}, {{}, 27}, {{'x', ' ', 'O', 10, 0, 75}, 'k'}}) {
    Boot();
    for (std::uint8_t k : c.ignored) user().Key(k);
    // Anything the box would close on too early is left over in the script.
    user().Key(c.closing).Key('z');
    AboutBox();
    std::uint8_t next = 0;
    ASSERT_TRUE(machine->keyboard.KeyPressed());
    next = machine->keyboard.ReadKey();
    // Had an ignored key closed the box, the next key read would be one of those after it, or the
    // closing key, and not the z.
    EXPECT_EQ(next, 'z') << "closing key " << int{c.closing};
    EXPECT_TRUE(user().ScriptDone());
  }
}

TEST_F(InformationWindowsTest, AboutBoxClosesOnAClickOnItsButton) {
  struct Case {
    int column, row;
    std::uint8_t buttons;
    bool closes;
  };
  // The button takes clicks on its frame too: columns 29 to 41, rows 18 to 20. The cells just
  // outside are tried on all four sides, and then, on the button itself, the button values 3 and
  // 4, which do not count.
  for (const Case& c : {Case{35, 19, 1, true},
                        {29, 18, 2, true},
                        {41, 20, 1, true},
                        {29, 20, 2, true},
                        {28, 19, 1, false},
                        {42, 19, 1, false},
                        {35, 17, 1, false},
                        {35, 21, 2, false},
                        {35, 19, 3, false},
                        {35, 19, 4, false}}) {
    Boot();
    // If the click closes the box, both keys stay unread. If not, the box ignores the z and closes
    // on the Esc, and nothing is left.
    user().Click(c.column, c.row, c.buttons).Idle(50).Key('z').Key(27);
    AboutBox();
    std::string left;
    while (machine->keyboard.KeyPressed())
      left.push_back(static_cast<char>(machine->keyboard.ReadKey()));
    if (c.closes) {
      EXPECT_EQ(left, "z\x1b") << c.column << "," << c.row << " buttons " << int{c.buttons};
    } else {
      EXPECT_EQ(left, "") << c.column << "," << c.row << " buttons " << int{c.buttons};
    }
  }
}

TEST_F(InformationWindowsTest, TimeWindowRunsTheClockUntilEnter) {
  BootOn({2001, 3, 2, 10, 0, 0});
  Desktop();
  const PageBytes before = Page();
  RecordTicks();
  // Half a second a step: the fake clock moves on between the ticks of one step.
  for (int i = 0; i < 6; ++i) user().Idle(500);
  user().Key('x').Idle(500).Key(13);
  TimeWindow();
  EXPECT_EQ(Page(), before) << "no clock and no window left";
  EXPECT_FALSE(ClockInstalled());
  // The clock hooked itself over RecordPage and must put it back. The times collected below also
  // show that it went on calling the handler it replaced.
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &RecordPage);

  auto clockAt = [](const PageBytes& p) {
    std::string s;
    for (int c = 32; c <= 39; ++c) s.push_back(static_cast<char>(At(p, c, 15)));
    return s;
  };
  std::vector<std::string> times;
  for (const PageBytes& p : pagesSeen) {
    // The H of the title "Hora" at column 34, row 14 tells the pages with the window up from those
    // of the bare desktop.
    if (At(p, 34, 14) == 'H') times.push_back(clockAt(p));
  }
  ASSERT_GE(times.size(), 3u);
  EXPECT_EQ(times.front(), "10:00.00");
  // Six idles of 500 ms make 3 seconds, and the one after the ignored x brings 3.5, which still
  // shows as 03.
  EXPECT_EQ(times.back(), "10:00.03");
  const PageBytes& shown = pagesSeen.front();
  EXPECT_EQ(At(shown, 32, 15, 1), 0x4E);
  EXPECT_EQ(TextOf(shown, 30, 14, 11), "┌───Hora──┐"_cp);
  EXPECT_EQ(TextOf(shown, 28, 17, 28), "Pulse [ENTER] Para Continuar");
  EXPECT_EQ(At(shown, 28, 17, 1), 0x4E);

  // While the window waits, a tick changes the clock's cells and nothing else.
  for (std::size_t i = 2; i < pagesSeen.size(); ++i) {
    if (At(pagesSeen[i], 34, 14) != 'H' || At(pagesSeen[i - 1], 34, 14) != 'H') continue;
    for (int offset = 0; offset < kPageBytes; ++offset) {
      // Two bytes make a cell: on 80 columns offset 163 belongs to cell index 81, which is column
      // 2 of row 2.
      const int column = offset / 2 % kColumns + 1, row = offset / 2 / kColumns + 1;
      if (row == 15 && column >= 32 && column <= 39) continue;
      ASSERT_EQ(pagesSeen[i][static_cast<std::size_t>(offset)],
                pagesSeen[i - 1][static_cast<std::size_t>(offset)])
          << "cell " << column << "," << row;
    }
  }
}

TEST_F(InformationWindowsTest, TimeWindowUnhooksTheClockWhenItsWaitIsCutShort) {
  const std::int64_t heap = machine->heap.Free();
  // With an empty script the wait throws at once, so the clock and the memory can only be released
  // by unwinding. A vector left hooked would keep drawing into a window that is gone.
  EXPECT_THROW(TimeWindow(), ScriptExhausted);
  EXPECT_FALSE(ClockInstalled());
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &Timer::BiosTimer);
  EXPECT_EQ(machine->heap.Free(), heap) << "buffer and snapshot given back";
}

TEST_F(InformationWindowsTest, TimeWindowWithoutHeapForTheClockEndsTheProgram) {
  Settings s;
  // The snapshot takes 4000 bytes and leaves 3999, one too few for the clock.
  s.heapBytes = 4000 + 3999;  // the snapshot fits, the clock's buffer does not
  Boot(s);
  SetClockFailureStop(&Terminate);
  ASSERT_EQ(ExitStatusOf([] { TimeWindow(); }), 0);
  const std::string left = LeftText(machine->video);
  EXPECT_EQ(left.substr(0, left.find('\n')),
            "Error en asignación de memoria..elimine código ó desactive reloj del programa.");
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &Timer::BiosTimer);
}

TEST_F(InformationWindowsTest, DateWindowOnFridaySecondOfMarch2001) {
  BootOn({2001, 3, 2, 10, 0, 0});
  Desktop();
  const PageBytes before = Page();
  // The x, the space and an extended key must all be passed over; a window that closed on one of
  // them would leave script behind.
  user().Idle(100).Keys("x ").Extended(72).Idle(100).Key(13);
  DateWindow();
  EXPECT_TRUE(user().ScriptDone()) << "only Enter closes it";
  EXPECT_EQ(Page(), before);
  const PageBytes& shown = *backend->LastFrame().page;
  EXPECT_EQ(TextOf(shown, 25, 15, 26), "VIERNES 2 DE MARZO DE 2001");
  EXPECT_EQ(At(shown, 25, 15, 1), 0x4E);
  EXPECT_EQ(TextOf(shown, 20, 14, 41), Edge('\xDA', '\xC4', '\xBF', 20, 60, 35, "Fecha Actual"));
  EXPECT_EQ(TextOf(shown, 20, 16, 41),
            Edge('\xC0', '\xC4', '\xD9', 20, 60, 25, "Pulse [ENTER] Para Continuar"));
  // The frame begins at column 20: the shadow falls on its left side.
  EXPECT_EQ(At(shown, 19, 16, 1), kShadowAttribute);
}

TEST_F(InformationWindowsTest, MenuRowNoticeForTwelve) {
  Desktop();
  const PageBytes before = Page();
  RecordTicks();
  user().Idle(200).Key(13);
  int row = 12;
  CheckMenuRow(row);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(Page(), before);
  // The notice as it waited, after the sirens.
  const auto waiting = std::find_if(pagesSeen.begin(), pagesSeen.end(), [](const PageBytes& p) {
    return TextOf(p, 25, 19, 5) == "PULSE";
  });
  ASSERT_NE(waiting, pagesSeen.end());
  const PageBytes& shown = *waiting;
  EXPECT_EQ(TextOf(shown, 13, 10, 41), "SU VALOR \"POSICIONMENU\" QUE ASIGNO ES: 12");
  EXPECT_EQ(TextOf(shown, 12, 8, 57),
            " EL VALOR PERMITIDO PARA LA \"POSICIONMENU\" ES: [1  a  10]");
  EXPECT_EQ(TextOf(shown, 25, 13, 28), " SU VALOR SE AJUSTARA A \"1\" ");
  EXPECT_EQ(TextOf(shown, 12, 16, 39), "NOTA: LA \"POSICIONMENU\" ES PARA AJUSTAR");
  EXPECT_EQ(TextOf(shown, 12, 17, 47), "      LA POSICION EN  \"Y\"  DEL \"MENU DE BARRAS\"");
  EXPECT_EQ(TextOf(shown, 25, 19, 31), "PULSE  <ENTER>  PARA  CONTINUAR");
  EXPECT_EQ(At(shown, 32, 19, 1), 0x1F);
  EXPECT_EQ(At(shown, 25, 19, 1), 0x4E);
  EXPECT_EQ(At(shown, 40, 19, 1), 0x4E);
  // Index 57 of an edge that starts at column 10 is column 67, so the [X] covers 67 to 69, the
  // cells the click cases below aim at.
  EXPECT_EQ(TextOf(shown, 10, 6, 61),
            Edge('\xC9', '\xCD', '\xBB', 10, 70, 32, " Mensaje de Error ").replace(57, 3, "[X]"));
  EXPECT_EQ(At(shown, 67, 6, 1), 0x02);
  EXPECT_EQ(At(shown, 10, 6, 1), 0x4E);
  EXPECT_FALSE(user().Tones().empty()) << "the sirens";
}

TEST_F(InformationWindowsTest, MenuRowNoticeOnAMonochromeScreen) {
  Boot({}, false);
  DetectVideo();
  RecordTicks();
  user().Idle(100).Key(27);
  MenuRowNotice(0);
  ASSERT_FALSE(pagesSeen.empty());
  // The same cell has 0x4E on a colour screen.
  EXPECT_EQ(At(pagesSeen.front(), 25, 19, 1), 0x70);
  EXPECT_EQ(TextOf(pagesSeen.front(), 13, 10, 40), "SU VALOR \"POSICIONMENU\" QUE ASIGNO ES: 0");
}

TEST_F(InformationWindowsTest, MenuRowNoticeClosesAndMarksWhatClosedIt) {
  struct Case {
    const char* what;
    std::function<void(HeadlessBackend&)> script;
    // Which of the two marks, <ENTER> or [X], must be seen highlighted before the notice goes; the
    // other must not be.
    bool enterMarked, closeMarked;
  };
  const std::vector<Case> cases = {
      {"Enter", [](HeadlessBackend& u) { u.Key(13); }, true, false},
      {"Esc", [](HeadlessBackend& u) { u.Key(27); }, false, true},
      {"click <ENTER>", [](HeadlessBackend& u) { u.Click(32, 19, 1); }, true, false},
      {"right click end of <ENTER>", [](HeadlessBackend& u) { u.Click(38, 19, 2); }, true, false},
      {"click [X]", [](HeadlessBackend& u) { u.Click(69, 6, 1); }, false, true},
      {"ignored first",
       [](HeadlessBackend& u) {
         // Each click misses by one thing: a column past the end of <ENTER>, a column before the
         // [X], both buttons at once, and a row below. Only the Esc at the end closes the notice.
         u.Key('x').Click(39, 19, 1).Click(66, 6, 1).Click(35, 19, 3).Click(35, 20, 1).Key(27);
       },
       false, true},
  };
  for (const Case& c : cases) {
    Boot();
    Desktop();
    const PageBytes before = Page();
    RecordTicks();
    pagesSeen.clear();
    user().Idle(200);  // past the sirens: the mouse's reset drops what came before
    c.script(user());
    user().Key('z');
    MenuRowNotice(11);
    EXPECT_EQ(Page(), before) << c.what;
    ASSERT_TRUE(machine->keyboard.KeyPressed()) << c.what;
    EXPECT_EQ(machine->keyboard.ReadKey(), 'z') << c.what << ": closed on its input";
    // The highlight is gone once the screen is restored, so it is looked for in the recorded
    // pages; 0x0F replaces the resting 0x1F of <ENTER> and 0x02 of the [X].
    const bool enter = AnyPage(
        [](const PageBytes& p) { return At(p, 32, 19) == '<' && At(p, 32, 19, 1) == 0x0F; });
    const bool close =
        AnyPage([](const PageBytes& p) { return At(p, 67, 6) == '[' && At(p, 67, 6, 1) == 0x0F; });
    EXPECT_EQ(enter, c.enterMarked) << c.what;
    EXPECT_EQ(close, c.closeMarked) << c.what;
  }
}

TEST_F(InformationWindowsTest, ARowInRangeIsKept) {
  // Both ends of the range and a value inside it.
  for (int row : {1, 5, 10}) {
    int value = row;
    const PageBytes before = Page();
    CheckMenuRow(value);  // would fail on the empty script if the notice opened
    EXPECT_EQ(value, row);
    EXPECT_EQ(Page(), before);
  }
}

TEST_F(InformationWindowsTest, TerminateRemovesTheClockAndTheHeldVectors) {
  Desktop();
  // The vectors are saved before the clock hooks the timer, so what is held is the BIOS handler,
  // which Terminate must leave in place.
  SaveCurrentVectors();
  ClockStart(72, 25, 14, 4);
  ClockShow(true);
  user().Tick();
  EXPECT_EQ(ExitStatusOf([] { Terminate("ADIOS"); }), 0);
  EXPECT_FALSE(ClockInstalled());
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &Timer::BiosTimer);
  // One more tick after the end: a clock still hooked would write its eight characters from column
  // 72 of row 25, which must stay blank.
  user().Tick();
  EXPECT_EQ(LeftText(machine->video).substr(0, 6), "ADIOS\n");
  EXPECT_EQ(Text(72, 25, 8), std::string(8, ' '));
}

}  // namespace
}  // namespace tarmelon
