/*
 * Decides at start-up whether the program may run, and holds two values for later callers.
 * StartupChecks reads the DOS version and the date, then either returns or ends in one of the two
 * refusals, which never come back. Dos710 gives false until StartupChecks has run, so call it only
 * afterwards. ErrorColours hands out a reference to one shared object, so a change made through it
 * is seen by every caller.
 */
#include "StartupChecks.h"

#include <string>

#include "Cp437.h"
#include "Machine.h"
#include "Screen.h"

namespace tarmelon {
namespace {

bool dos710 = false;

struct RefusedDate {
  int month, day;
};
// Month first, so {2, 14} is 14 February. The year is not compared.
constexpr RefusedDate kRefusedDates[] = {{2, 14}, {10, 12}, {1, 19}, {12, 25}};

[[noreturn]] void RefuseVersion(int major, int minor) {
  Crt& crt = TheMachine().crt;
  const std::string version = std::to_string(major) + "." + std::to_string(minor);
  ClearScreen();
  crt.Write("\a");
  crt.WriteLn(std::string("  !Lo Siento!...Este programa no se puede ejecutar en MS-DOS: "_cp) +
              version + " o anterior");
  crt.WriteLn("  ...Requiere de Windows 95...98 u otra versión..."_cp);
  crt.WriteLn("  ...versiones MS-DOS: " + version +
              std::string(" ó inferiores no son adecuadas."_cp));
  crt.WriteLn();
  crt.WriteLn(" Si quiere obtener las \"rutinas adecuadas\" solo para MS-DOS: " + version +
              " entonces, ");
  crt.WriteLn(" Envie un \"email\" a la siguiente dirección y obtendrá una copia gratis."_cp);
  crt.WriteLn(Utf8ToCp437(TheMachine().settings.contact));
  SetCursor('P');
  EndProgram(0);
}

[[noreturn]] void RefuseDate() {
  Crt& crt = TheMachine().crt;
  ClearScreen();
  crt.Write("\a");
  crt.WriteLn("!Lo Siento!...!Rechazo la Fecha de la PC...");
  crt.WriteLn(" ...Cambiela y Reinicie el Programa!..." +
              Utf8ToCp437(TheMachine().settings.credit));
  SetCursor('P');
  EndProgram(0);
}

}  // namespace

void StartupChecks() {
  Machine& m = TheMachine();
  const int major = m.DosMajor(), minor = m.DosMinor();
  // Version 7.10 sets the flag; 7.0 leaves it false, yet is still accepted below.
  dos710 = major > 6 && minor >= 1;
  const DosDate today = m.clock.Date();
  if (major < 7) RefuseVersion(major, minor);
  for (const RefusedDate& d : kRefusedDates) {
    if (today.month == d.month && today.day == d.day) RefuseDate();
  }
  SetCursor('P');
}

bool Dos710() {
  return dos710;
}

ColourPair& ErrorColours() {
  static ColourPair colours;
  return colours;
}

}  // namespace tarmelon
