/*
 * Waits for one key code for the menu bar or an open list, with mouse clicks standing in for keys.
 * ReadBarKey and ReadListKey read the keyboard directly when the mouse is switched off; otherwise
 * KeyOrClick takes a waiting key or hands each mouse poll to the caller's lambda. BarClick and
 * ListClick move the caller's `current` and its highlight before they answer, so the caller must
 * use `current` as it stands after the call.
 */
#include <optional>

#include "BarMenuParts.h"
#include "Machine.h"
#include "Mouse.h"
#include "Screen.h"

namespace tarmelon {
namespace {

std::uint8_t ReadKey() {
  return TheMachine().keyboard.ReadKey();
}
bool KeyPressed() {
  return TheMachine().keyboard.KeyPressed();
}

struct Poll {
  int column, row, buttons;
};

Poll PollMouse() {
  std::int32_t x = 0, y = 0, buttons = 0;
  MouseStatus(x, y, buttons);
  // Pixels become 1-based cells of 8 by 8: x = 79 gives 79 / 8 + 1 = column 10.
  return {x / 8 + 1, y / 8 + 1, buttons};
}

// A title answers to its label and the blank behind it.
bool OnTitle(const MenuTitle& t, int column) {
  return column >= t.column && column <= t.column + t.label.length;
}

std::uint8_t BarClick(MenuTitle*& current, int column, int row) {
  Pause(100);
  if (row == 25) {
    Pause(100);
    return StatusLineKey(column);
  }
  if (row != Menu().barRow) return 0;
  MenuTitle* t = current;
  // The titles form a ring, so `current` must not be null and one full turn without a match gives
  // 0.
  do {
    if (OnTitle(*t, column)) {
      if (t != current) {
        // This pair stays balanced, so the single MouseHide at the end of KeyOrClick is enough.
        MouseHide();
        DrawNormal(*current);
        current = t;
        DrawSelected(*current);
        MouseShow();
      }
      Pause(100);
      return 13;
    }
    t = t->next;
  } while (t != current);
  return 0;
}

std::uint8_t ListClick(const ListArea& area, MenuItem*& current, int column, int row) {
  // Tested before the area, or a click on the status line would count as outside the list and
  // close it.
  if (row == 25 && column >= 1 && column <= 79) return StatusLineKey(column);
  if (row < area.firstRow || row > area.lastRow || column < area.firstColumn ||
      column > area.lastColumn) {
    return 27;
  }
  MenuItem* i = current;
  while (i->row != row) {
    i = i->next;
    if (i == current) return 27;
  }
  DrawNormal(*current);
  current = i;
  DrawSelected(*current);
  return 13;
}

// Shows the pointer until a key is read or `click` turns a poll of the mouse into a key.
template <typename Click>
std::uint8_t KeyOrClick(Click click) {
  MouseShow();
  std::optional<std::uint8_t> key;
  // An empty optional means poll again; a key of 0 is a value and ends the loop.
  while (!key) {
    // A waiting key goes first: it is read without a poll's wait for the mouse.
    key = KeyPressed() ? std::optional<std::uint8_t>(ReadKey()) : click(PollMouse());
  }
  MouseHide();
  return *key;
}

}  // namespace

std::uint8_t ReadBarKey(MenuTitle*& current) {
  if (!MousePresent()) return ReadKey();
  return KeyOrClick([&](const Poll& p) -> std::optional<std::uint8_t> {
    if (p.buttons != 1) return std::nullopt;
    return BarClick(current, p.column, p.row);
  });
}

std::uint8_t ReadListKey(const ListArea& area, MenuItem*& current) {
  if (!MousePresent()) return ReadKey();
  return KeyOrClick([&](const Poll& p) -> std::optional<std::uint8_t> {
    if (p.buttons == 2) return 27;
    if (p.buttons != 1) return std::nullopt;
    const std::uint8_t key = ListClick(area, current, p.column, p.row);
    Pause(150);
    return key;
  });
}

}  // namespace tarmelon
