// The mouse driver's functions 0 to 4, with its semantics: a show/hide counter, the held
// buttons and pixel coordinates of the 640x200 text-mode screen (8 pixels a cell).
#pragma once

#include <cstdint>

#include "EventPump.h"

namespace tarmelon {

struct MouseState {
  std::int32_t x = 0, y = 0, buttons = 0;
};

class MouseDriver {
 public:
  explicit MouseDriver(EventPump& pump) : pump_(pump) {}

  // Function 0: pointer hidden (counter -1); answers "installed". The position and the
  // buttons stay as the terminal last reported them, but buttons held through a reset are
  // not a new press (IgnoreHeld).
  bool Reset();
  // A press counts once: buttons held now read as released until they are let go, so a
  // screen shown during a press never acts on it. A press still in the queue is new.
  void IgnoreHeld() { ignored_ = state_.buttons; }
  // As the DOS driver keeps no clicks: what is waiting is taken and gone, and a button still
  // held counts no more.
  void ForgetPresses();
  // The terminal was another program's meanwhile, and what it reported then is gone: no
  // button is known to be held.
  void ForgetButtons() { state_.buttons = ignored_ = 0; }
  void Show();                     // function 1
  void Hide();                     // function 2
  MouseState Status();             // function 3
  void SetPosition(int x, int y);  // function 4

 private:
  void Apply(const InputEvent& e);
  void UpdatePointer();

  EventPump& pump_;
  int counter_ = -1;
  MouseState state_{320, 96, 0};
  std::int32_t ignored_ = 0;  // held buttons that predate the screen
};

}  // namespace tarmelon
