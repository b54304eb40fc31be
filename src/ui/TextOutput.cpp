/*
 * Passes ordinary text output on to the shared Crt object, which keeps the colours and the cursor
 * between calls, so a write depends on the colours set before it.
 */
#include "Machine.h"
#include "Screen.h"

namespace tarmelon {

void SetTextColours(int foreground, int background) {
  Crt& crt = TheMachine().crt;
  crt.TextColor(foreground);
  crt.TextBackground(background);
}

void BrightText() {
  TheMachine().crt.HighVideo();
}
void NormalText() {
  TheMachine().crt.NormVideo();
}
void ClearScreen() {
  TheMachine().crt.ClrScr();
}
void MoveCursor(int column, int row) {
  TheMachine().crt.GotoXY(column, row);
}
void WriteInTextColours(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  TheMachine().crt.Write(text);
}

}  // namespace tarmelon
