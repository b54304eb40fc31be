/*
 * Types dates into SetDateModule and checks the clock it sets, the fields it asks for again and
 * the screen it draws. Year, month and day are entered in that order, and the date changes once
 * the day is accepted, after which the module starts over at the year. Most tests therefore stop
 * it when the script is dry and read which field is waiting; one leaves through the Esc question
 * to see the screen restored. Each case boots again, which puts the date back to 2 March 2001,
 * 10:00. DaysInMonth is tested directly.
 */
#include <functional>

#include "Cp437.h"
#include "DosClock.h"
#include "SystemCommands.h"
#include "SystemFixture.h"

namespace tarmelon {
namespace {

class SetDateModuleTest : public SystemTest {
 protected:
  void RunUntilWaiting(std::string_view keys) {
    user().Keys(keys);
    RunUntilDry(SetDateModule);
  }
  // The field being typed when the module waits: its box's frame in 14 on 1, or for the day
  // its placeholders with the box in 0 on 7.
  std::string FieldTyped() const {
    // The year and month boxes turn 14 on 1 while being typed, but the day's box stays 0 on 7, so
    // the day is known by its two empty placeholders. Once a day digit has been typed this gives
    // "?".
    if (PageAttr(Page(), 13, 10) == 0x1E) return "year";
    if (PageAttr(Page(), 26, 10) == 0x1E) return "month";
    if (PageAttr(Page(), 39, 10) == 0x70 && PageText(Page(), 43, 11, 2) == "\xB1\xB1") return "day";
    return "?";
  }
};

TEST(DaysInMonth, EveryMonthAndTheLeapYears) {
  const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(DaysInMonth(2001, month), days[month - 1]) << month;
  }
  // 2000 is a leap year although it is divisible by 100, because it is also divisible by 400.
  for (int year : {1988, 2000, 2004, 2048}) EXPECT_EQ(DaysInMonth(year, 2), 29) << year;
  for (int year : {1985, 2001, 2050}) EXPECT_EQ(DaysInMonth(year, 2), 28) << year;
}

TEST_F(SetDateModuleTest, DatesThatAreSet) {
  struct Case {
    const char* keys;
    int year, month, day;
  };
  // A field ends by itself when it is full and needs Enter when shorter: "20042\r29" is 2004, then
  // 2 with Enter, then 29. The first entry names Case so that the type of the list can be deduced.
  for (const Case& k : {Case{"20000229", 2000, 2, 29},
                        {"20042\r29", 2004, 2, 29},
                        {"19850101", 1985, 1, 1},
                        {"20501231", 2050, 12, 31},
                        {"20014\r30", 2001, 4, 30},
                        {"20011231", 2001, 12, 31}}) {
    BootSystem();
    RunUntilWaiting(k.keys);
    const DosDate d = machine->clock.Date();
    EXPECT_EQ(d.year, k.year) << k.keys;
    EXPECT_EQ(d.month, k.month) << k.keys;
    EXPECT_EQ(d.day, k.day) << k.keys;
    EXPECT_EQ(machine->clock.Time().hour, 10) << k.keys << ": the time of day stays";
    EXPECT_EQ(FieldTyped(), "year") << k.keys << ": asked again from the year";
  }
}

TEST_F(SetDateModuleTest, ValuesThatAreRefusedAskForTheSameFieldAgain) {
  struct Case {
    const char* keys;
    const char* field;
    const char* shown;  // the field's first columns when the module waits
  };
  for (const Case& k : {
           // 1984 and 2051 lie just outside the accepted years, whose ends 1985 and 2050 are set
           // in the test above. Of the keys "20010229", the year and the month are taken and just
           // the day is refused, since 2001 has no 29 February.
           Case{"1984", "year", "\xB1\xB1\xB1\xB1"},
           {"2051", "year", "\xB1\xB1\xB1\xB1"},
           {"199", "year", "199\xB1"},  // three digits need Enter
           {"199\r", "year", "\xB1\xB1\xB1\xB1"},
           {"\r", "year", "\xB1\xB1\xB1\xB1"},
           {"200113", "month", "\xB1\xB1"},
           {"200100", "month", "\xB1\xB1"},
           {"20010229", "day", "\xB1\xB1"},
           {"20010431", "day", "\xB1\xB1"},
           {"20010631", "day", "\xB1\xB1"},
           {"20010931", "day", "\xB1\xB1"},
           {"20011131", "day", "\xB1\xB1"},
           {"20010100", "day", "\xB1\xB1"},
       }) {
    BootSystem();
    RunUntilWaiting(k.keys);
    EXPECT_EQ(FieldTyped(), k.field) << k.keys;
    // The first digit's column in each box: the frame starts at 13, 26 or 39, followed by two
    // cells of filling for the year and three for the others.
    const int column = std::string(k.field) == "year"    ? 16
                       : std::string(k.field) == "month" ? 30
                                                         : 43;
    EXPECT_EQ(PageText(Page(), column, 11, static_cast<int>(std::string(k.shown).size())), k.shown)
        << k.keys;
    const DosDate d = machine->clock.Date();
    // The date packed into one number: 2001 * 10000 + 3 * 100 + 2 is the date of the boot.
    EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20010302) << k.keys << ": nothing set";
  }
}

