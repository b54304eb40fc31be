// A terminal that shows nothing and types nothing, on the real clock. Its waits either wait
// (as the terminal's do) or return at once, so that a loop that tests for a key costs only
// the test.
#pragma once

#include <chrono>
#include <thread>

#include "Backend.h"

namespace tarmelon::bench {

class BenchBackend final : public Backend {
 public:
  explicit BenchBackend(bool instantWaits) : instant_(instantWaits) {}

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
    if (!instant_ && deadlineMs > now) {
      std::this_thread::sleep_for(std::chrono::milliseconds(deadlineMs - now));
    }
  }
  void Wake() override {}
  void StartTicks(std::function<void()>) override {}
  void StopTicks() override {}
  void Speaker(int) override {}
  bool SpeakerAudible() const override { return false; }
  void Bell() override {}
  void Suspend() override {}
  void Resume() override {}

  long frames = 0;

 private:
  bool instant_;
};

}  // namespace tarmelon::bench
