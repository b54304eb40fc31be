#include "CipherChooser.h"

#include "CipherForms.h"
#include "ProtectChooser.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {
namespace {

void Chooser(CipherContext& context) {
  BreakOff();
  ScreenSnapshot outer;
  SaveScreen(outer);
  std::string dirText;
  std::uint8_t driveValid = 0;
  if (DrawChooserWindow(" Encriptador y Desencriptador de Archivos ", dirText, driveValid)) {
    for (;;) {
      const ChooserChoice choice = WaitForChoice("[1]=Encriptar; [2]=Desencriptar       ", 47);
      if (choice == ChooserChoice::Close) {
        WriteAt(68, 10, 15, 0, "[X]");
        Pause(150);
        break;
      }
      const bool encrypt = choice == ChooserChoice::First;
      const int column = encrypt ? 32 : 47;
      const std::string_view mark = encrypt ? "[1]" : "[2]";
      ScreenSnapshot inner;
      SaveScreen(inner);
      WriteAt(column, 13, 15, 0, mark);
      if (SoundEnabled()) Tone(450, 50);
      WriteAt(column, 13, 14, 1, mark);
      if (encrypt) {
        RunEncryptForm(context);
      } else {
        RunDecryptForm(context);
      }
      RestoreScreen(inner);
    }
  }
  RestoreScreen(outer);
}

}  // namespace

void RunCipherChooser(ProgramStop stop) {
  ClockPauseEnter();
  CipherContext context;
  context.stop = stop;
  Chooser(context);
  ClockPauseLeave();
}

}  // namespace tarmelon
