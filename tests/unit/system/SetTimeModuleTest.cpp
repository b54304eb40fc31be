/*
 * Types hours and minutes into SetTimeModule and checks the fields, the clock it sets and the
 * ticking clock in its own box. The hours are taken first and change nothing by themselves; valid
 * minutes set the time with zero seconds and the module asks for the hours again. Tests that stop
 * at a prompt read the page left there, but the ticking clock is removed as the tool unwinds, so
 * it is read from the last page recorded at a tick. The remaining tests leave through Esc and S
 * and check that the screen, the timer hook and a clock installed earlier come back, and that
 * setting the time does not disturb the measured running time.
 */
#include <functional>

#include "Cp437.h"
#include "ElapsedTime.h"
#include "SystemCommands.h"
#include "SystemFixture.h"

namespace tarmelon {
namespace {

using Script = std::function<void(HeadlessBackend&)>;

class SetTimeModuleTest : public SystemTest {
 protected:
  // The module until the script runs dry: it then waits for a key where the test looks.
  void RunUntilWaiting(const Script& script) {
    // The script is a function and not a string because some cases need extended keys. It is
    // handed the current backend, so BootSystem has to run first.
    script(user());
    RunUntilDry(SetTimeModule);
  }
  // The box being typed has its frame in 14 on 1 and the other one is 0 on 7, so these two tell
  // which field the module is waiting for.
  bool HoursBoxTyping() const { return PageAttr(Page(), 13, 10) == 0x1E; }
  bool MinutesBoxTyping() const { return PageAttr(Page(), 13, 14) == 0x1E; }
  std::string HoursField() const { return PageText(Page(), 17, 11, 2); }
};

TEST_F(SetTimeModuleTest, TheHoursField) {
  struct Case {
    const char* what;
    Script keys;
    bool accepted;
    std::string field;  // columns 17 and 18 of row 11 when the module waits again
  };
  const std::string empty = "\xB1\xB1";
  // 0xB1 marks a place still to be typed and 0xB2 is the box's filling. A value taken with one
  // digit thus ends in 0xB2, and 00 is shown as 0 in the same way, while a lone 2 is followed by
  // 0xB1 as the module waits for more. A refused value empties the field.
  const Case cases[] = {
      {"25 is refused at the second digit", [](HeadlessBackend& u) { u.Keys("25"); }, false, empty},
      {"9 then Enter", [](HeadlessBackend& u) { u.Keys("9\r"); }, true, "9\xB2"},
      {"Enter alone", [](HeadlessBackend& u) { u.Keys("\r"); }, false, empty},
      {"00", [](HeadlessBackend& u) { u.Keys("00"); }, true, "0\xB2"},
      {"23", [](HeadlessBackend& u) { u.Keys("23"); }, true, "23"},
      {"24", [](HeadlessBackend& u) { u.Keys("24"); }, false, empty},
      {"one digit waits", [](HeadlessBackend& u) { u.Keys("2"); }, false, "2\xB1"},
      {"letters and function keys do nothing",
       [](HeadlessBackend& u) { u.Keys("aZ ").Extended(59).Extended(72).Key(8); }, false, empty},
      {"Alt+1 and Alt+0 (120, 129) type nothing",
       [](HeadlessBackend& u) { u.Extended(120).Extended(129); }, false, empty},
      {"Alt+B types 0", [](HeadlessBackend& u) { u.Extended(48); }, false, "0\xB1"},
      {"Alt+N and Alt+M type 1 and 2", [](HeadlessBackend& u) { u.Extended(49).Extended(50); },
       true, "12"},
  };
  for (const Case& k : cases) {
    BootSystem();
    RunUntilWaiting(k.keys);
    EXPECT_EQ(HoursField(), k.field) << k.what;
    EXPECT_EQ(PageAttr(Page(), 17, 11), 0x1E) << k.what;
    EXPECT_EQ(HoursBoxTyping(), !k.accepted) << k.what;
    EXPECT_EQ(MinutesBoxTyping(), k.accepted) << k.what;
    // The single beep belongs to the hours being accepted; refused values and ignored keys make no
    // sound.
    EXPECT_EQ(backend->Bells(), k.accepted ? 1 : 0) << k.what << ": a beep for a value taken";
    EXPECT_EQ(machine->clock.Time().hour, 10) << k.what << ": nothing set yet";
  }
}

TEST_F(SetTimeModuleTest, MinutesSetTheClockWithZeroSecondsAndTheHoursAreAskedAgain) {
  struct Case {
    const char* keys;
    int hour, minute;
    const char* minutesShown;
  };
  for (const Case& k :
       {Case{"2359", 23, 59, "59"}, {"0\r0\r", 0, 0, "0\xB2"}, {"9\r30", 9, 30, "30"}}) {
    BootSystem();
    // Time for the clock to tick after the setting, less than a second in all.
    user().Idle(1500).Keys(k.keys).Idle(600);
    RunUntilDry(SetTimeModule);
    const DosTime t = machine->clock.Time();
    EXPECT_EQ(t.hour, k.hour) << k.keys;
    EXPECT_EQ(t.minute, k.minute) << k.keys;
    // The machine had run for 1500 ms before the keys, so its seconds were no longer 0: the zero
    // comes from the setting.
    EXPECT_EQ(t.second, 0) << k.keys;
    EXPECT_TRUE(HoursBoxTyping()) << k.keys;
    EXPECT_EQ(HoursField(), "\xB1\xB1") << k.keys;
    EXPECT_EQ(PageText(Page(), 17, 15, 2), k.minutesShown) << "the minutes box keeps them";
    char clock[9];
    // Hours, minutes and seconds take eight characters, and the ninth holds the terminator. The
    // seconds are fixed at 00 because just 600 ms pass after the setting.
    std::snprintf(clock, sizeof clock, "%02d:%02d.00", k.hour, k.minute);
    EXPECT_EQ(PageText(LastTickPage(), 39, 14, 8), clock) << "the clock shows what was set";
  }
}

TEST_F(SetTimeModuleTest, AWrongMinuteAsksOnlyForTheMinutesAgain) {
  // 9 with Enter fills the hours, then 60 is one more than the highest minute.
  user().Keys("9\r60");
  RunUntilDry(SetTimeModule);
  EXPECT_TRUE(MinutesBoxTyping());
  EXPECT_EQ(PageText(Page(), 17, 15, 2), "\xB1\xB1");
  EXPECT_EQ(HoursField(), "9\xB2") << "the hours stay taken";
  EXPECT_EQ(machine->clock.Time().hour, 10);
}

TEST_F(SetTimeModuleTest, TheScreenWithTheClockInItsBox) {
  Desktop();
  // 1100 ms after a boot at 10:00:00 the clock must read 10:00.01.
  user().Idle(1100);
  RunUntilDry(SetTimeModule);
  const PageBytes p = LastTickPage();
  EXPECT_EQ(PageText(p, 31, 9, 24), " Módulo De Ajustar Hora "_cp);
  EXPECT_EQ(PageChar(p, 8, 9), 0xC9);
  EXPECT_EQ(PageAttr(p, 9, 10), 0x30);
  EXPECT_EQ(PageText(p, 13, 10, 11), "╔═══HORA══╗"_cp);
  EXPECT_EQ(PageText(p, 13, 14, 11), "╔═MINUTOS═╗"_cp);
  EXPECT_EQ(PageText(p, 14, 15, 9), std::string(9, '\xB2'));
  EXPECT_EQ(PageAttr(p, 14, 15), 0x70);
  EXPECT_EQ(PageText(p, 61, 11, 13), "║ E N T E R ║"_cp);
  EXPECT_EQ(PageText(p, 61, 15, 13), "║  E  S  C  ║"_cp);
  EXPECT_EQ(PageAttr(p, 62, 15), 0x70);
  EXPECT_EQ(PageText(p, 36, 12, 15), "╔═════════════╗"_cp);
  EXPECT_EQ(PageText(p, 37, 13, 13), " HORA ACTUAL ");
  // The eight characters of the clock start two columns inside the box, in columns 39 to 46, the
  // same cells whose colour is checked next.
  EXPECT_EQ(PageText(p, 37, 14, 13), "  10:00.01   ");
  for (int col = 39; col <= 46; ++col) EXPECT_EQ(PageAttr(p, col, 14), 0x4E) << col;
  EXPECT_EQ(PageText(p, 36, 15, 15), "╚═════════════╝"_cp);
}

TEST_F(SetTimeModuleTest, EscThenNKeepsTheDigitsAndEscThenSRestoresTheScreen) {
  Desktop();
  const PageBytes before = Page();
  // Follows 1, then Esc: x is no answer, so the question stays until n closes it. The 2 then joins
  // the digit already typed and makes 12. The second Esc is answered with s and the module
  // returns.
  user().Key('1').Key(27).Idle(300).Key('x').Key('n').Idle(100).Key('2').Idle(100);
  user().Key(27).Idle(300).Key('s');
  SetTimeModule();
  EXPECT_TRUE(backend->ScriptDone());
  EXPECT_EQ(Page(), before);
  EXPECT_FALSE(ClockInstalled());
  // The fixture had put RecordPage on the timer vector; finding it there again shows that the
  // module's clock took its hook off.
  EXPECT_EQ(machine->timer.GetVector(Timer::kTimerVector), &RecordPage) << "no hook left";
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return PageText(p, 28, 12, 29) == "¿DEVERAS DESEAS SALIR?  [S/N]"_cp &&
           PageAttr(p, 28, 12) == 0x1E && PageText(p, 17, 11, 1) == "1";
  })) << "the question, with the digit behind it";
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    // At rest the button is 0 on 7, so background 1 on its cells marks the short time it is shown
    // pressed.
    return PageChar(p, 62, 15) == ' ' && PageAttr(p, 62, 15) == 0x10 &&
           PageText(p, 63, 15, 9) == " E  S  C ";
  })) << "the ESC button flashing";
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    // The hours box back in 0 on 7 tells a 12 that was accepted from digits still being typed.
    return PageText(p, 17, 11, 3) == "12\xB2" && PageAttr(p, 13, 10) == 0x70;
  })) << "the 1 kept: 12 taken";
}

