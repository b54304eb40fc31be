/*
 * Runs the status panel of an operation window against a booted machine and reads the result back
 * from the video page. The first tests refresh with a working drive and check text, colours and
 * cut directories. The others make an unreadable drive current and script the keys for the error
 * box, the question and the directory prompt. A refresh reports whether its dialog goes on, closes
 * or has to be started again, and SettleStatusPanel repeats drawing and refreshing until one of
 * the first two holds.
 */
#include <cmath>

#include "Cp437.h"
#include "FilesFixture.h"
#include "OperationFrame.h"
#include "PanelFormats.h"
#include "StatusPanel.h"

namespace tarmelon {
namespace {

// A number as the panel shows it, in bytes.
double PanelValue(const std::string& shown) {
  // The position of the last character is the power of 1024, so "1.5K" has position 1 and gives
  // 1536. A blank is position 0 and multiplies by 1; a final digit is not found and leaves the
  // value as read.
  const std::string units = " KMGT";
  const std::size_t unit = units.find(shown.back());
  const double value = std::stod(shown);
  return unit == std::string::npos ? value : value * std::pow(1024.0, static_cast<double>(unit));
}

class StatusPanelTest : public FilesTest {
 protected:
  void SetUp() override {
    Settings s;
    // A fixed start of the clock lets the tests compare the shown time and date exactly.
    s.clockStart = ClockSetting{2001, 3, 7, 9, 5, 7};
    BootFiles(s);
    // The refresh writes its values into a window that is already there, so the window is drawn
    // before each test.
    DrawOperationWindow(" Prueba ", "Primera: ", "Segunda:");
  }

  PanelOutcome Refresh(PanelVariant variant = kLongDirPanel) {
    return RefreshStatusPanel(variant, dirText, driveValid);
  }

  // The change to A: itself succeeds; only later readings of that drive fail. A failed ASSERT here
  // leaves this helper, not the test that called it.
  void LoseCurrentDrive() { ASSERT_EQ(dos->ChangeDir("A:\\"), 0); }

