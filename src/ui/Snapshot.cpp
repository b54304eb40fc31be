#include <cstring>

#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

void FocusRows(int firstRow, int lastRow) {
  TheMachine().pump.SetFocus({firstRow, lastRow});
}

void SaveScreen(ScreenSnapshot& snapshot) {
  BreakOff();
  if (!HeapHas(static_cast<std::int32_t>(kPageBytes))) HeapExhausted();
  snapshot.block_ = TheMachine().heap.Allocate(kPageBytes);
  PageBytes page;
  TheMachine().video.CopyOut(page);
  std::memcpy(snapshot.block_.Data(), page.data(), page.size());
  snapshot.focus_ = TheMachine().pump.Focus();
}

void RestoreScreen(ScreenSnapshot& snapshot) {
  BreakOff();
  if (!snapshot.block_) return;
  PageBytes page;
  std::memcpy(page.data(), snapshot.block_.Data(), page.size());
  TheMachine().video.CopyIn(page);
  TheMachine().pump.SetFocus(snapshot.focus_);
  snapshot.block_ = HeapBlock();
}

}  // namespace tarmelon
