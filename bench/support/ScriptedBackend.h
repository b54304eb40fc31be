// A terminal that shows nothing, on the real clock, whose user types a script of keys: each
// wait for input takes the next key at once. It notes when the program came to wait, so
// that what happened between two keys (a page drawn, a file skipped) can be timed.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <vector>

#include "RealTimeBackend.h"

namespace tarmelon::bench {

class ScriptedBackend final : public RealTimeBackend {
 public:
  void Keys(std::string_view keys) {
    for (char c : keys) script_.push_back(static_cast<std::uint8_t>(c));
  }
  // Milliseconds on the real clock when each scripted key was taken.
  const std::vector<double>& TakenAtMs() const { return takenAtMs_; }

  void Wait(std::int64_t, std::vector<InputEvent>& out) override {
    if (script_.empty()) {
      std::fprintf(stderr, "the program waits for more keys than the script has\n");
      std::exit(1);
    }
    using namespace std::chrono;
    takenAtMs_.push_back(
        duration<double, std::milli>(steady_clock::now().time_since_epoch()).count());
    out.push_back(InputEvent::Char(script_.front()));
    script_.pop_front();
  }
  std::int64_t LookIntervalMs() const override { return 0; }

 private:
  std::deque<std::uint8_t> script_;
  std::vector<double> takenAtMs_;
};

}  // namespace tarmelon::bench
