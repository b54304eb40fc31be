// The 80x25 text page of the video adapter, its BIOS mode byte and the hardware cursor.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "WorkCount.h"

namespace tarmelon {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kPageBytes = kColumns * kRows * 2;

inline constexpr std::uint8_t kModeColour = 3;
inline constexpr std::uint8_t kModeMono = 7;

// Byte offset of the character of cell (column, row), both 1-based.
constexpr int CellOffset(int column, int row) {
  return ((row - 1) * kColumns + (column - 1)) * 2;
}

using PageBytes = std::array<std::uint8_t, kPageBytes>;

// Cursor as the BIOS keeps it: position (0-based as the BIOS counts) and the scan lines.
struct CursorState {
  int column = 0;
  int row = 0;
  std::uint8_t startLine = 6;
  std::uint8_t endLine = 7;
  bool Hidden() const { return (startLine & 0x20) != 0; }
  bool operator==(const CursorState&) const = default;
};

// Interrupts off: the timer's handlers run under the same lock, so a tick never falls inside
// a foreground update that holds it. Recursive, as nested code may disable them again.
using InterruptGuard = std::unique_lock<std::recursive_mutex>;

// Every change the foreground makes is work of the program's (WorkCount).
class VideoPage {
 public:
  explicit VideoPage(WorkCount& work) : work_(work) {}

  InterruptGuard InterruptsOff() const { return InterruptGuard(lock_); }
  // Set with interrupts off while a timer handler runs: what it changes is not the program's
  // work, and the program may be waiting meanwhile.
  void SetHandlerRunning(bool running) { handlerRunning_ = running; }

  std::uint8_t Get(int offset) const;
  void Set(int offset, std::uint8_t value);
  void CopyOut(PageBytes& out) const;
  void CopyIn(const PageBytes& in);

  std::uint8_t ModeByte() const;
  void SetModeByte(std::uint8_t mode);

  CursorState Cursor() const;
  void SetCursorPosition(int column, int row);  // 0-based
  void SetCursorLines(std::uint8_t start, std::uint8_t end);

  // Grows with every change of the page, the mode or the cursor; the presenter compares it.
  std::uint64_t Generation() const { return generation_.load(std::memory_order_acquire); }

 private:
  void Touch() {
    generation_.fetch_add(1, std::memory_order_acq_rel);
    if (!handlerRunning_) work_.Add();
  }

  WorkCount& work_;
  bool handlerRunning_ = false;  // guarded by the lock
  mutable std::recursive_mutex lock_;
  PageBytes bytes_{};
  std::uint8_t mode_ = kModeColour;
  CursorState cursor_;
  std::atomic<std::uint64_t> generation_{1};
};

}  // namespace tarmelon
