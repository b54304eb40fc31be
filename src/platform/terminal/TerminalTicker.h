// The timer's ticks, 18.2 a second on an absolute schedule from the start, so they never
// drift. The foreground runs the ticks that fall due while it waits (RunDue, its waits ending
// no later than the next tick), so a waiting program wakes once a tick, not twice; a thread
// of its own stands in only when the foreground has been away from its waits for more than
// two ticks, as in a long computation, and keeps time until the foreground runs one again.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace tarmelon {

class TerminalTicker {
 public:
  TerminalTicker();
  ~TerminalTicker();
  TerminalTicker(const TerminalTicker&) = delete;
  TerminalTicker& operator=(const TerminalTicker&) = delete;

  void Start(std::function<void()> tick);
  // Joins the stand-in; no tick runs after it returns.
  void Stop();

  // The foreground: runs the ticks due by now, and answers the monotonic ms by which the
  // next one falls due (-1 without ticks).
  std::int64_t RunDue();

 private:
  void StandIn();
  std::int64_t DueUs(std::int64_t tick) const;
  // Runs the due ticks; mutex_ held.
  void RunDueLocked(std::int64_t nowUs);
  // The stand-in wakes at `atUs` unless armed again before.
  void ArmStandIn(std::int64_t atUs) const;

  std::function<void()> tick_;
  std::mutex mutex_;  // one runner of ticks at a time
  std::int64_t startUs_ = 0;
  std::int64_t next_ = 1;    // the number of the next tick
  bool standingIn_ = false;  // the stand-in keeps time until the foreground runs a tick
  std::atomic<bool> running_{false};
  int timerFd_ = -1;
  int stopFd_ = -1;
  std::thread thread_;
};

}  // namespace tarmelon
