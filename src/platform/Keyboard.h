// The BIOS keyboard as the run-time reads it: a key test and a key read of DOS bytes.
#pragma once

#include <cstdint>

#include "EventPump.h"

namespace tarmelon {

class Keyboard {
 public:
  explicit Keyboard(EventPump& pump) : pump_(pump) {}

  // True when a key byte is waiting. With none it polls (EventPump::Poll): cheap while the
  // program works, a short wait once it only waits.
  bool KeyPressed();
  // The next byte; blocks for it. An extended key gives 0, then its scan code.
  std::uint8_t ReadKey();
  // The same for an editor of typed text, which alone is told of a character typed that code
  // page 437 cannot hold (kUntypable); every other reader never sees one, as no key sent it.
  int ReadTypedKey();
  static constexpr int kUntypable = -1;

 private:
  // Drops the characters without a byte waiting at the head of the queue.
  void DropUntypable();
  EventPump& pump_;
};

}  // namespace tarmelon
