#include "ResidentClock.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "Cp437.h"
#include "Machine.h"
#include "Screen.h"
#include "TwoDigits.h"

namespace tarmelon {
namespace {

constexpr int kClockCells = 8;
constexpr int kLastColumn = kColumns - kClockCells;  // 72: the text ends at column 79

// Read by the handler: written by the foreground with interrupts off only.
bool clockShown = false;
int clockColumn = 0;
int clockRow = 0;
std::uint8_t clockAttribute = 0;
std::atomic<InterruptHandler> oldTimerVector{nullptr};

// The foreground's alone.
bool clockInstalled = false;
// Laid out like the page; only the 16 bytes under the clock are used. Never destroyed: a
// program that ends without stopping the clock must not give it back to a heap already gone.
HeapBlock& clockBuffer = *new HeapBlock;
bool clockWasInstalled = false;
bool clockWasShown = false;
ClockFailureStop failureStop = nullptr;

bool savedVectorsHeld = false;
InterruptHandler savedTimerVector = nullptr;
InterruptHandler savedKeyboardVector = nullptr;

bool PositionDraws(int column, int row) {
  return column >= 1 && column <= kLastColumn && row >= 1 && row <= kRows;
}

std::uint8_t Attribute(int foreground, int background) {
  return static_cast<std::uint8_t>(foreground + 16 * background);
}

// The copies between the page and the buffer skip a position the handler would not draw
// at, so that a stray position can never reach outside the page.
void SaveCells() {
  if (!PositionDraws(clockColumn, clockRow)) return;
  const int at = CellOffset(clockColumn, clockRow);
  VideoPage& video = TheMachine().video;
  for (int i = 0; i < 2 * kClockCells; ++i) {
    clockBuffer.Data()[at + i] = video.Get(at + i);
  }
}

void PutCellsBack() {
  if (!PositionDraws(clockColumn, clockRow)) return;
  const int at = CellOffset(clockColumn, clockRow);
  VideoPage& video = TheMachine().video;
  for (int i = 0; i < 2 * kClockCells; ++i) video.Set(at + i, clockBuffer.Data()[at + i]);
}

}  // namespace

void ClockTick() {
  {
    Machine& m = TheMachine();
    auto cli = m.video.InterruptsOff();
    if (clockShown && PositionDraws(clockColumn, clockRow)) {
      const DosTime t = m.clock.Time();
      const std::string text =
          TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + "." + TwoDigits(t.second);
      int at = CellOffset(clockColumn, clockRow);
      for (const char c : text) {
        m.video.Set(at++, static_cast<std::uint8_t>(c));
        m.video.Set(at++, clockAttribute);
      }
    }
  }
  if (const InterruptHandler next = oldTimerVector.load()) next();
}

void SetClockFailureStop(ClockFailureStop stop) {
  failureStop = stop;
}

void ClockStart(int column, int row, int foreground, int background) {
  if (!HeapHas(kPageBytes)) {
    if (failureStop) {
      failureStop(
          "Error en asignación de memoria..elimine código ó desactive reloj del programa."_cp);
    }
    HeapExhausted();
  }
  Machine& m = TheMachine();
  HeapBlock buffer = m.heap.Allocate(kPageBytes);
  auto cli = m.video.InterruptsOff();
  clockBuffer = std::move(buffer);
  clockColumn = column;
  clockRow = row;
  clockAttribute = Attribute(foreground, background);
  // A second start keeps the vector saved by the first: saving our own handler would make
  // it chain to itself.
  if (!clockInstalled) {
    oldTimerVector.store(m.timer.GetVector(Timer::kTimerVector));
    m.timer.SetVector(Timer::kTimerVector, &ClockTick);
  }
  clockInstalled = true;
}

void ClockShow(bool show) {
  if (!clockInstalled) return;
  auto cli = TheMachine().video.InterruptsOff();
  if (show) {
    SaveCells();
    clockShown = true;
  } else {
    clockShown = false;
    PutCellsBack();
  }
}

void ClockMove(int column, int row, int foreground, int background) {
  if (!clockInstalled) return;
  auto cli = TheMachine().video.InterruptsOff();
  PutCellsBack();
  clockColumn = column;
  clockRow = row;
  clockAttribute = Attribute(foreground, background);
  SaveCells();
}

void ClockStop() {
  if (!clockInstalled) return;
  Machine& m = TheMachine();
  auto cli = m.video.InterruptsOff();
  m.timer.SetVector(Timer::kTimerVector, oldTimerVector.load());
  clockBuffer = HeapBlock();
  clockShown = false;
  clockInstalled = false;
}

ClockPlace CurrentClockPlace() {
  auto cli = TheMachine().video.InterruptsOff();
  return {clockColumn, clockRow, clockAttribute & 0x0F, clockAttribute >> 4};
}

void SetClockPlace(const ClockPlace& place) {
  if (!clockInstalled) return;
  auto cli = TheMachine().video.InterruptsOff();
  clockColumn = place.column;
  clockRow = place.row;
  clockAttribute = Attribute(place.foreground, place.background);
}

bool ClockInstalled() {
  return clockInstalled;
}
bool ClockShown() {
  return clockShown;
}

void ClockPauseEnter() {
  clockWasInstalled = clockInstalled;
  clockWasShown = clockInstalled && clockShown;
  if (clockWasShown) ClockShow(false);
}

void ClockPauseLeave() {
  if (clockWasInstalled && clockWasShown) ClockShow(true);
}

void SaveCurrentVectors() {
  const Timer& timer = TheMachine().timer;
  savedTimerVector = timer.GetVector(Timer::kTimerVector);
  savedKeyboardVector = timer.GetVector(Timer::kKeyboardVector);
  savedVectorsHeld = true;
}

void ClockRemove() {
  RestoreSavedVectors();
  ClockShow(false);
  ClockStop();
}

void RestoreSavedVectors() {
  if (!savedVectorsHeld) return;
  Timer& timer = TheMachine().timer;
  timer.SetVector(Timer::kTimerVector, savedTimerVector);
  timer.SetVector(Timer::kKeyboardVector, savedKeyboardVector);
  savedVectorsHeld = false;
}

}  // namespace tarmelon
