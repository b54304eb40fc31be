/*
 * Draws the page and gathers input whenever the program pauses, polls or blocks. All blocking goes
 * through WaitUntil: it presents a due frame, waits in the backend, sorts what arrived into the
 * key and mouse queues, and presents again if due. Sleeps repeat it up to a deadline. ReadClock,
 * the slow part of Poll, compares work and input counts between looks to choose between a quick
 * look and a real wait.
 */
#include "EventPump.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tarmelon {

EventPump::EventPump(Backend& backend, VideoPage& video, WorkCount& work, double delayScale)
    : backend_(backend),
      video_(video),
      work_(work),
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
    // Read under the same guard as the copy and recorded only after the backend is done, so a page
    // change made meanwhile leaves the generations different and Dirty true.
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
      // A negative deadline means none, and std::min would keep it. With the last frame at 100,
      // both -1 and 500 become 116.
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
  work_.Add();
  if (ms <= 0) {
    PresentIfDue();
    return;
  }
  // Input or a due frame can end a wait early, so the loop holds on to one fixed deadline.
  const std::int64_t deadline = backend_.NowMs() + ms;
  while (backend_.NowMs() < deadline) WaitUntil(deadline);
}

void EventPump::ReadClock() {
  const std::uint64_t work = work_.Total();
  testsSinceClock_ = 0;
  clockWork_ = work;
  const std::int64_t now = backend_.NowMs();
  // Returning here leaves lookWork_ and takenSeen_ alone, so work done or input taken between
  // looks still shows at the next one.
  if (throttled_ && now - lastLookMs_ < lookIntervalMs_) return;
  lastLookMs_ = now;
  // Input taken since the last look: the program has yet to act on it.
  const std::uint64_t taken = delivered_ - keys_.size() - mouseEvents_.size();
  const bool fresh = taken != takenSeen_;
  takenSeen_ = taken;
  if (work != lookWork_ && !fresh) workMs_ = now;
  lookWork_ = work;
  const bool idle = now - workMs_ >= kIdleAfterMs;
  // An idle loop looks at every test, as each of its looks waits: it never spins.
  throttled_ = lookIntervalMs_ > 0 && !idle;
  WaitUntil(idle && !fresh ? now + kIdleWaitMs : now);
}

void EventPump::Deliver(const InputEvent& e) {
  // Counts queue entries, since ReadClock subtracts both queue sizes to find what was taken: 5
  // delivered with 2 keys and 1 mouse event left means 2 taken.
  delivered_ += e.kind == InputEvent::Kind::Mouse ? 1 : static_cast<std::uint64_t>(e.keyLength);
  if (e.kind == InputEvent::Kind::Mouse) {
    mouseEvents_.push_back(e);
    return;
  }
  for (int i = 0; i < e.keyLength; ++i) keys_.push_back(e.key[i]);
}

}  // namespace tarmelon