TEST_F(SetTimeModuleTest, EnterFlashesItsButton) {
  user().Keys("9").Key(13);
  RunUntilDry(SetTimeModule);
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return PageText(p, 62, 11, 11) == " E N T E R " && PageAttr(p, 62, 11) == 0x10;
  }));
  // The flash is over by the time the module waits for the minutes.
  EXPECT_EQ(PageAttr(Page(), 62, 11), 0x70);
}

TEST_F(SetTimeModuleTest, AClockAlreadyInstalledGoesBackToItsPlace) {
  // A clock may be installed without being shown, and the module has to bring back either state.
  for (const bool shown : {true, false}) {
    BootSystem();
    Desktop();
    const PageBytes desktop = Page();
    ClockStart(30, 18, 14, 4);  // under the module's window
    if (shown) ClockShow(true);
    user().Idle(600).Key(27).Idle(300).Key('s').Idle(200);
    SetTimeModule();
    EXPECT_TRUE(AnyPage([](const PageBytes& p) { return PageText(p, 39, 14, 3) == "10:"; }))
        << "in the box while the module is open";
    // Looks for a page with the clock in the module's box while the old place shows anything but
    // the window's own blanks in 0x30; there must be none.
    EXPECT_FALSE(AnyPage([](const PageBytes& p) {
      return PageText(p, 39, 14, 3) == "10:" &&
             (PageText(p, 30, 18, 8) != std::string(8, ' ') || PageAttr(p, 30, 18) != 0x30);
    })) << "nothing of its old place shows through the window";
    EXPECT_TRUE(ClockInstalled());
    EXPECT_EQ(ClockShown(), shown);
    const ClockPlace place = CurrentClockPlace();
    EXPECT_EQ(place.column, 30);
    EXPECT_EQ(place.row, 18);
    EXPECT_EQ(place.foreground, 14);
    EXPECT_EQ(place.background, 4);
    // A shown clock covers cells of the desktop, so it is hidden before the page is compared with
    // the one saved earlier.
    if (shown) ClockShow(false);  // gives back the cells it kept on being shown there
    EXPECT_EQ(Page(), desktop) << "shown: " << shown;
    ClockStop();
  }
}

TEST_F(SetTimeModuleTest, TheElapsedTimeOfTheRunIsNotChangedByASetting) {
  RecordStartTime();
  // The run starts at 10:00 and lasts a minute before the clock is set back to 08:00. Subtracting
  // the start time from the new time alone would give a negative span.
  user().Idle(60000).Keys("0800");
  RunUntilDry(SetTimeModule);
  ASSERT_EQ(machine->clock.Time().hour, 8);
  // PrintElapsedTime writes at the cursor, so the cursor goes to a known place where the 32
  // characters can be read back.
  SetTextColours(7, 0);
  MoveCursor(1, 1);
  PrintElapsedTime();
  // A frame's wait after the last key makes the run 16 ms longer than the script's minute.
  EXPECT_EQ(Text(1, 1, 32), "Tiempo Transcurrido: 00:01:00.01");
}

}  // namespace
}  // namespace tarmelon
