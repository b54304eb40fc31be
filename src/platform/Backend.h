// What the machine needs of the terminal it runs on. Two implementations: the real terminal
// and the headless one of the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "VideoPage.h"
#include "ViewFocus.h"

namespace tarmelon {

// The scan code of a character typed that code page 437 cannot hold: no key of the PC has it,
// and only the line editor ever reads it, to refuse the character (Keyboard::ReadTypedKey).
inline constexpr std::uint8_t kUntypableScan = 0xFF;

// One input as the machine receives it: DOS key bytes (0 then the scan code for an extended
// key) or the mouse's cell and held buttons.
struct InputEvent {
  enum class Kind { Key, Mouse } kind = Kind::Key;
  std::uint8_t key[2] = {0, 0};
  int keyLength = 0;
  int column = 1;  // mouse cell, 1-based
  int row = 1;
  std::uint8_t buttons = 0;  // 1 left, 2 right, 4 middle

  static InputEvent Char(std::uint8_t c) { return {Kind::Key, {c, 0}, 1, 1, 1, 0}; }
  static InputEvent Extended(std::uint8_t scan) { return {Kind::Key, {0, scan}, 2, 1, 1, 0}; }
  static InputEvent Untypable() { return Extended(kUntypableScan); }
  static InputEvent Mouse(int column, int row, std::uint8_t buttons) {
    return {Kind::Mouse, {0, 0}, 0, column, row, buttons};
  }
  bool operator==(const InputEvent&) const = default;
};

// What one presentation shows: the page, the cursor, and the mouse pointer drawn over it.
struct Frame {
  const PageBytes* page = nullptr;
  bool mono = false;
  CursorState cursor;
  bool pointerShown = false;
  int pointerColumn = 1;
  int pointerRow = 1;
  ViewFocus focus;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Monotonic milliseconds, and the host's wall clock in milliseconds since the epoch.
  virtual std::int64_t NowMs() = 0;
  virtual std::int64_t WallMs() = 0;

  // True when the terminal shows colours; false makes the machine monochrome.
  virtual bool Colour() const = 0;

  virtual void Present(const Frame& frame) = 0;

  // Blocks until input arrives, Wake() is called, or the deadline (NowMs scale; -1: none).
  // Input goes to `out`. A deadline already passed is a look: it takes what has arrived
  // without blocking.
  virtual void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) = 0;

  // How often a look that finds nothing is worth making, in ms: a terminal's look is a
  // system call, while the headless user acts only when the program looks (0).
  virtual std::int64_t LookIntervalMs() const = 0;

  // Safe from any thread: ends a Wait early so that the foreground presents again.
  virtual void Wake() = 0;

  // Calls `tick` about 18.2 times a second, with the machine's interrupt lock not held.
  virtual void StartTicks(std::function<void()> tick) = 0;
  virtual void StopTicks() = 0;

  // The speaker: a frequency in Hz, 0 for silence; Bell rings the terminal's bell.
  virtual void Speaker(int hz) = 0;
  virtual bool SpeakerAudible() const = 0;
  virtual void Bell() = 0;

  // Gives the terminal to a child process and takes it back, exactly as it was. `leftText`
  // (UTF-8 lines) stays on the normal screen for the child, above what it writes. Meanwhile
  // the terminal's interrupt, quit and suspend keys are the child's.
  virtual void Suspend(std::string_view leftText) = 0;
  virtual void Resume() = 0;
  // The child that has the terminal has stopped: the program stops with it, as one job, and
  // returns once continued (at once where no job control could continue it).
  virtual void StopWithChild() = 0;
};

}  // namespace tarmelon
