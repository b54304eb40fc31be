/*
 * Holds the emulated text page, mode byte and cursor behind one recursive lock. Changes raise the
 * generation while the lock is still held, so code that holds it can compare two readings and see
 * only its own changes.
 */
#include "VideoPage.h"

namespace tarmelon {

// The offset is not checked and must lie in 0 to 3999. The last cell, column 80 of row 25, has its
// character at 3998 and its attribute at 3999.
std::uint8_t VideoPage::Get(int offset) const {
  auto cli = InterruptsOff();
  return bytes_[static_cast<std::size_t>(offset)];
}

void VideoPage::Set(int offset, std::uint8_t value) {
  auto cli = InterruptsOff();
  auto& cell = bytes_[static_cast<std::size_t>(offset)];
  // Writing the same value again is no change and costs no redraw.
  if (cell != value) {
    cell = value;
    Touch();
  }
}

void VideoPage::CopyOut(PageBytes& out) const {
  auto cli = InterruptsOff();
  out = bytes_;
}

void VideoPage::CopyIn(const PageBytes& in) {
  auto cli = InterruptsOff();
  bytes_ = in;
  // Counts as one change, even when the bytes are the same.
  Touch();
}

std::uint8_t VideoPage::ModeByte() const {
  auto cli = InterruptsOff();
  return mode_;
}

void VideoPage::SetModeByte(std::uint8_t mode) {
  auto cli = InterruptsOff();
  mode_ = mode;
  Touch();
}

CursorState VideoPage::Cursor() const {
  auto cli = InterruptsOff();
  return cursor_;
}

void VideoPage::SetCursorPosition(int column, int row) {
  auto cli = InterruptsOff();
  cursor_.column = column;
  cursor_.row = row;
  Touch();
}

void VideoPage::SetCursorLines(std::uint8_t start, std::uint8_t end) {
  auto cli = InterruptsOff();
  cursor_.startLine = start;
  cursor_.endLine = end;
  Touch();
}

}  // namespace tarmelon
