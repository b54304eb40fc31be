#include <string>

#include "Machine.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {

void FillBackground(int foreground, int background, char fill) {
  BreakOff();
  SetTextColours(foreground, background);
  Crt& crt = TheMachine().crt;
  const std::string line(80, fill);
  for (int row = 1; row <= 24; ++row) {
    MoveCursor(1, row);
    crt.Write(line);
  }
  // The last row is copied inside video memory: text output at the last cell would scroll.
  VideoPage& video = TheMachine().video;
  auto cli = video.InterruptsOff();
  for (int col = 1; col <= kColumns; ++col) {
    video.Set(CellOffset(col, 25), video.Get(CellOffset(col, 24)));
    video.Set(CellOffset(col, 25) + 1, video.Get(CellOffset(col, 24) + 1));
  }
}

}  // namespace tarmelon
