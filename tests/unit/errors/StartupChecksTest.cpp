/*
 * Checks the start-up tests that refuse an unsuitable DOS version or certain dates. Run boots a
 * machine with the given version and date and turns the outcome into a number, 0 for a refusal and
 * -1 for going on. The refusal texts are then read from the screen that the latest Run left, so
 * each text check must follow its own Run.
 */
#include "Cp437.h"
#include "MachineFixture.h"
#include "StartupChecks.h"

namespace tarmelon {
namespace {

class StartupChecksTest : public MachineTest {
 protected:
  // Runs the checks under a DOS version on a date; returns the exit status, or -1 when the
  // checks let the program go on.
  int Run(int major, int minor, int month, int day) {
    Settings s;
    s.dosMajor = major;
    s.dosMinor = minor;
    s.clockStart = ClockSetting{2001, month, day, 10, 0, 0};
    Boot(s);
    return ExitStatusOf([] { StartupChecks(); });
  }
};

TEST_F(StartupChecksTest, VersionsAndTheDos710Flag) {
  struct Case {
    int major, minor;
    bool refused, dos710;
  };
  // Versions below 7 are refused. The flag is set for 7.10 and also for 7.1, but not for 7.0 or
  // 8.0. The date, 5 March, is not a refused one, so only the version decides.
  for (const Case& c : {Case{6, 22, true, false},
                        {7, 0, false, false},
                        {7, 10, false, true},
                        {8, 0, false, false},
                        {7, 1, false, true},
                        {5, 0, true, false}}) {
    EXPECT_EQ(Run(c.major, c.minor, 3, 5), c.refused ? 0 : -1) << c.major << "." << c.minor;
    if (!c.refused) {
      EXPECT_EQ(Dos710(), c.dos710) << c.major << "." << c.minor;
    }
  }
}

TEST_F(StartupChecksTest, VersionRefusalText) {
  ASSERT_EQ(Run(6, 22, 3, 5), 0);
  EXPECT_EQ(backend->Bells(), 1);
  const std::string expected[] = {
      "  !Lo Siento!...Este programa no se puede ejecutar en MS-DOS: 6.22 o anterior",
      std::string("  ...Requiere de Windows 95...98 u otra versión..."_cp),
      std::string("  ...versiones MS-DOS: 6.22 ó inferiores no son adecuadas."_cp),
      "",
      " Si quiere obtener las \"rutinas adecuadas\" solo para MS-DOS: 6.22 entonces, ",
      std::string(" Envie un \"email\" a la siguiente dirección y obtendrá una copia gratis."_cp),
      Settings{}.contact,
  };
  for (int i = 0; i < 7; ++i) {
    // The strings hold one byte per screen cell, so their size is also the number of columns to
    // read.
    const std::string& e = expected[i];
    EXPECT_EQ(Text(1, i + 1, static_cast<int>(e.size())), e) << "line " << i + 1;
  }
  // Both the version and the date would be refused here, and both give status 0; only the text on
  // row 1 tells which test came first.
  ASSERT_EQ(Run(5, 0, 12, 25), 0) << "the version is decided before the date";
  EXPECT_NE(Row(1).find("MS-DOS: 5.0 o anterior"), std::string::npos);
  ASSERT_EQ(Run(3, 30, 3, 5), 0);
  EXPECT_NE(Row(1).find("MS-DOS: 3.30 o anterior"), std::string::npos);
}

TEST_F(StartupChecksTest, RefusedDatesWhateverTheYear) {
  struct Case {
    int month, day;
    bool refused;
  };
  // The days on either side of 25 December and the day after 14 February go on, so a date must
  // match exactly.
  for (const Case& c : {Case{2, 14, true},
                        {10, 12, true},
                        {1, 19, true},
                        {12, 25, true},
                        {12, 24, false},
                        {12, 26, false},
                        {2, 15, false}}) {
    EXPECT_EQ(Run(7, 10, c.month, c.day), c.refused ? 0 : -1) << c.month << "/" << c.day;
  }
  // The loop ended on an accepted date, so a refusal has to be run again before its text can be
  // read.
  ASSERT_EQ(Run(7, 10, 12, 25), 0);
  EXPECT_EQ(Text(1, 1, 45), "!Lo Siento!...!Rechazo la Fecha de la PC...  ");
  EXPECT_EQ(Text(1, 2, 39 + 8), " ...Cambiela y Reinicie el Programa!...OSTRELIA");
  EXPECT_EQ(machine->video.Cursor().startLine, 6) << "small cursor";
}

}  // namespace
}  // namespace tarmelon
