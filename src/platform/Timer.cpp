/*
 * Sends each backend tick, from construction to destruction, through the handler stored for vector
 * 08h; vectors other than 08h and 09h throw.
 */
#include "Timer.h"

#include <stdexcept>

namespace tarmelon {

std::atomic<std::uint32_t> Timer::ticks_{0};

Timer::Timer(Backend& backend, VideoPage& video) : backend_(backend), video_(video) {
  backend_.StartTicks([this] { Interrupt(); });
}

Timer::~Timer() {
  backend_.StopTicks();
}

std::atomic<InterruptHandler>& Timer::Slot(int vector) {
  if (vector == kTimerVector) return timer_;
  if (vector == kKeyboardVector) return keyboard_;
  throw std::out_of_range("interrupt vector");
}

const std::atomic<InterruptHandler>& Timer::Slot(int vector) const {
  return const_cast<Timer*>(this)->Slot(vector);
}

InterruptHandler Timer::GetVector(int vector) const {
  return Slot(vector).load();
}

// Waits for a handler running on another thread to finish, so Interrupt no longer calls the old
// one afterwards.
void Timer::SetVector(int vector, InterruptHandler handler) {
  auto cli = video_.InterruptsOff();
  Slot(vector).store(handler);
}

void Timer::Interrupt() {
  std::uint64_t before = 0, after = 0;
  {
    auto cli = video_.InterruptsOff();
    // Both readings fall under one lock, so a difference comes from the handler and not from a
    // foreground update.
    before = video_.Generation();
    video_.SetHandlerRunning(true);
    timer_.load()();
    video_.SetHandlerRunning(false);
    after = video_.Generation();
  }
  if (after != before) backend_.Wake();
}

void Timer::BiosTimer() {
  ticks_.fetch_add(1, std::memory_order_relaxed);
}

void Timer::BiosKeyboard() {}

}  // namespace tarmelon