  std::string dirText;
  // Neither 0 nor 1, so a test that finds one of those knows that the refresh has written it.
  std::uint8_t driveValid = 9;
};

TEST_F(StatusPanelTest, LabelsAndValuesInTheirPlaces) {
  ASSERT_EQ(Refresh(), PanelOutcome::Done);
  EXPECT_EQ(Text(12, 12, 19), "Directorio Actual: ");
  EXPECT_EQ(Text(12, 13, 9), "Primera: ");
  EXPECT_EQ(Text(12, 14, 8), "Segunda:");
  EXPECT_EQ(Text(12, 16, 16), "Cap. del Disco: ");
  EXPECT_EQ(Text(12, 17, 16), "Espacio Ocupado:");
  EXPECT_EQ(Text(12, 18, 15), "Espacio Libre: ");
  EXPECT_EQ(Text(44, 15, 11), "Mem. Disp.:");
  EXPECT_EQ(Text(44, 16, 14), "Segm. de Pila:");
  EXPECT_EQ(Text(44, 18, 5), "Hora:");
  EXPECT_EQ(Text(44, 19, 6), "Fecha:");
  EXPECT_EQ(Attr(12, 16), 0x70);

  EXPECT_EQ(dirText, "C:\\");
  EXPECT_EQ(Text(32, 12, 5), "C:\\> ");
  EXPECT_EQ(Text(52, 18, 8), "9:05.07 ");
  EXPECT_EQ(Text(52, 19, 10), "7/3/2001  ");
  // the values are blue, the blanks after them keep the window's colours
  const struct {
    int column, row, attribute;
  } colours[] = {{32, 12, 0x1E}, {64, 12, 0x1E}, {65, 12, 0x70}, {70, 12, 0x70},
                 {58, 18, 0x1E}, {59, 18, 0x70}, {59, 19, 0x1E}, {60, 19, 0x70}};
  for (const auto& k : colours) EXPECT_EQ(Attr(k.column, k.row), k.attribute) << k.column;
  const std::int64_t size = dos->DiskSize(0), free = dos->DiskFree(0);
  ASSERT_GT(size, 0);
  EXPECT_EQ(Text(32, 16, 10), PanelNumber(size));
  // the host's disk is shared: its free space may move a little between two readings
  const auto bytes = [](std::int64_t n) { return static_cast<double>(n); };
  EXPECT_NEAR(PanelValue(Text(32, 17, 10)), bytes(size - free), bytes(size) / 1000);
  EXPECT_NEAR(PanelValue(Text(32, 18, 10)), bytes(free), bytes(size) / 1000);
  EXPECT_EQ(Text(60, 15, 10), PanelNumber(machine->heap.Free()));
  EXPECT_EQ(Text(60, 16, 10), "         0");
  // The numbers of row 16 lie in columns 32 to 41 and 60 to 69; column 52 is where the time
  // begins, so it is checked in row 18.
  for (int column : {32, 41, 52, 60, 69})
    EXPECT_EQ(Attr(column, 16 + (column == 52 ? 2 : 0)), 0x1E);
  // nothing ran into the labels to the right of the numbers
  EXPECT_EQ(Text(42, 16, 16), "  Segm. de Pila:");
}

TEST_F(StatusPanelTest, LongDirectoriesAreCutToTheVariantAndTheFrame) {
  const std::string deep = "uno-muy-largo/dos-muy-largo/tres-muy-largo";
  std::filesystem::create_directories(c.Path() + "/" + deep);
  ASSERT_EQ(dos->ChangeDir("\\UNO-MUY-LARGO\\DOS-MUY-LARGO\\TRES-MUY-LARGO"), 0);
  // At 45 characters this is longer than any variant can show in the window.
  const std::string full = "C:\\uno-muy-largo\\dos-muy-largo\\tres-muy-largo";  // host spelling

  ASSERT_EQ(Refresh(kShortDirPanel), PanelOutcome::Done);
  // The short variant cuts the returned string as well as the shown one, here to 33 characters.
  EXPECT_EQ(dirText, full.substr(0, 33));
  EXPECT_EQ(Text(32, 12, 35), full.substr(0, 33) + "> ");

  ASSERT_EQ(Refresh(kLongDirPanel), PanelOutcome::Done);
  // The long variant returns all 45 characters and cuts only the display: 38 of them and the ">"
  // fill columns 32 to 70, just before the frame in 71.
  EXPECT_EQ(dirText, full);
  EXPECT_EQ(Text(32, 12, 39), full.substr(0, 38) + ">");
  EXPECT_EQ(Char(71, 12), 186);  // the frame stays

  ASSERT_EQ(dos->ChangeDir("C:\\"), 0);
  ASSERT_EQ(Refresh(kLongDirWidePanel), PanelOutcome::Done);
  EXPECT_EQ(Text(32, 12, 39), "C:\\>" + std::string(35, ' '));  // nothing of the long one left
  // Column 65 tells this variant from kLongDirPanel, whose blue field ends in column 64.
  EXPECT_EQ(Attr(65, 12), 0x1E);  // 34 blue blanks under the directory
  EXPECT_EQ(Attr(66, 12), 0x70);
}

TEST_F(StatusPanelTest, LostDriveWritesMinusOneThenAsks) {
  LoseCurrentDrive();
  user().Key(13);  // confirms the box for code 152; the question then waits
  RunUntilDry([&] { Refresh(); });
  EXPECT_EQ(Shown(32, 16, 10), "        -1");
  // The page holds code page 437 bytes, so text with accents is converted by _cp before the
  // search.
  EXPECT_NE(Shown(1, 12, 80).find(" !La Unidad Actual Ya No Es válida! "_cp), std::string::npos);
}

TEST_F(StatusPanelTest, LostDriveShowsCode152First) {
  LoseCurrentDrive();
  // No key is scripted, so the run stops at the first thing that waits for one, and that must be
  // the box.
  RunUntilDry([&] { Refresh(); });
  EXPECT_NE(Shown(12, 12, 59).find("No Preparada"), std::string::npos) << Shown(12, 12, 59);
}

TEST_F(StatusPanelTest, AnsweringNoClosesTheDialogAndGivesTheScreenBack) {
  LoseCurrentDrive();
  user().Key(13).Keys("x").Key(27);  // other keys are not answers; Esc is "no"
  // The values are written once by themselves, so this page already shows the lost drive. The
  // refresh below writes the same values, and any difference afterwards would be a remnant of its
  // question window.
  const PageBytes before = [&] {
    RefreshStatusValues(kLongDirPanel, dirText, driveValid);
    return Page();
  }();
  EXPECT_EQ(driveValid, 0);
  EXPECT_EQ(Refresh(), PanelOutcome::Close);
  EXPECT_EQ(driveValid, 0);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(StatusPanelTest, ChangingToAnAnsweringDriveStartsTheDialogAgain) {
  std::filesystem::create_directories(d.Path() + "/datos");
  LoseCurrentDrive();
  user().Key(13).Keys("s");
  // The first Enter ends the typed directory and the second confirms the error box; after the N
  // the prompt takes another directory.
  user().Keys("D:\\NADA").Key(13).Key(13).Keys("N");  // refused (3): box, no retry
  user().Keys("D:\\DATOS").Key(13);                   // changed: refreshed, asked again
  user().Key(27);
  // The same Esc that gives Close while the drive is lost gives Restart here, because the current
  // drive answers by now.
  EXPECT_EQ(Refresh(), PanelOutcome::Restart);
  EXPECT_EQ(driveValid, 1);
  EXPECT_TRUE(user().ScriptDone());
  std::string dir;
  ASSERT_EQ(dos->GetDir(0, dir), 0);
  EXPECT_EQ(dir, "D:\\datos");
  EXPECT_EQ(Attr(1, 1), machine->video.Get(1));  // the screen of the caller is back
  EXPECT_EQ(Refresh(), PanelOutcome::Done);
}

TEST_F(StatusPanelTest, SettlingDrawsTheWindowAgainBeforeEachRefresh) {
  std::filesystem::create_directories(d.Path() + "/datos");
  LoseCurrentDrive();
  user().Key(13).Keys("s").Keys("D:\\DATOS").Key(13).Key(27);
  int draws = 0;
  const auto draw = [&] {
    ++draws;
    DrawOperationWindow(" Prueba ", "Primera: ", "Segunda:");
  };
  EXPECT_TRUE(SettleStatusPanel(kLongDirPanel, dirText, driveValid, draw));
  // One draw for the refresh that ended in Restart and one for the refresh that then found the
  // drive in order.
  EXPECT_EQ(draws, 2);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_EQ(dirText, "D:\\datos");
  EXPECT_EQ(Text(32, 12, 9), "D:\\datos>");

  LoseCurrentDrive();
  user().Key(13).Key(27);
  EXPECT_FALSE(SettleStatusPanel(kLongDirPanel, dirText, driveValid, draw));
  // The count goes on from 2: a refresh that ends in Close is not followed by another draw.
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(driveValid, 0);
}

TEST_F(StatusPanelTest, DriveCheckWindowShowsTheNewDirectory) {
  std::filesystem::create_directories(d.Path() + "/datos");
  LoseCurrentDrive();
  user().Key(13).Keys("S").Keys("D:\\DATOS").Key(13);
  // The script ends after the change of directory, so the page is read with the prompt's window
  // still open and the panel already refreshed.
  RunUntilDry([&] { Refresh(); });
  EXPECT_EQ(Shown(12, 13, 11), "Cambiar a: ");
  EXPECT_EQ(Shown(32, 12, 9), "D:\\datos>");
  EXPECT_NE(Shown(10, 10, 62).find(" Cambiar Directorio "), std::string::npos);
}

TEST_F(StatusPanelTest, ChangingToAnotherLostDriveAsksTheQuestionAgainWithoutTheBox) {
  LoseCurrentDrive();
  user().Key(13).Keys("S").Keys("A:\\").Key(13);
  RunUntilDry([&] { Refresh(); });
  EXPECT_NE(Shown(1, 13, 80).find(" ¿Cambiamos de SubDirectorio? [S/N]  "_cp), std::string::npos);
  EXPECT_EQ(Shown(12, 12, 59).find("No Preparada"), std::string::npos);
}

}  // namespace
}  // namespace tarmelon
