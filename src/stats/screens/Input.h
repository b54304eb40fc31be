// Keys and clicks as the module's screens read them, and their buttons.
#pragma once

#include <span>
#include <string_view>

namespace tarmelon::statistics {

// A key: a character, upper-cased, or kExtended plus the scan code of an extended key.
inline constexpr int kExtended = 256;
inline constexpr int kEnter = 13, kEscape = 27;
inline constexpr int kUp = kExtended + 72, kDown = kExtended + 80, kPageUp = kExtended + 73,
                     kPageDown = kExtended + 81, kHome = kExtended + 71, kEnd = kExtended + 79,
                     kDelete = kExtended + 83;

struct Input {
  int key = 0;  // 0 for a click
  int column = 0, row = 0;
};

// A key read, waiting for it; no mouse.
int ReadKeyCode();

// The polling loop of every screen with buttons: the pointer shown, a key or a press of one
// button (left or right alone) ends it. After a press, held buttons count again only once
// let go, so one press acts once.
Input NextInput();

// A button: a label box with shadow whose face is drawn at (column, row); its frame around
// the face is where a click presses it.
struct Button {
  int column, row;
  std::string_view face;
  int key;
};

void DrawButtons(std::span<const Button> buttons);
// The button a click landed on or a key belongs to, or null.
const Button* ButtonFor(std::span<const Button> buttons, const Input& input);
// The pressed look, then the button as it was.
void Flash(const Button& button);

// Waits for one of the buttons' keys or a click on one of them and flashes it; other keys
// and clicks are ignored. Returns the button's key.
int WaitForButton(std::span<const Button> buttons);

}  // namespace tarmelon::statistics
