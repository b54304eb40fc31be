// The timer: 18.2 ticks a second through the vectors of interrupts 08h and 09h, which a
// handler may take over and chain to.
#pragma once

#include <atomic>
#include <cstdint>

#include "Backend.h"
#include "VideoPage.h"

namespace tarmelon {

using InterruptHandler = void (*)();

class Timer {
 public:
  static constexpr int kTimerVector = 0x08;
  static constexpr int kKeyboardVector = 0x09;

  Timer(Backend& backend, VideoPage& video);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  InterruptHandler GetVector(int vector) const;
  void SetVector(int vector, InterruptHandler handler);

  // One timer interrupt: runs vector 08h with interrupts off and wakes the foreground when
  // the handler changed the page.
  void Interrupt();
  // The BIOS handlers that the vectors hold at start: the tick count, and nothing.
  static void BiosTimer();
  static void BiosKeyboard();
  static std::uint32_t BiosTicks() { return ticks_.load(std::memory_order_relaxed); }

 private:
  std::atomic<InterruptHandler>& Slot(int vector);
  const std::atomic<InterruptHandler>& Slot(int vector) const;

  Backend& backend_;
  VideoPage& video_;
  std::atomic<InterruptHandler> timer_{&BiosTimer};
  std::atomic<InterruptHandler> keyboard_{&BiosKeyboard};
  static std::atomic<std::uint32_t> ticks_;
};

}  // namespace tarmelon
