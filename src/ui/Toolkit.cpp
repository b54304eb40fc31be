/*
 * Holds the toolkit's single state object, built on first use, and forwards the heap test.
 */
#include "Toolkit.h"

#include "Machine.h"

namespace tarmelon {

ToolkitState& Toolkit() {
  static ToolkitState state;
  return state;
}

void BreakOff() {
  Toolkit().breakFlag = false;
  TheMachine().breakChecking = false;
}

bool HeapHas(std::int32_t n) {
  return TheMachine().heap.Has(n);
}

}  // namespace tarmelon
