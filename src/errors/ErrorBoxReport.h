// How every failure is reported: an error box made on the heap, initialised, shown (with a
// siren count of 3 unless told) and released again.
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

// A box made on the heap and initialised for `show`, released after it.
template <class Box, class Show>
void WithErrorBox(Show show) {
  static_assert(alignof(Box) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  if (!HeapHas(static_cast<std::int32_t>(sizeof(Box)))) HeapExhausted();
  const HeapBlock block = TheMachine().heap.Allocate(sizeof(Box));
  const std::unique_ptr<Box, detail::DestroyInPlace> box(new (block.Data()) Box);
  box->Init();
  show(*box);
}

// `code` is taken as the 16-bit word the box is given, so 65535 reports as -1.
template <class Box = ErrorBox>
void ReportError(int code, std::int16_t sirenCount = 3) {
  WithErrorBox<Box>([&](Box& box) { box.Show(static_cast<std::int16_t>(code), sirenCount); });
}

}  // namespace tarmelon
