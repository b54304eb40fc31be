#include "Cp437.h"
#include "ElapsedTime.h"
#include "MachineFixture.h"
#include "Program.h"
#include "Terminate.h"

namespace tarmelon {
namespace {

class ProgramTest : public MachineTest {
 protected:
  int RunUntilExit() {
    return ExitStatusOf([] { RunProgram(); });
  }
};

TEST(ElapsedText, FormatsAndCarries) {
  struct Case {
    double seconds;
    const char* text;
  };
  // 59.996 rounds to 60.00 and must carry into the minutes, not print as 60 seconds. A full day
  // drops out: 86461 s shows as 00:01:01.00.
  for (const Case& c : {Case{3 * 3600 + 4 * 60 + 5.67, "03:04:05.67"},
                        {9000, "02:30:00.00"},
                        {59.996, "00:01:00.00"},
                        {7.42, "00:00:07.42"},
                        {0, "00:00:00.00"},
                        {86400 + 61, "00:01:01.00"}}) {
    EXPECT_EQ(ElapsedText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(ProgramTest, TitleScreenCellForCell) {
  Settings s;
  s.clockStart = ClockSetting{2001, 3, 5, 17, 0, 0};
  Boot(s);
  user().Key(27);  // closes the About box
  // Look at the screen when the program first waits for a key: the bar menu on the desktop.
  EXPECT_THROW(RunProgram(), ScriptExhausted);
  const PageBytes& shown = *backend->LastFrame().page;
  // A cell takes two bytes, the character at CellOffset and its attribute in the next.
  auto cell = [&](int c, int r) { return shown[static_cast<std::size_t>(CellOffset(c, r))]; };
  auto attr = [&](int c, int r) { return shown[static_cast<std::size_t>(CellOffset(c, r) + 1)]; };
  // Apart from both ends, these are the blanks around the titles: DIRECTORIO fills 5 to 14, so 4
  // and 15 belong to the strip.
  for (int c : {1, 4, 15, 23, 36, 54, 64, 71, 80}) {  // the strip beside the titles
    EXPECT_EQ(cell(c, 1), 219);
    // The low four bits are the foreground, 7, and the high four the background, 15, which gives
    // 0xF7.
    EXPECT_EQ(attr(c, 1), 7 + 16 * 15);
  }
  EXPECT_EQ(cell(1, 2), 176);
  EXPECT_EQ(attr(1, 2), 0x71);
  EXPECT_EQ(cell(80, 23), 176) << "rows 24 and 25 carry the menu's help and status lines";
  std::string row5, row6;
  for (int c = 18; c <= 34; ++c) {
    row5.push_back(static_cast<char>(cell(c, 5)));
    row6.push_back(static_cast<char>(cell(c, 6)));
  }
  // The loop collects 17 cells, both borders included, so the converted literal must also have one
  // byte per cell.
  EXPECT_EQ(row5, std::string("║   Ostrelia    ║"_cp));
  EXPECT_EQ(row6, std::string("║    Tarmelon   ║"_cp));
  EXPECT_EQ(attr(19, 5), 0x4F);
  EXPECT_EQ(attr(17, 5), 8) << "shadow left of the box";
  EXPECT_EQ(attr(18, 8), 8) << "shadow below the box";
  EXPECT_EQ(cell(18, 8), 176) << "a shadow keeps the characters";
  EXPECT_TRUE(backend->LastFrame().cursor.Hidden());
}

// On a terminal one row short the About box shows with its contact line on row 25; the bar
// menu then brings row 1 back into view.
TEST_F(ProgramTest, OnAShortTerminalTheViewFollowsTheAboutBoxThenTheBar) {
  user().ShowRows(24);
  EXPECT_THROW(RunProgram(), ScriptExhausted);
  EXPECT_EQ(user().ViewFirstRow(), 2);
  Boot();
  user().ShowRows(24).Key(27);
  EXPECT_THROW(RunProgram(), ScriptExhausted);
  EXPECT_EQ(user().ViewFirstRow(), 1);
}

TEST_F(ProgramTest, MonochromeTitleScreen) {
  Boot({}, false);
  user().Key(27);  // closes the About box
  EXPECT_THROW(RunProgram(), ScriptExhausted);
  const PageBytes& shown = *backend->LastFrame().page;
  EXPECT_EQ(shown[1], 0x0F) << "bar strip white blocks on black";
  EXPECT_EQ(shown[static_cast<std::size_t>(CellOffset(1, 2) + 1)], 0x70) << "fill black on grey";
  EXPECT_EQ(shown[static_cast<std::size_t>(CellOffset(20, 6) + 1)], 0x70) << "title box 0 on 7";
}

TEST_F(ProgramTest, FarewellAndElapsedTime) {
  Settings s;
  s.clockStart = ClockSetting{2001, 3, 5, 17, 0, 0};
  Boot(s);
  // The user closes the About box and waits 7.42 s from the start, title box included, then
  // chooses the last item of DIRECTORIO, TERMINAR PROGRAMA.
  user().Key(27).Idle(7420).Extended(80).Extended(72).Key(13);
  ASSERT_EQ(RunUntilExit(), 0);
  EXPECT_EQ(LeftText(machine->video),
            "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA\nTiempo Transcurrido: 00:00:07.42\n");
}

TEST_F(ProgramTest, NoElapsedTimeAfterTheDosShell) {
  // Set by hand, so the test needs no real shell; with it the farewell stands without the time
  // line.
  Toolkit().dosShellUsed = true;
  EXPECT_THROW(Terminate("ADIOS"), ProgramExit);
  EXPECT_EQ(LeftText(machine->video), "ADIOS\n");
}

TEST_F(ProgramTest, RefusalEndsBeforeTheDesktopIsDrawn) {
  Settings s;
  s.clockStart = ClockSetting{2030, 12, 25, 9, 0, 0};
  Boot(s);
  // A refusal still ends with status 0, so only the text and the missing frames tell it from a
  // normal run.
  ASSERT_EQ(RunUntilExit(), 0);
  EXPECT_EQ(backend->Presents(), 0) << "nothing was shown full-screen";
  EXPECT_EQ(LeftText(machine->video).substr(0, 11), "!Lo Siento!");
}

}  // namespace
}  // namespace tarmelon
