#include "MouseDriver.h"

#include <algorithm>

namespace tarmelon {

bool MouseDriver::Reset() {
  // A terminal's pointer cannot be moved, and its buttons are held or not whatever the
  // program does: a reset hides the pointer and keeps what the terminal reported.
  counter_ = -1;
  IgnoreHeld();
  UpdatePointer();
  return true;
}

void MouseDriver::Show() {
  counter_ = std::min(0, counter_ + 1);
  UpdatePointer();
}

void MouseDriver::Hide() {
  --counter_;
  UpdatePointer();
}

MouseState MouseDriver::Status() {
  auto& queue = pump_.MouseEvents();
  if (queue.empty()) pump_.Poll();
  // Apply motion freely, but at most one change of the buttons per poll, so that a press is
  // seen by at least one poll before its release.
  while (!queue.empty()) {
    const InputEvent e = queue.front();
    queue.pop_front();
    const bool buttonsChange = e.buttons != state_.buttons;
    Apply(e);
    if (buttonsChange) break;
  }
  UpdatePointer();
  // While a button from before is down, nothing reads as pressed: with it, a new one is a
  // press of both, which counts nowhere.
  ignored_ &= state_.buttons;
  MouseState seen = state_;
  if (ignored_ != 0) seen.buttons = 0;
  return seen;
}

void MouseDriver::ForgetPresses() {
  while (!pump_.MouseEvents().empty()) Status();
  IgnoreHeld();
}

void MouseDriver::SetPosition(int x, int y) {
  state_.x = std::clamp(x, 0, 639) / 8 * 8;
  state_.y = std::clamp(y, 0, 199) / 8 * 8;
  UpdatePointer();
}

void MouseDriver::Apply(const InputEvent& e) {
  state_.x = (std::clamp(e.column, 1, 80) - 1) * 8;
  state_.y = (std::clamp(e.row, 1, 25) - 1) * 8;
  state_.buttons = e.buttons & 7;
}

void MouseDriver::UpdatePointer() {
  pump_.SetPointer({counter_ >= 0, state_.x / 8 + 1, state_.y / 8 + 1});
}

}  // namespace tarmelon
