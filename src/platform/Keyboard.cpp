#include "Keyboard.h"

namespace tarmelon {

bool Keyboard::KeyPressed() {
  if (pump_.Keys().empty()) pump_.Poll();
  return !pump_.Keys().empty();
}

std::uint8_t Keyboard::ReadKey() {
  while (pump_.Keys().empty()) pump_.WaitUntil(-1);
  const std::uint8_t c = pump_.Keys().front();
  pump_.Keys().pop_front();
  return c;
}

}  // namespace tarmelon
