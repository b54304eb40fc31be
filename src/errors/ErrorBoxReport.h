// How every failure is reported: an error box made on the heap, initialised, shown with a
// siren count of 3 and released again.
#pragma once

#include <cstdint>
#include <memory>
#include <new>

#include "ErrorBox.h"
#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

namespace detail {
struct DestroyInPlace {
  template <class T>
  void operator()(T* object) const {
    object->~T();
  }
};
}  // namespace detail

// `code` is taken as the 16-bit word the box is given, so 65535 reports as -1.
template <class Box = ErrorBox>
void ReportError(int code) {
  static_assert(alignof(Box) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  if (!HeapHas(static_cast<std::int32_t>(sizeof(Box)))) HeapExhausted();
  const HeapBlock block = TheMachine().heap.Allocate(sizeof(Box));
  const std::unique_ptr<Box, detail::DestroyInPlace> box(new (block.Data()) Box);
  box->Init();
  box->Show(static_cast<std::int16_t>(code), 3);
}

}  // namespace tarmelon
