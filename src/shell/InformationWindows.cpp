/*
 * Draws modal windows over whatever the screen holds: a snapshot is taken before the first drawing
 * and put back as the last step. About and the menu row notice poll mouse and keyboard in one
 * loop, so either can close them, while the time and date windows just wait for Enter.
 * CheckMenuRow opens the notice when a row is out of range and then corrects the row.
 */
#include "InformationWindows.h"

#include <cstdint>
#include <string>

#include "Cp437.h"
#include "DateSentence.h"
#include "Machine.h"
#include "Mouse.h"
#include "ResidentClock.h"
#include "Screen.h"
#include "WaitingKey.h"
#include "Windows.h"

namespace tarmelon {
namespace {

struct Pointer {
  std::int32_t x = 0, y = 0, buttons = 0;
  // Both buttons together (3) do not count as a click.
  bool Clicked() const { return buttons == 1 || buttons == 2; }
  // The limits are inclusive and in the mouse's pixels; callers convert columns and rows with
  // PixelX and PixelY.
  bool Inside(std::int32_t x1, std::int32_t x2, std::int32_t y1, std::int32_t y2) const {
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
  }
};

// A setting's text in code page 437, cut to the room it has.
std::string SettingText(const std::string& utf8, std::size_t room) {
  // Converted before the cut: in code page 437 a character is one byte and one cell, so the size
  // is the width on the screen and no UTF-8 sequence is split.
  std::string text = Utf8ToCp437(utf8);
  if (text.size() > room) text.resize(room);
  return text;
}

constexpr auto kButtonFace = "           "_cp;  // eleven blanks

void DrawOkButton(ColourPair box, ColourPair o, ColourPair k) {
  LabelBox(30, 19, box.foreground, box.background, kButtonFace, true);
  WriteAt(34, 19, o.foreground, o.background, "O");
  WriteAt(35, 19, k.foreground, k.background, "K");
}

}  // namespace

void AboutBox() {
  const Settings& settings = TheMachine().settings;
  ScreenSnapshot outer;
  SaveScreen(outer);
  HideCursor();
  DrawWindow(18, 5, 53, 22, 15, 7, true, 0, ' ', 2, " Acerca "_cp);
  WriteAt(22, 8, 0, 7, "Tarmelon"_cp);
  WriteAt(30, 10, 0, 7, "Versión I"_cp);
  // The window's inside ends at column 52.
  WriteAt(27, 12, 0, 7, SettingText(settings.credit, 52 - 27 + 1));
  WriteAt(20, 14, 0, 7, SettingText(settings.credit2, 52 - 20 + 1));
  // The whole row is blanked first, because a short contact text would leave the old row showing
  // beside it.
  WriteAt(1, 25, 0, 7, std::string(80, ' '));
  WriteAt(2, 25, 0, 7, SettingText(settings.contact, 80 - 2 + 1));
  // The contact line on row 25 belongs to the box.
  FocusRows(5, 25);
  // Taken with the box drawn but not yet its button: restoring it removes the button alone, and
  // restoring the outer one removes the box.
  ScreenSnapshot inner;
  SaveScreen(inner);
  DrawOkButton({15, 2}, {15, 2}, {14, 2});
  MouseReset();
  for (;;) {
    MouseShow();
    Pointer p;
    MouseStatus(p.x, p.y, p.buttons);
    const int key = WaitingKey();
    if (key == 'K' || key == 13 || key == 27) break;
    // The button with its frame: columns 29 to 41, rows 18 to 20.
    if (p.Clicked() && p.Inside(PixelX(29), PixelX(41), PixelY(18), PixelY(20))) break;
  }
  MouseHide();
  if (SoundEnabled()) Tone(450, 50);
  DrawOkButton({2, 15}, {2, 15}, {2, 14});  // pressed
  Pause(150);
  DrawOkButton({15, 2}, {15, 2}, {14, 2});  // released
  Pause(50);
  RestoreScreen(inner);
  Pause(100);
  RestoreScreen(outer);
}

void TimeWindow() {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  // For the prompt below, which goes through crt.Write and has no colour arguments of its own,
  // unlike WriteAt.
  SetTextColours(14, 4);
  DrawWindow(30, 14, 40, 16, 14, 4, true, 0, ' ', 1, "Hora"_cp);
  {
    // Whatever ends the wait, the timer is not left hooked to a clock nobody stops.
    struct ClockRunning {
      ClockRunning() { ClockStart(32, 15, 14, 4); }
      ~ClockRunning() { ClockStop(); }
    } running;
    ClockShow(true);
    MoveCursor(28, 17);
    TheMachine().crt.Write("Pulse [ENTER] Para Continuar"_cp);
    WaitForEnter();
  }
  // The block above has ended, so the clock is stopped before the old screen comes back.
  HideCursor();
  RestoreScreen(snapshot);
}

void DateWindow() {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(20, 14, 60, 16, 14, 4, true, 0, ' ', 1, "Fecha Actual"_cp);
  WriteAt(25, 16, 14, 4, "Pulse [ENTER] Para Continuar"_cp);
  DateSentence(25, 15, 14, 4);
  WaitForEnter();
  HideCursor();
  RestoreScreen(snapshot);
}

void MenuRowNotice(int value) {
  const ColourPair c = ModuleColours(MonoScreen());
  const int fg = c.foreground, bg = c.background;
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(10, 6, 70, 20, fg, bg, true, 0, ' ', 2, " Mensaje de Error "_cp);
  WriteAt(67, 6, 2, 0, "[X]");
  WriteAt(12, 8, fg, bg, " EL VALOR PERMITIDO PARA LA \"POSICIONMENU\" ES: [1  a  10]"_cp);
  WriteAt(13, 10, fg, bg,
          std::string("SU VALOR \"POSICIONMENU\" QUE ASIGNO ES: "_cp) + std::to_string(value));
  WriteAt(25, 13, fg, bg, " SU VALOR SE AJUSTARA A \"1\" "_cp);
  WriteAt(12, 16, fg, bg, "NOTA: LA \"POSICIONMENU\" ES PARA AJUSTAR"_cp);
  WriteAt(12, 17, fg, bg, "      LA POSICION EN  \"Y\"  DEL \"MENU DE BARRAS\""_cp);
  Siren(3);
  WriteAt(25, 19, fg, bg, "PULSE "_cp);
  WriteAt(32, 19, 15, 1, "<ENTER>"_cp);
  WriteAt(40, 19, fg, bg, " PARA  CONTINUAR"_cp);
  MouseReset();
  Pointer p;
  int key = -1;
  // Both tests hold p by reference, so they see the latest position in the loop and after it. The
  // columns are those of the drawn text: seven characters from 32 end at 38.
  auto onEnter = [&] { return p.Inside(PixelX(32), PixelX(38), PixelY(19), PixelY(19)); };
  auto onClose = [&] { return p.Inside(PixelX(67), PixelX(69), PixelY(6), PixelY(6)); };
  for (;;) {
    MouseShow();
    MouseStatus(p.x, p.y, p.buttons);
    key = WaitingKey();
    if (key == 13 || key == 27) break;
    if (p.Clicked() && (onEnter() || onClose())) break;
  }
  MouseHide();
  // The pointer's place counts even when a key closed the notice: Esc with the pointer on <ENTER>
  // lights <ENTER>.
  if (onEnter() || key == 13) {
    WriteAt(32, 19, 15, 0, "<ENTER>"_cp);
  } else if (onClose() || key == 27) {
    WriteAt(67, 6, 15, 0, "[X]");
  }
  Pause(250);
  RestoreScreen(snapshot);
}

void CheckMenuRow(int& row) {
  if (row >= 1 && row <= 10) return;
  // The notice must come before the correction, since it shows the rejected number: 11 is shown as
  // 11 and then becomes 1.
  MenuRowNotice(row);
  row = 1;
}

}  // namespace tarmelon