TEST_F(SetDateModuleTest, TheScreenAndTheSentenceOfTheDateSet) {
  // Stops after the first digit of the day. The month typed as 02 is shown as a plain 2 once
  // taken, while the day still has a placeholder for its second digit, and the today box keeps the
  // old date.
  RunUntilWaiting("2000022");
  const PageBytes& typing = Page();
  EXPECT_EQ(PageText(typing, 31, 9, 25), " Módulo De Ajustar Fecha "_cp);
  EXPECT_EQ(PageText(typing, 13, 10, 11), "╔═══AÑO═══╗"_cp);
  EXPECT_EQ(PageText(typing, 26, 10, 11), "╔═══MES═══╗"_cp);
  EXPECT_EQ(PageText(typing, 39, 10, 11), "╔═══DIA═══╗"_cp);
  EXPECT_EQ(PageText(typing, 13, 11, 11), "║▓▓2000▓▓▓║"_cp);
  EXPECT_EQ(PageText(typing, 26, 11, 11), "║▓▓▓2▓▓▓▓▓║"_cp);
  EXPECT_EQ(PageText(typing, 39, 11, 11), "║▓▓▓2▒▓▓▓▓║"_cp);
  EXPECT_EQ(PageAttr(typing, 40, 11), 0x70) << "the day's box stays black on grey";
  EXPECT_EQ(PageAttr(typing, 43, 11), 0x1E);
  EXPECT_EQ(PageText(typing, 17, 14, 40), "╔══════════════════════════════════════╗"_cp);
  EXPECT_EQ(PageText(typing, 18, 15, 38), "            FECHA ACTUAL              ");
  EXPECT_EQ(PageText(typing, 18, 16, 38), "  VIERNES 2 DE MARZO DE 2001          ");
  EXPECT_EQ(PageAttr(typing, 20, 16), 0x4E);

  BootSystem();
  RunUntilWaiting("20000229");
  EXPECT_EQ(PageText(Page(), 18, 16, 38), "  MARTES 29 DE FEBRERO DE 2000        ")
      << "the box drawn again for the date just set";
}

TEST_F(SetDateModuleTest, EscThenNRedrawsTheTodayBoxAndEscThenSRestoresTheScreen) {
  Desktop();
  const PageBytes before = Page();
  // The first Esc is answered with a small n and the second with a capital S, so both cases of
  // letter are tried. The question covers columns 25 to 53 of row 15, inside the today box, which
  // must be redrawn after the N.
  user().Keys("19").Key(27).Idle(300).Key('n').Idle(100).Key(27).Idle(300).Key('S');
  SetDateModule();
  EXPECT_TRUE(backend->ScriptDone());
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return PageText(p, 25, 15, 29) == "¿DEVERAS DESEAS SALIR?  [S/N]"_cp;
  }));
  EXPECT_TRUE(AnyPage([](const PageBytes& p) {
    return PageText(p, 16, 11, 4) == "19\xB1\xB1" && PageText(p, 20, 16, 7) == "VIERNES" &&
           PageText(p, 18, 15, 38) == "            FECHA ACTUAL              ";
  })) << "after N: the digits kept, the today box whole again";
}

}  // namespace
}  // namespace tarmelon
