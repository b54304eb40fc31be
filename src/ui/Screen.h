// Direct screen output, the cursor, the colours of ordinary text, keys, sounds, snapshots.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Heap.h"
#include "Toolkit.h"
#include "ViewFocus.h"

namespace tarmelon {

// Texts are code page 437 bytes. Nothing is drawn unless the whole text fits on its row.
void WriteAt(int column, int row, int foreground, int background, std::string_view text);
// Changes only the attribute byte of a cell on the screen (shadows).
void SetAttributeAt(int column, int row, std::uint8_t attribute);

void SetTextColours(int foreground, int background);
void BrightText();
void NormalText();
void ClearScreen();
void MoveCursor(int column, int row);
// Through the text output at a cell, in the current text colours.
void WriteInTextColours(int column, int row, std::string_view text);

void WaitForEnter();
void Pause(int milliseconds);
void Tone(int hz, int milliseconds);
void Siren(int count);

void PadTo80(std::string& text);
void DetectVideo();
void HideCursor();
void SetCursor(char letter);

// The rows of what is in use (a window, a pull-down, a question), which a terminal that
// shows fewer rows than the page keeps in view. A snapshot gives back the rows in use when it
// was taken, with the page.
void FocusRows(int firstRow, int lastRow);

// A 4000-byte heap copy of the page. SaveScreen allocates it (or takes the heap stop when
// the heap is short); RestoreScreen copies it back and frees it.
class ScreenSnapshot {
 public:
  bool Taken() const { return static_cast<bool>(block_); }

 private:
  friend void SaveScreen(ScreenSnapshot&);
  friend void RestoreScreen(ScreenSnapshot&);
  HeapBlock block_;
  ViewFocus focus_;
};

void SaveScreen(ScreenSnapshot& snapshot);
void RestoreScreen(ScreenSnapshot& snapshot);

// The heap-exhaustion stop: explains, waits for Enter, ends the program. Never returns.
[[noreturn]] void HeapExhausted();

// Exit status of the program after the heap-exhaustion stop.
inline constexpr int kHeapExhaustedStatus = 3;

}  // namespace tarmelon
