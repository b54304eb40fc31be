// Turns the command code the menu answered into its operation.
#pragma once

#include <concepts>
#include <cstdint>
#include <new>

#include "Machine.h"
#include "Toolkit.h"

namespace tarmelon {

// Runs the command's operation and returns to the menu. Codes that name no command, 0 and 27
// among them, do nothing.
void Dispatch(std::uint8_t code);

// True when the code names a command, wired or not.
bool DispatchKnows(std::uint8_t code);

// The free heap a dialog object's command needs; with less it does nothing and says nothing.
inline constexpr std::int32_t kDialogObjectHeap = 4000;

// A dialog object's command: the object lives on the heap for one initialisation and one run.
template <class Dialog, std::invocable<Dialog&> Init, std::invocable<Dialog&> Run>
void RunDialogObject(Init init, Run run) {
  static_assert(alignof(Dialog) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  if (!HeapHas(kDialogObjectHeap)) return;
  const HeapBlock block = TheMachine().heap.Allocate(sizeof(Dialog));
  struct Placed {
    Dialog* object;
    ~Placed() { object->~Dialog(); }
  } dialog{new (block.Data()) Dialog()};
  init(*dialog.object);
  run(*dialog.object);
}

}  // namespace tarmelon
