// The BIOS keyboard as the run-time reads it: a key test and a key read of DOS bytes.
#pragma once

#include <cstdint>

#include "EventPump.h"

namespace tarmelon {

class Keyboard {
 public:
  explicit Keyboard(EventPump& pump) : pump_(pump) {}

  // True when a key byte is waiting; with none, waits a few milliseconds for one.
  bool KeyPressed();
  // The next byte; blocks for it. An extended key gives 0, then its scan code.
  std::uint8_t ReadKey();

 private:
  static constexpr std::int64_t kPollMs = 5;
  EventPump& pump_;
};

}  // namespace tarmelon
