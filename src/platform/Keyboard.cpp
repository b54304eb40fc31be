#include "Keyboard.h"

namespace tarmelon {
namespace {

// Takes the character without a byte at the head of the queue, if one is there. The empty
// queue is the key test's common case, and the cheapest to tell.
bool TakeUntypable(std::deque<std::uint8_t>& keys) {
  if (keys.empty() || keys[0] != 0 || keys.size() < 2 || keys[1] != kUntypableScan) return false;
  keys.erase(keys.begin(), keys.begin() + 2);
  return true;
}

}  // namespace

void Keyboard::DropUntypable() {
  while (TakeUntypable(pump_.Keys())) {
  }
}

bool Keyboard::KeyPressed() {
  DropUntypable();
  if (pump_.Keys().empty()) {
    pump_.Poll();
    DropUntypable();
  }
  return !pump_.Keys().empty();
}

int Keyboard::ReadTypedKey() {
  while (pump_.Keys().empty()) pump_.WaitUntil(-1);
  return TakeUntypable(pump_.Keys()) ? kUntypable : ReadKey();
}

std::uint8_t Keyboard::ReadKey() {
  for (DropUntypable(); pump_.Keys().empty(); DropUntypable()) pump_.WaitUntil(-1);
  // A key read leaves no copy behind in the queue's memory: it may be part of a password.
  std::uint8_t& slot = pump_.Keys().front();
  const std::uint8_t c = slot;
  *static_cast<volatile std::uint8_t*>(&slot) = 0;
  pump_.Keys().pop_front();
  return c;
}

}  // namespace tarmelon
