// The resident clock: hh:mm.ss kept up to date on the text page by a handler on the timer
// interrupt 08h while the foreground waits for keys. The cells it covers are kept in a
// screen-shaped heap buffer and given back when it is hidden or moved.
//
// The handler runs on the timer's thread with interrupts off; the foreground changes what it
// reads only with interrupts off too, so a tick never falls inside a show, a hide or a move.
#pragma once

#include <string_view>

namespace tarmelon {

// Allocates the buffer, takes the position and colours and hooks the timer; does not show
// the clock. Positions that draw are columns 1..72 and rows 1..25.
void ClockStart(int column, int row, int foreground, int background);
// True saves the cells under the clock and lets the handler draw; false stops the drawing
// and gives the cells back.
void ClockShow(bool show);
// Gives back the cells at the old position, then saves those at the new one.
void ClockMove(int column, int row, int foreground, int background);
// Unhooks the timer and frees the buffer; the covered cells are not given back.
void ClockStop();

bool ClockInstalled();
bool ClockShown();

// Where the clock stands and in which colours.
struct ClockPlace {
  int column, row, foreground, background;
};
ClockPlace CurrentClockPlace();
// Takes a position and colours without moving any cells; for a hidden clock, which covers
// none.
void SetClockPlace(const ClockPlace& place);

// The timer-interrupt handler: draws the clock, then passes the tick on.
void ClockTick();

// How the program ends when the heap cannot hold the clock's buffer; the shell points it at
// its common end. Until then a shortage ends the program through the heap-exhaustion stop.
using ClockFailureStop = void (*)(std::string_view message);
void SetClockFailureStop(ClockFailureStop stop);

// The pause protocol of every operation that owns the screen for a while: Enter hides a
// shown clock before the operation saves the screen, Leave shows it again after the
// operation restored it. One pair of flags serves all operations; calls do not nest.
void ClockPauseEnter();
void ClockPauseLeave();

// A second pair of vectors (08h and 09h) that a module may hold while it has both hooked.
// SaveCurrentVectors keeps the vectors in effect now; RestoreSavedVectors puts them back
// once, and does nothing while none are held.
void SaveCurrentVectors();
void RestoreSavedVectors();

// Everything of the clock undone, as the program ends: the saved vectors back, the covered
// cells back, the handler unhooked and its buffer freed. Does nothing where nothing is held.
void ClockRemove();

}  // namespace tarmelon
