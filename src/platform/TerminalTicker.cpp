/*
 * Runs a callback on its own thread at 18.2 calls a second until it is stopped.
 */
#include "TerminalTicker.h"

#include <chrono>

namespace tarmelon {

void TerminalTicker::Start(std::function<void()> tick) {
  // Assigning to a thread that is still joinable would end the program, so an earlier one is
  // joined first.
  Stop();
  stopping_ = false;
  thread_ = std::thread([this, t = std::move(tick)]() mutable { Run(std::move(t)); });
}

// Not to be called from the tick itself, as a thread cannot join itself.
void TerminalTicker::Stop() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, or the notice could fall between the thread's test and its wait and be
    // missed.
    stopping_ = true;
  }
  stop_.notify_all();
  thread_.join();
}

void TerminalTicker::Run(std::function<void()> tick) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  for (std::int64_t k = 1;; ++k) {
    // Tick k falls at k * 10000 / 182 ms from the start.
    const auto due = start + std::chrono::microseconds(k * 10000000 / 182);
    {
      std::unique_lock lock(mutex_);
      if (stop_.wait_until(lock, due, [this] { return stopping_; })) return;
    }
    // Called without the mutex, so a slow tick does not block Stop from setting its flag.
    tick();
  }
}

}  // namespace tarmelon
