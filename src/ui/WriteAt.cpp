/*
 * Stores text and colours straight into the video page, where a cell's attribute byte follows its
 * character byte. Positions count from 1 and are checked before a store.
 */
#include <algorithm>

#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

void WriteAt(int column, int row, int foreground, int background, std::string_view text) {
  text = text.substr(0, std::min<std::size_t>(text.size(), 255));
  const int length = static_cast<int>(text.size());
  if (row < 1 || row > kRows || column < 1 || column + length - 1 > kColumns) return;
  // Colours 14 on 4 give 14 + 64 = 78.
  const auto attribute = static_cast<std::uint8_t>(foreground + 16 * background);
  VideoPage& video = TheMachine().video;
  // Stays in scope across both loops, covering characters and attributes alike.
  auto cli = video.InterruptsOff();
  for (int i = 0; i < length; ++i) {
    video.Set(CellOffset(column + i, row),
              static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]));
  }
  for (int i = 0; i < length; ++i) video.Set(CellOffset(column + i, row) + 1, attribute);
}

void SetAttributeAt(int column, int row, std::uint8_t attribute) {
  if (column < 1 || column > kColumns || row < 1 || row > kRows) return;
  TheMachine().video.Set(CellOffset(column, row) + 1, attribute);
}

void PadTo80(std::string& text) {
  // Also cuts a text longer than 80.
  text.resize(80, ' ');
}

}  // namespace tarmelon
