#include "AttributeChooser.h"

#include "AttributeForms.h"
#include "ProtectChooser.h"
#include "ResidentClock.h"
#include "Screen.h"

namespace tarmelon {
namespace {

void Chooser() {
  BreakOff();
  ScreenSnapshot outer;
  SaveScreen(outer);
  AttributeContext context;
  std::string dirText;
  std::uint8_t driveValid = 0;
  if (DrawChooserWindow(" SABER Y FIJAR ATRIBUTOS A ARCHIVOS ", dirText, driveValid)) {
    for (;;) {
      const ChooserChoice choice = WaitForChoice("[1]=Saber; [2]=Fijar Atributos", 43);
      if (choice == ChooserChoice::Close) {
        WriteAt(68, 10, 15, 0, "[X]");
        Pause(250);
        break;
      }
      const bool show = choice == ChooserChoice::First;
      const int column = show ? 32 : 43;
      const std::string_view mark = show ? "[1]" : "[2]";
      WriteAt(column, 13, 15, 0, mark);
      if (SoundEnabled()) Tone(450, 250);
      WriteAt(column, 13, 14, 1, mark);
      Pause(250);
      ScreenSnapshot inner;
      SaveScreen(inner);
      if (show) {
        ShowAttributesForm(context);
      } else {
        SetAttributesForm(context);
      }
      RestoreScreen(inner);
    }
  }
  RestoreScreen(outer);
}

}  // namespace

void RunAttributeChooser() {
  ClockPauseEnter();
  Chooser();
  ClockPauseLeave();
}

}  // namespace tarmelon
