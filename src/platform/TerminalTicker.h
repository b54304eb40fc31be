// The timer's thread: 18.2 ticks a second on an absolute schedule, so they never drift.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarmelon {

class TerminalTicker {
 public:
  ~TerminalTicker() { Stop(); }

  void Start(std::function<void()> tick);
  // Joins the thread; no tick runs after it returns.
  void Stop();

 private:
  void Run(std::function<void()> tick);

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable stop_;
  bool stopping_ = false;
};

}  // namespace tarmelon
