/*
 * Plays a prepared script of input and pauses against a clock that moves only when told. The
 * builder calls append steps, and Wait consumes them from the front, handing out one input per
 * call or passing idle time through Advance. Advance runs the tick handler at each tick's own
 * moment. Present keeps its own copy of the frame for later inspection.
 */
#include "HeadlessBackend.h"

#include <algorithm>

namespace tarmelon {

HeadlessBackend::HeadlessBackend(bool colour, std::int64_t wallStartMs)
    : colour_(colour), wallStartMs_(wallStartMs) {}

HeadlessBackend& HeadlessBackend::Keys(std::string_view cp437) {
  for (char c : cp437) Key(static_cast<std::uint8_t>(c));
  return *this;
}

HeadlessBackend& HeadlessBackend::Key(std::uint8_t c) {
  script_.push_back({false, 0, InputEvent::Char(c)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Extended(std::uint8_t scan) {
  script_.push_back({false, 0, InputEvent::Extended(scan)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Mouse(int column, int row, std::uint8_t buttons) {
  script_.push_back({false, 0, InputEvent::Mouse(column, row, buttons)});
  return *this;
}

HeadlessBackend& HeadlessBackend::Click(int column, int row, std::uint8_t buttons) {
  // Two steps, so the press and the release come out of separate waits.
  return Mouse(column, row, buttons).Mouse(column, row, 0);
}

HeadlessBackend& HeadlessBackend::Idle(std::int64_t ms) {
  script_.push_back({true, ms, {}});
  return *this;
}

void HeadlessBackend::Tick() {
  if (tick_) tick_();
}

void HeadlessBackend::Advance(std::int64_t ms) {
  // 18.2 ticks a second: tick k falls at k * 10000 / 182 ms, and sees that moment.
  const std::int64_t end = nowMs_ + ms;
  for (;;) {
    // Rounds up to whole milliseconds from the total tick count, so rounding never adds up: ticks
    // 1, 2 and 3 fall at 55, 110 and 165.
    const std::int64_t next = ((ticksRun_ + 1) * 10000 + 181) / 182;
    if (next > end) break;
    nowMs_ = next;
    ++ticksRun_;
    Tick();
  }
  nowMs_ = end;
}

void HeadlessBackend::Present(const Frame& frame) {
  ++presents_;
  lastPage_ = *frame.page;
  lastFrame_ = frame;
  // The caller's page buffer is reused for later frames, so the kept frame must point at the copy.
  lastFrame_.page = &lastPage_;
  viewFirstRow_ = FollowView(viewFirstRow_, viewRows_, frame.focus, frame.cursor);
}

void HeadlessBackend::Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) {
  if (deadlineMs >= 0 && deadlineMs <= nowMs_) deadlineMs = nowMs_ + 1;
  while (!script_.empty()) {
    Step& step = script_.front();
    dryMs_ = 0;
    if (!step.idle) {
      out.push_back(step.input);
      script_.pop_front();
      return;
    }
    std::int64_t span = step.idleMs;
    if (deadlineMs >= 0) span = std::min(span, std::max<std::int64_t>(0, deadlineMs - nowMs_));
    Advance(span);
    // An idle step may span several waits: Idle(100) met by a deadline 30 ms away leaves 70 for
    // the next. One that ends before the deadline lets this same wait go on to the following step.
    step.idleMs -= span;
    if (step.idleMs <= 0) script_.pop_front();
    if (deadlineMs >= 0 && nowMs_ >= deadlineMs) return;
  }
  if (deadlineMs < 0) throw ScriptExhausted("the key script ran dry while the program waits");
  const std::int64_t span = std::max<std::int64_t>(0, deadlineMs - nowMs_);
  dryMs_ += span;
  // The sum runs over successive waits, so a loop of short polls fails as surely as one long wait.
  // Exactly kDryLimitMs still passes.
  if (dryMs_ > kDryLimitMs) throw ScriptExhausted("the script ran dry while the program polls");
  Advance(span);
}

void HeadlessBackend::Speaker(int hz) {
  if (tones_.empty() || tones_.back() != hz) tones_.push_back(hz);
}

}  // namespace tarmelon
