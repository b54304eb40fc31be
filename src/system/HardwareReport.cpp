#include <cstdint>
#include <string>

#include "Cp437.h"
#include "Equipment.h"
#include "Machine.h"
#include "ProbeDrive.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "SystemCommands.h"
#include "Windows.h"

namespace tarmelon {
namespace {

dos::DosServices& Dos() {
  return TheMachine().dos;
}

// At column 10: the label in 0 on 7, the value in 14 on 1, then 0 on 7 again.
void WriteLine(int row, std::string_view label, std::string_view value) {
  Crt& crt = TheMachine().crt;
  MoveCursor(10, row);
  SetTextColours(0, 7);
  crt.Write(label);
  SetTextColours(14, 1);
  crt.Write(value);
  SetTextColours(0, 7);
}

std::string CurrentDirectory() {
  std::string dir;
  Dos().GetDir(0, dir);
  return dir;
}

// The whole path is kept. Should its folder have gone meanwhile, the drive at least is
// current again.
void MakeCurrent(const std::string& dir) {
  if (Dos().ChangeDir(dir) != 0 && dir.size() >= 2) Dos().ChangeDir(dir.substr(0, 2));
}

bool MakeDriveCurrent(char letter) {
  return Dos().ChangeDir(std::string{letter, ':'}) == 0;
}

int DriveNumber(char letter) {
  return letter - 'A' + 1;
}

// Probe, the directory back, then the line. A floppy drive is probed whatever making it
// current answers; another drive only when it could be made current.
bool TestDrive(char letter, const std::string& title, int row, bool mustBeTaken) {
  const std::string back = CurrentDirectory();
  if (!MakeDriveCurrent(letter) && mustBeTaken) return false;
  const std::string status = ProbeDrive(title, DriveNumber(letter));
  MakeCurrent(back);
  WriteLine(row, " DISCO EN UNIDAD ", std::string(" ") + letter + ":\\> " + status);
  return true;
}

void TestFloppy(char letter, int row) {
  TestDrive(letter, std::string(" VERIFICANDO UNIDAD DE DISCO ") + letter + ":\\> ", row, false);
}

// C: is only made current: a hard disk that takes it answers.
void TestHardDisk(int floppiesTested) {
  if (!MakeDriveCurrent('C')) {
    SetTextColours(0, 7);
    MoveCursor(10, 19);
    TheMachine().crt.Write(" UNIDAD C:\\> DE DISCO DURO NO INSTALADO ó DEFECTUOSO "_cp);
    return;
  }
  const int row = floppiesTested == 2 ? 19 : floppiesTested == 1 ? 18 : 17;
  WriteLine(row, " UNIDAD ", " C:\\> DE DISCO DURO INSTALADO ");
}

// D: or else E: on row 20; after D:, E: once more on row 21. True when the last drive tried
// answered, which moves the memory line down a row.
bool TestAdditionalDrives() {
  auto test = [](char letter, int row) {
    return TestDrive(letter,
                     std::string(" VERIFICANDO EXISTENCIA DE DRIVE ADICIONAL ") + letter + ":\\> ",
                     row, true);
  };
  if (test('D', 20)) return test('E', 21);
  return test('E', 20);
}

void WaitForEsc() {
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    const std::uint8_t key = keyboard.ReadKey();
    if (key == 27) return;
    if (key == 0) keyboard.ReadKey();  // an extended key is one key, never Esc
  }
}

}  // namespace

void HardwareReport() {
  Machine& m = TheMachine();
  BreakOff();
  ClockPauseEnter();
  HideCursor();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(7, 6, 76, 24, 0, 7, true, 0, ' ', 2, " Equipo de Hardware de tu PC ");
  WriteAt(9, 24, 0, 7, "[Esc]");
  SetTextColours(0, 7);

  const std::uint16_t word = m.EquipmentWord();
  for (const ReportLine& line : EquipmentLines(word, Is286OrLater(), Dos710())) {
    WriteLine(line.row, line.label, line.value);
  }

  const std::string start = CurrentDirectory();
  const int floppies = DecodeEquipment(word).floppyDrives;
  const int tested = floppies <= 2 ? floppies : 0;
  if (tested >= 1) TestFloppy('A', 17);
  if (tested == 2) TestFloppy('B', 18);
  TestHardDisk(tested);
  const std::string beforeAdditional = CurrentDirectory();
  const bool additional = TestAdditionalDrives();
  MakeCurrent(beforeAdditional);
  MakeCurrent(start);

  WriteLine(additional ? 23 : 22, " Total de memoria convencional:  ",
            " " + std::to_string(std::int32_t{m.MemorySizeKb()} * 1024) + " Bytes.");
  SetTextColours(0, 7);
  WaitForEsc();
  RestoreScreen(snapshot);
  ClockPauseLeave();
}

}  // namespace tarmelon
