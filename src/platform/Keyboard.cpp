#include "Keyboard.h"

namespace tarmelon {

bool Keyboard::KeyPressed() {
  if (pump_.Keys().empty()) pump_.Poll();
  return !pump_.Keys().empty();
}

std::uint8_t Keyboard::ReadKey() {
  while (pump_.Keys().empty()) pump_.WaitUntil(-1);
  // A key read leaves no copy behind in the queue's memory: it may be part of a password.
  std::uint8_t& slot = pump_.Keys().front();
  const std::uint8_t c = slot;
  *static_cast<volatile std::uint8_t*>(&slot) = 0;
  pump_.Keys().pop_front();
  return c;
}

}  // namespace tarmelon
