/*
 * Polls the keyboard without waiting: a key is read only once KeyPressed reports one, otherwise -1
 * returns at once.
 */
#include "WaitingKey.h"

#include "Cp437.h"
#include "Machine.h"

namespace tarmelon {

int WaitingKey() {
  Keyboard& keyboard = TheMachine().keyboard;
  if (!keyboard.KeyPressed()) return -1;
  const char c = UpCase(static_cast<char>(keyboard.ReadKey()));
  if (c == '\0') {
    keyboard.ReadKey();
    return 0;
  }
  return static_cast<unsigned char>(c);
}

}  // namespace tarmelon
