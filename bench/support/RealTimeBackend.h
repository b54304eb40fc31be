// A terminal that shows nothing and types nothing, on the real clock: waits really wait, so
// the copy's pacing and the presenter's frame limit act as they do on a terminal.
#pragma once

#include <chrono>
#include <thread>

#include "Backend.h"

namespace tarmelon::bench {

class RealTimeBackend : public Backend {
 public:
  std::int64_t NowMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t WallMs() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  }
  bool Colour() const override { return true; }
  void Present(const Frame&) override { ++frames; }
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>&) override {
    const std::int64_t now = NowMs();
    if (deadlineMs > now) std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
  }
  std::int64_t LookIntervalMs() const override { return 1; }
  void Wake() override {}
  void StartTicks(std::function<void()>) override {}
  void StopTicks() override {}
  void Speaker(int) override {}
  bool SpeakerAudible() const override { return false; }
  void Bell() override {}
  void Suspend(std::string_view) override {}
  void Resume() override {}
  void StopWithChild() override {}

  long frames = 0;
};

}  // namespace tarmelon::bench
