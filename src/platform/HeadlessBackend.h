// The tests' terminal: no output, a scripted user, a fake clock that only waits advance,
// and timer ticks that fall as that clock passes them. A script that runs dry while the
// program waits fails the test (ScriptExhausted) instead of hanging.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Backend.h"

namespace tarmelon {

struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(bool colour = true, std::int64_t wallStartMs = 978336000000);

  // The script, in order: each input is delivered by one wait; Idle lets fake time pass.
  HeadlessBackend& Keys(std::string_view cp437);
  HeadlessBackend& Key(std::uint8_t c);
  HeadlessBackend& Extended(std::uint8_t scan);
  HeadlessBackend& Mouse(int column, int row, std::uint8_t buttons);
  HeadlessBackend& Click(int column, int row, std::uint8_t buttons = 1);
  HeadlessBackend& Idle(std::int64_t ms);
  bool ScriptDone() const { return script_.empty(); }

  // Runs the timer interrupt now, as a tick would.
  void Tick();
  // Lets fake time pass, with its ticks.
  void Advance(std::int64_t ms);

  // A terminal of `rows` rows (24: one short of the page): the first page row it would show
  // follows each frame, as the real terminal's view does.
  HeadlessBackend& ShowRows(int rows) {
    viewRows_ = rows;
    return *this;
  }
  int ViewFirstRow() const { return viewFirstRow_; }

  int Presents() const { return presents_; }
  const Frame& LastFrame() const { return lastFrame_; }
  int Bells() const { return bells_; }
  const std::vector<int>& Tones() const { return tones_; }
  int Suspends() const { return suspends_; }
  const std::string& SuspendText() const { return suspendText_; }
  int ChildStops() const { return childStops_; }

  std::int64_t NowMs() override { return nowMs_; }
  std::int64_t WallMs() override { return wallStartMs_ + nowMs_; }
  bool Colour() const override { return colour_; }
  void Present(const Frame& frame) override;
  // A look that finds nothing takes a millisecond, as the next real look would come a
  // millisecond later: a program that polls moves the fake clock on.
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) override;
  std::int64_t LookIntervalMs() const override { return 0; }
  void Wake() override {}
  void StartTicks(std::function<void()> tick) override { tick_ = std::move(tick); }
  void StopTicks() override { tick_ = nullptr; }
  void Speaker(int hz) override;
  bool SpeakerAudible() const override { return false; }
  void Bell() override { ++bells_; }
  void Suspend(std::string_view leftText) override {
    ++suspends_;
    suspendText_ = leftText;
  }
  void Resume() override {}
  // No job control here: the child is continued at once.
  void StopWithChild() override { ++childStops_; }

  // How much fake time may pass with an empty script before the test is failed.
  static constexpr std::int64_t kDryLimitMs = 120000;

 private:
  struct Step {
    bool idle = false;
    std::int64_t idleMs = 0;
    InputEvent input;
  };

  bool colour_;
  std::int64_t wallStartMs_;
  std::int64_t nowMs_ = 0;
  std::int64_t dryMs_ = 0;
  std::int64_t ticksRun_ = 0;
  std::deque<Step> script_;
  std::function<void()> tick_;
  int presents_ = 0;
  Frame lastFrame_;
  PageBytes lastPage_{};
  int viewRows_ = kRows;
  int viewFirstRow_ = 1;
  int bells_ = 0;
  std::vector<int> tones_;
  int suspends_ = 0;
  int childStops_ = 0;
  std::string suspendText_;
};

}  // namespace tarmelon
