/*
 * Plays a progress display of fixed stages around a single DiskSize call, whose result alone
 * decides the status returned. Two snapshots nest, the screen before the window and the
 * half-filled bar, and they are restored in reverse order.
 */
#include "ProbeDrive.h"

#include <cstdint>

#include "Machine.h"
#include "RunTimeRandom.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr int kBarColumn = 12, kBarRow = 13, kBarLength = 57;
constexpr char kShade = '\xB2', kBlock = '\xDB';

// Five turns of five frames ask for 25 pauses: 1250 ms in all at 50 ms a frame, 625 ms at 25.
void Spinner(int frameMs) {
  static constexpr const char* kFrames[] = {"[|]", "[/]", "[-]", "[\\]", "[|]"};
  WriteAt(42, 14, 0, 7, "[|]...Analizando");
  for (int turn = 0; turn < 5; ++turn) {
    for (const char* frame : kFrames) {
      WriteAt(42, 14, 0, 7, frame);
      Pause(frameMs);
    }
  }
}

}  // namespace

std::string ProbeDrive(std::string_view title, int drive) {
  Machine& m = TheMachine();
  HideCursor();
  SetTextColours(15, 0);
  ScreenSnapshot window;
  SaveScreen(window);
  DrawWindow(10, 11, 70, 15, 15, 1, true, 0, ' ', 2, title);
  SetTextColours(15, 1);
  MoveCursor(11, 14);
  m.crt.Write(" 0% ");
  MoveCursor(63, 14);
  m.crt.Write("  100% ");

  // The empty bar in the attribute of the program's start, then about half of it.
  SetTextColours(15, 1);
  NormalText();
  MoveCursor(kBarColumn, kBarRow);
  m.crt.Write(std::string(kBarLength, kShade));
  SetTextColours(15, 1);
  BrightText();
  MoveCursor(kBarColumn, kBarRow);
  for (int i = 0; i < 30; ++i) {
    Randomize();
    const int ms = RandomBelow(100);
    m.crt.Write(std::string(1, kBlock));
    Pause(ms);
  }

  // Taken with 30 of the 57 cells filled, so restoring it wipes the spinner but keeps the half
  // bar.
  ScreenSnapshot bar;
  SaveScreen(bar);
  Spinner(50);
  const std::int64_t capacity = m.dos.DiskSize(drive);
  Spinner(25);
  const std::string status(capacity == -1 ? kDriveFails : kDriveAnswers);

  RestoreScreen(bar);
  HideCursor();
  SetTextColours(15, 1);
  BrightText();
  MoveCursor(kBarColumn, kBarRow);
  // Starts at the first cell again and writes over the 30 already filled.
  for (int i = 0; i < kBarLength; ++i) {
    m.crt.Write(std::string(1, kBlock));
    Pause(20);
  }
  SetTextColours(15, 0);
  RestoreScreen(window);
  return status;
}

}  // namespace tarmelon
