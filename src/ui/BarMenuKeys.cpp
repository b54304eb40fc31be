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
  do {
    if (OnTitle(*t, column)) {
      if (t != current) {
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

}  // namespace

std::uint8_t ReadBarKey(MenuTitle*& current) {
  if (!MousePresent()) return ReadKey();
  MouseShow();
  std::uint8_t key = 0;
  // A waiting key goes first: it is read without a poll's wait for the mouse.
  for (;;) {
    if (KeyPressed()) {
      key = ReadKey();
      break;
    }
    const Poll p = PollMouse();
    if (p.buttons == 1) {
      key = BarClick(current, p.column, p.row);
      break;
    }
  }
  MouseHide();
  return key;
}

std::uint8_t ReadListKey(const ListArea& area, MenuItem*& current) {
  if (!MousePresent()) return ReadKey();
  MouseShow();
  std::uint8_t key = 0;
  for (;;) {
    if (KeyPressed()) {
      key = ReadKey();
      break;
    }
    const Poll p = PollMouse();
    if (p.buttons == 1) {
      key = ListClick(area, current, p.column, p.row);
      Pause(150);
      break;
    }
    if (p.buttons == 2) {
      key = 27;
      break;
    }
  }
  MouseHide();
  return key;
}

}  // namespace tarmelon
