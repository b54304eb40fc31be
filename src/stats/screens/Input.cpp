/*
 * Turns key codes and mouse state into one Input and matches it to the buttons on screen.
 * NextInput polls until something arrives, ButtonFor finds the button by key or position, and
 * WaitForButton repeats both until one matches. A click thus ends as the same key code that the
 * keyboard would have given.
 */
#include "Input.h"

#include "Host.h"

namespace tarmelon::statistics {
namespace {

void DrawButton(const Button& b, Colours colours) {
  Kit().labelBox(b.column, b.row, colours.foreground, colours.background, b.face.data(),
                 b.face.size(), 1);
}

// The button a click landed on, or null.
const Button* ButtonAt(std::span<const Button> buttons, const Input& input) {
  for (const Button& b : buttons) {
    // A face of 11 characters at column 26 takes columns 26 to 36, so with its frame a click
    // counts from 25 to 37.
    const int last = b.column + static_cast<int>(b.face.size());
    if (input.column >= b.column - 1 && input.column <= last && input.row >= b.row - 1 &&
        input.row <= b.row + 1) {
      return &b;
    }
  }
  return nullptr;
}

}  // namespace

int ReadKeyCode() {
  const int key = Kit().readKey();
  // An extended key arrives as 0 followed by its scan code: 0 then 72 gives 328, kUp. The mask
  // keeps characters above 127 positive where char is signed.
  return key == 0 ? kExtended + Kit().readKey() : UpCase(static_cast<char>(key)) & 0xFF;
}

Input NextInput() {
  const StatisticsToolkit& kit = Kit();
  for (;;) {
    kit.mouseShow();
    std::int32_t x = 0, y = 0, buttons = 0;
    kit.mouseStatus(&x, &y, &buttons);
    if (kit.keyPressed() != 0) {
      const int key = ReadKeyCode();
      kit.mouseHide();
      return {key};
    }
    if (buttons == 1 || buttons == 2) {
      kit.mouseHide();
      kit.mouseReset();
      kit.mouseHide();
      // The mouse reports 8 units to a character cell, counted from 0: x = 200 is column 26.
      return {0, x / 8 + 1, y / 8 + 1};
    }
  }
}

void DrawButtons(std::span<const Button> buttons) {
  for (const Button& b : buttons) DrawButton(b, kButtonColours);
  Kit().mouseReset();
  Kit().mouseHide();
}

const Button* ButtonFor(std::span<const Button> buttons, const Input& input) {
  if (input.key == 0) return ButtonAt(buttons, input);
  for (const Button& b : buttons) {
    if (b.key == input.key) return &b;
  }
  return nullptr;
}

void Flash(const Button& button) {
  DrawButton(button, kPressedButtonColours);
  Kit().pause(100);
  DrawButton(button, kButtonColours);
  Kit().pause(150);
}

int WaitForButton(std::span<const Button> buttons) {
  for (;;) {
    const Button* pressed = ButtonFor(buttons, NextInput());
    if (pressed != nullptr) {
      Flash(*pressed);
      return pressed->key;
    }
  }
}

}  // namespace tarmelon::statistics
