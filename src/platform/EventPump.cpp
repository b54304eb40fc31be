#include "EventPump.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarmelon {

EventPump::EventPump(Backend& backend, VideoPage& video, double delayScale)
    : backend_(backend),
      video_(video),
      delayScale_(delayScale),
      lookIntervalMs_(backend.LookIntervalMs()) {}

bool EventPump::Dirty() const {
  return video_.Generation() != presentedGeneration_ || !(pointer_ == presentedPointer_) ||
         !(focus_ == presentedFocus_);
}

void EventPump::Present() {
  std::uint64_t generation = 0;
  Frame f;
  {
    auto cli = video_.InterruptsOff();
    generation = video_.Generation();
    video_.CopyOut(frame_);
    f.mono = video_.ModeByte() == kModeMono;
    f.cursor = video_.Cursor();
  }
  f.page = &frame_;
  f.pointerShown = pointer_.shown;
  f.pointerColumn = pointer_.column;
  f.pointerRow = pointer_.row;
  f.focus = focus_;
  backend_.Present(f);
  presentedGeneration_ = generation;
  presentedPointer_ = pointer_;
  presentedFocus_ = focus_;
  lastPresentMs_ = backend_.NowMs();
}

void EventPump::PresentIfDue() {
  if (Dirty() && backend_.NowMs() - lastPresentMs_ >= kFrameMs) Present();
}

void EventPump::WaitUntil(std::int64_t deadlineMs) {
  std::int64_t until = deadlineMs;
  if (Dirty()) {
    const std::int64_t due = lastPresentMs_ + kFrameMs;
    if (backend_.NowMs() >= due) {
      Present();
    } else {
      until = until < 0 ? due : std::min(until, due);
    }
  }
  std::vector<InputEvent> in;
  backend_.Wait(until, in);
  for (const auto& e : in) Deliver(e);
  PresentIfDue();
}

std::int64_t EventPump::ScaledMs(int ms) const {
  return static_cast<std::int64_t>(std::llround(std::max(0.0, ms * delayScale_)));
}

void EventPump::Sleep(int ms) {
  SleepUnscaled(ScaledMs(ms));
}

void EventPump::SleepUnscaled(std::int64_t ms) {
  if (ms <= 0) {
    PresentIfDue();
    return;
  }
  const std::int64_t deadline = backend_.NowMs() + ms;
  while (backend_.NowMs() < deadline) WaitUntil(deadline);
}

void EventPump::Poll() {
  // A working loop looks at most once an interval, and reads the clock only every so many
  // tests, as that read is most of what an empty test costs; an idle loop looks at every
  // test, as each of its looks waits: it never spins.
  const bool throttled = !idle_ && lookIntervalMs_ > 0;
  if (throttled && ++testsSinceClock_ < testsPerClockRead_) return;
  testsSinceClock_ = 0;
  const std::int64_t now = backend_.NowMs();
  // Time that passed since the last test read the clock, its own wait left out: a loop that
  // only tests finds its tests back to back, so time between them is the program's own,
  // spent on a tone, a pause, a system call or a computation.
  const std::int64_t between = testedMs_ >= 0 ? now - testedMs_ : 0;
  const bool timeBetween = between >= kWorkGapMs;
  testedMs_ = now;
  // Tests that come far apart read the clock sooner, so that one of them still looks about
  // once an interval; tests back to back go back to reading it rarely.
  if (timeBetween) {
    testsPerClockRead_ = std::max(1, static_cast<int>(testsPerClockRead_ / between));
  } else if (between == 0) {
    testsPerClockRead_ = std::min(kTestsPerClockRead, testsPerClockRead_ * 2);
  }
  if (throttled && lastLookMs_ >= 0 && now - lastLookMs_ < lookIntervalMs_) {
    if (timeBetween) workMs_ = now;
    return;
  }
  lastLookMs_ = now;
  // Input the program took since the last look: this look never waits, as the program has
  // yet to act on it, and what it does in answer is no work of its own that keeps it awake.
  const std::uint64_t taken = delivered_ - keys_.size() - mouseEvents_.size();
  const bool fresh = taken != takenSeen_;
  takenSeen_ = taken;
  bool worked = timeBetween;
  if (workCounter_) {
    const std::uint64_t work = workCounter_();
    worked = worked || work != lastWork_;
    lastWork_ = work;
  }
  if (worked && !fresh) workMs_ = now;
  idle_ = now - workMs_ >= kIdleAfterMs;
  const std::uint64_t deliveredBefore = delivered_;
  WaitUntil(idle_ && !fresh ? now + kIdleWaitMs : now);
  testedMs_ = backend_.NowMs();
  // What the program does in answer to input may test far apart from its start.
  if (delivered_ != deliveredBefore) testsPerClockRead_ = 1;
}

void EventPump::Deliver(const InputEvent& e) {
  delivered_ += e.kind == InputEvent::Kind::Mouse ? 1 : static_cast<std::uint64_t>(e.keyLength);
  if (e.kind == InputEvent::Kind::Mouse) {
    mouseEvents_.push_back(e);
    return;
  }
  for (int i = 0; i < e.keyLength; ++i) keys_.push_back(e.key[i]);
}

}  // namespace tarmelon
