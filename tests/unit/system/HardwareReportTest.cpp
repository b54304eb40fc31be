/*
 * Runs HardwareReport on a headless machine whose equipment word, drives and DOS version each test
 * picks, then compares the text page with the expected Spanish report. Boot replaces the machine
 * and empties the recorded pages, so it has to come before the keys are queued. Tests of the
 * finished report run it until the script is dry and read the page it left waiting. The probe
 * window is gone by then, so its test searches the pages recorded at timer ticks instead. The
 * closing test lets the report return and compares the screen and the current directories with
 * those before.
 */
#include <filesystem>

#include "Cp437.h"
#include "SystemCommands.h"
#include "SystemFixture.h"

namespace tarmelon {
namespace {

class HardwareReportTest : public SystemTest {
 protected:
  // A minor version of 10 is the default because the report can take its printer count from
  // another source under the older DOS; passing 0 selects that case.
  void Boot(std::uint16_t word, Drives drives = {}, int dosMinor = 10) {
    Settings s;
    s.equipmentWord = word;
    s.dosMinor = dosMinor;
    BootSystem(s, drives);
  }
  // The report as it waits for Esc: the keys of the script were read and did not close it.
  void RunUntilWaiting() { RunUntilDry(HardwareReport); }
  // Rows are compared without their trailing blanks. On a wholly blank row find_last_not_of gives
  // npos, npos + 1 wraps to 0, and the erase leaves an empty string, which is what "" in a table
  // of rows expects.
  std::string Line(int row) const {
    std::string s = PageText(Page(), 10, row, 65);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

// The three words differ only in bits 6 and 7, which hold the number of floppies less one: 0x27,
// 0x67 and 0xA7 in the low byte give 0, 1 and 2, so one, two and three drives.
constexpr std::uint16_t kOneFloppy = 0x4427, kTwoFloppies = 0x4467, kThreeFloppies = 0x44A7;

TEST_F(HardwareReportTest, TheWindowAndTheEquipmentLines) {
  Boot(kOneFloppy);
  // None of these may close the report. Extended(27) has the same number as Esc but arrives as an
  // extended key, so the two must be told apart.
  user().Key(13).Key('a').Extended(27).Extended(59).Extended(120);
  RunUntilWaiting();
  const PageBytes& p = Page();
  // The title starts at column 28, so just the 21 columns from 7 to 27 are plain frame.
  EXPECT_EQ(PageText(p, 7, 6, 70).substr(0, 21), "╔════════════════════"_cp);
  EXPECT_EQ(PageText(p, 28, 6, 29), " Equipo de Hardware de tu PC ");
  EXPECT_EQ(PageText(p, 9, 24, 5), "[Esc]");
  EXPECT_EQ(PageAttr(p, 7, 6), 0x70);
  EXPECT_EQ(PageAttr(p, 6, 24), kShadowAttribute);
  EXPECT_EQ(Line(8), " TIPO DE PROCESADOR:              80286-compatible");
  EXPECT_EQ(Line(9), " NUMERO DE IMPRESORAS:            1");
  EXPECT_EQ(Line(10), " NUMERO DE PUERTOS RS232:         2");
  EXPECT_EQ(Line(11), " NUMERO DE UNIDADES FLOPPY:       1");
  EXPECT_EQ(Line(12), " MODO DE VIDEO ACTUAL:            Tarjeta color 80*25");
  EXPECT_EQ(Line(13), " VALOR DEL RAM EN PLACA SISTEMA:  64 KB");
  EXPECT_EQ(Line(14), " CHIP_DMA:                        NO SE ENCUENTRA INSTALADO");
  EXPECT_EQ(Line(15), " IMPRESORA_SERIE:                 NO SE ENCUENTRA INSTALADO");
  EXPECT_EQ(Line(16), " ADAPTADOR DE JUEGOS:             NO SE ENCUENTRA INSTALADO");
  EXPECT_EQ(Line(22), " Total de memoria convencional:   655360 Bytes.");
  // Labels in 0 on 7, values in 14 on 1 right after them.
  EXPECT_EQ(PageAttr(p, 10, 8), 0x70);
  EXPECT_EQ(PageAttr(p, 42, 8), 0x70);
  // The value's colours take in one blank on each side: the 16 letters of 80286-compatible fill
  // columns 44 to 59, and 0x1E runs from 43 to 60.
  EXPECT_EQ(PageAttr(p, 43, 8), 0x1E);
  EXPECT_EQ(PageAttr(p, 60, 8), 0x1E);
  EXPECT_EQ(PageAttr(p, 61, 8), 0x70);
  EXPECT_EQ(PageAttr(p, 43, 22), 0x1E);
}

TEST_F(HardwareReportTest, PrintersFromTheWordBeforeDos710) {
  // The printer count is in the top two bits of the word: 0xC027 has both set, which makes 3.
  Boot(0xC027, {}, 0);
  RunUntilWaiting();
  EXPECT_EQ(Line(9), " NUMERO DE IMPRESORAS:            3");
}

TEST_F(HardwareReportTest, DriveRowsByFloppiesAndFurtherDrives) {
  // The page holds one CP437 byte per column, so texts with an accented letter go through _cp;
  // plain ASCII texts can be compared as they are. A: has no disk in it and B: is not mapped, yet
  // both get the same sentence.
  const std::string floppyA(" DISCO EN UNIDAD  A:\\> NO INSTALADO ó DISCO DEFECTUOSO"_cp);
  const std::string floppyB(" DISCO EN UNIDAD  B:\\> NO INSTALADO ó DISCO DEFECTUOSO"_cp);
  const std::string hardDisk = " UNIDAD  C:\\> DE DISCO DURO INSTALADO";
  const std::string noC(" UNIDAD C:\\> DE DISCO DURO NO INSTALADO ó DEFECTUOSO"_cp);
  const std::string driveD = " DISCO EN UNIDAD  D:\\> INSTALADO";
  const std::string driveE = " DISCO EN UNIDAD  E:\\> INSTALADO";
  const std::string memory = " Total de memoria convencional:   655360 Bytes.";
  struct Case {
    const char* what;
    std::uint16_t word;
    Drives drives;
    std::string rows[7];  // rows 17 to 23
  };
  // The memory line stands on row 22, or on row 23 as soon as E: exists, even when E: alone takes
  // row 20 and leaves 21 empty. A missing C: is reported on row 19, with row 18 left blank.
  const Case cases[] = {
      {"one floppy", kOneFloppy, {}, {floppyA, hardDisk, "", "", "", memory, ""}},
      {"two floppies", kTwoFloppies, {}, {floppyA, floppyB, hardDisk, "", "", memory, ""}},
      {"three floppies: none tested", kThreeFloppies, {}, {hardDisk, "", "", "", "", memory, ""}},
      {"no hard disk", kOneFloppy, {false, false, false}, {floppyA, "", noC, "", "", memory, ""}},
      {"D: without E:",
       kOneFloppy,
       {true, true, false},
       {floppyA, hardDisk, "", driveD, "", memory, ""}},
      {"D: and E:",
       kOneFloppy,
       {true, true, true},
       {floppyA, hardDisk, "", driveD, driveE, "", memory}},
      {"E: alone",
       kOneFloppy,
       {true, false, true},
       {floppyA, hardDisk, "", driveE, "", "", memory}},
  };
  for (const Case& k : cases) {
    Boot(k.word, k.drives);
    RunUntilWaiting();
    for (int row = 17; row <= 23; ++row) {
      EXPECT_EQ(Line(row), k.rows[row - 17]) << k.what << ", row " << row;
    }
  }
}

TEST_F(HardwareReportTest, EscClosesItWithTheScreenAndTheDirectoriesAsTheyWere) {
  // C: and D: both stand in a subdirectory, so a probe that left either of them at its root would
  // be noticed.
  Boot(kTwoFloppies, {true, true, true});
  std::filesystem::create_directory(folderC / "sub");
  std::filesystem::create_directory(folderD / "datos");
  ASSERT_EQ(machine->dos.ChangeDir("C:\\SUB"), 0);
  ASSERT_EQ(machine->dos.ChangeDir("D:\\DATOS"), 0);  // current; C: has its own
  Desktop();
  const PageBytes before = Page();
  user().Key(13).Key(27);
  HardwareReport();
  // Enter must be read without closing the report: had it closed, the Esc would still be in the
  // script and this would fail.
  EXPECT_TRUE(backend->ScriptDone());
  EXPECT_EQ(Page(), before);
  std::string dir;
  // The two calls number drives differently: CurrentDrive counts A: as 0, so 3 is D:, while GetDir
  // takes 0 for the current drive and 3 for C:.
  EXPECT_EQ(machine->dos.CurrentDrive(), 3);
  machine->dos.GetDir(0, dir);
  EXPECT_EQ(dir, "D:\\datos");
  machine->dos.GetDir(3, dir);
  EXPECT_EQ(dir, "C:\\sub");
}

TEST_F(HardwareReportTest, AProbeStagesItsWindowBarAndSpinner) {
  Boot(kOneFloppy);
  RunUntilWaiting();
  // Recognises a page taken while A: was being probed, by the window's heading, both ends of its
  // scale and its colours. The checks below add one stage each to it, since a single page can show
  // just one position of the spinner.
  const auto probing = [](const PageBytes& p) {
    return PageText(p, 10, 11, 61).find(" VERIFICANDO UNIDAD DE DISCO A:\\> ") !=
               std::string::npos &&
           PageText(p, 11, 14, 4) == " 0% " && PageText(p, 63, 14, 7) == "  100% " &&
           PageAttr(p, 11, 12) == 0x1F;
  };
  // About half the bar, irregularly; the spinner turning over it.
  EXPECT_TRUE(AnyPage([&](const PageBytes& p) {
    return probing(p) && PageChar(p, 12, 13) == 0xDB && PageAttr(p, 12, 13) == 0x1F &&
           PageChar(p, 68, 13) == 0xB2 && PageAttr(p, 68, 13) == 0x07;
  }));
  EXPECT_TRUE(AnyPage([&](const PageBytes& p) {
    return probing(p) && PageText(p, 42, 14, 16) == "[|]...Analizando" &&
           PageAttr(p, 42, 14) == 0x70;
  }));
  EXPECT_TRUE(
      AnyPage([&](const PageBytes& p) { return probing(p) && PageText(p, 42, 14, 3) == "[/]"; }));
  // The spinner gone again and the whole bar full.
  EXPECT_TRUE(AnyPage([&](const PageBytes& p) {
    // The bar runs from column 12 to column 68, which is 57 cells.
    return probing(p) && PageText(p, 12, 13, 57) == std::string(57, '\xDB') &&
           PageText(p, 42, 14, 3) == "   ";
  }));
  EXPECT_EQ(PageChar(Page(), 42, 14), ' ') << "no window left over the report";
}

}  // namespace
}  // namespace tarmelon
