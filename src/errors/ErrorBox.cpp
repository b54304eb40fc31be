#include "ErrorBox.h"

#include "Cp437.h"
#include "Machine.h"
#include "Mouse.h"
#include "StartupChecks.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr std::string_view kButtonFace = "           ";

// The button with its frame: columns 34 to 46, rows 18 to 20.
bool OverButton(std::int32_t x, std::int32_t y, std::int32_t buttons) {
  return x >= 264 && x <= 360 && y >= 136 && y <= 152 && (buttons == 1 || buttons == 2);
}

// The button's box on boxRow; its letters always stand on row 19.
void DrawButton(int boxRow, int foreground, int background, int hotForeground, int hotBackground) {
  LabelBox(35, boxRow, foreground, background, kButtonFace, true);
  WriteAt(39, 19, foreground, background, "O");
  WriteAt(40, 19, hotForeground, hotBackground, "K");
}

}  // namespace

void ErrorBox::Init() {
  result_ = 0;
  lastKey_ = 0;
  ErrorColours() = ModuleColours(MonoScreen());
}

std::uint8_t ErrorBox::Wait() {
  Keyboard& keyboard = TheMachine().keyboard;
  MouseReset();
  for (;;) {
    MouseShow();
    MouseStatus(mouseX_, mouseY_, mouseButtons_);
    if (keyboard.KeyPressed()) {
      // Each byte of an extended key is tested on its own: the Left arrow's 75 is a "K".
      lastKey_ = static_cast<std::uint8_t>(UpCase(static_cast<char>(keyboard.ReadKey())));
      if (lastKey_ == 'K' || lastKey_ == 13 || lastKey_ == 27) break;
    } else if (OverButton(mouseX_, mouseY_, mouseButtons_)) {
      break;
    }
  }
  MouseHide();
  return result_;
}

void ErrorBox::Show(std::int16_t code, std::int16_t sirenCount) {
  ShowMessage(ErrorMessage(code), sirenCount);
}

void ErrorBox::ShowMessage(std::span<const MessageLine> lines, std::int16_t sirenCount) {
  ShowLines(" MENSAJE DE ERROR ", lines, sirenCount);
}

void ErrorBox::ShowLines(std::string_view title, std::span<const MessageLine> lines,
                         std::int16_t sirenCount) {
  const ColourPair colours = ErrorColours();
  HideCursor();
  SaveScreen(screenSave_);
  DrawWindow(11, 10, 71, 20, colours.foreground, colours.background, true, 0, ' ', 2, title);
  for (const MessageLine& line : lines) {
    WriteAt(line.column, line.row, colours.foreground, colours.background, line.text);
  }
  if (SoundEnabled()) Siren(sirenCount);
  SaveScreen(buttonSave_);
  DrawButton(19, 15, 2, 14, 2);
  lastKey_ = Wait();
  if (SoundEnabled()) Tone(450, 50);
  DrawButton(19, 2, 15, 2, 14);  // pressed: the colours swap
  Pause(150);
  DrawButton(20, 15, 2, 14, 2);  // released: the box springs back a row lower
  Pause(50);
  RestoreScreen(buttonSave_);
  Pause(100);
  RestoreScreen(screenSave_);
}

}  // namespace tarmelon
