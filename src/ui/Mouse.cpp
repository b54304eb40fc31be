/*
 * Passes mouse calls on to the machine's driver and keeps the switch the bar menu consults. The
 * switch is false until MouseInit sets it, and it follows the program's first argument, not an
 * answer from the driver.
 */
#include "Mouse.h"

#include <string>

#include "Machine.h"
#include "Toolkit.h"

namespace tarmelon {

bool& MousePresent() {
  static bool present = false;
  return present;
}

void MouseInit() {
  BreakOff();
  Machine& m = TheMachine();
  m.mouse.Reset();
  m.mouse.SetPosition(0, 0);
  std::string first = m.arguments.empty() ? std::string() : m.arguments.front().substr(0, 20);
  // Upper-cased so that no_raton works too.
  for (char& c : first) c = UpCase(c);
  MousePresent() = m.arguments.empty() || first != "NO_RATON";
}

void MouseReset() {
  Machine& m = TheMachine();
  m.mouse.Reset();
  m.mouse.Show();
}

void MouseShow() {
  TheMachine().mouse.Show();
}

void MouseHide() {
  TheMachine().mouse.Hide();
}

void MouseIgnoreHeld() {
  TheMachine().mouse.IgnoreHeld();
}

void MouseStatus(std::int32_t& x, std::int32_t& y, std::int32_t& buttons) {
  const MouseState s = TheMachine().mouse.Status();
  x = s.x;
  y = s.y;
  buttons = s.buttons;
}

}  // namespace tarmelon
