// The foreground's wait points: presents the page to the terminal (changed frames only, at
// most about 60 a second, always before blocking) and collects the input that arrives.
#pragma once

#include <cstdint>
#include <deque>

#include "Backend.h"
#include "VideoPage.h"
#include "WorkCount.h"

namespace tarmelon {

struct PointerOverlay {
  bool shown = false;
  int column = 1;
  int row = 1;
  bool operator==(const PointerOverlay&) const = default;
};

class EventPump {
 public:
  static constexpr std::int64_t kFrameMs = 16;

  // Pauses are work of the program's.
  EventPump(Backend& backend, VideoPage& video, WorkCount& work, double delayScale);

  std::int64_t NowMs() { return backend_.NowMs(); }

  // Waits until input arrives, the timer changed the page, or the deadline (-1: none).
  void WaitUntil(std::int64_t deadlineMs);
  // A wait point that does not block: presents when a frame is due.
  void PresentIfDue();
  // Waits `ms` times the delay scale, presenting and collecting input meanwhile.
  void Sleep(int ms);
  // `ms` times the delay scale, as Sleep waits it.
  std::int64_t ScaledMs(int ms) const;
  // The same for a rhythm that no delay scale changes.
  void SleepUnscaled(std::int64_t ms);

  // A key test or a mouse poll that found its queue empty. The program is working while it
  // has done work (WorkCount) within the last kIdleAfterMs: its tests look for input at most
  // once per the backend's look interval and never wait, so a loop that tests per byte runs
  // at memory speed. Once it has done none for that long, each test looks and waits for
  // input, the timer's wake-up or the next due frame, up to one tick: nothing a program can
  // see changes faster than the tick except input, which ends the wait at once. The look
  // after the program took input never waits, and what the program does in answer is no
  // work that keeps it awake.
  void Poll() {
    // Reading the clock is most of what an empty test costs: while the program works, tests
    // with no work between them read it only every kTestsPerClockRead-th time, and any work
    // makes the next test read it, so a loop whose steps take long still looks each interval.
    if (throttled_ && work_.Total() == clockWork_ && ++testsSinceClock_ < kTestsPerClockRead) {
      return;
    }
    ReadClock();
  }
  static constexpr std::int64_t kIdleAfterMs = 20;
  static constexpr std::int64_t kIdleWaitMs = 55;
  static constexpr int kTestsPerClockRead = 64;

  std::deque<std::uint8_t>& Keys() { return keys_; }
  std::deque<InputEvent>& MouseEvents() { return mouseEvents_; }
  void SetPointer(const PointerOverlay& pointer) { pointer_ = pointer; }
  // The rows the user must see, for a terminal that shows only some of them.
  void SetFocus(const ViewFocus& focus) { focus_ = focus; }
  const ViewFocus& Focus() const { return focus_; }

  // Forces the next frame out whole (after the terminal was given back by a child).
  void Invalidate() { presentedGeneration_ = 0; }

 private:
  bool Dirty() const;
  void Present();
  void Deliver(const InputEvent& e);
  // The rest of Poll: a look when the interval has passed or the program waits.
  void ReadClock();

  Backend& backend_;
  VideoPage& video_;
  WorkCount& work_;
  double delayScale_;
  const std::int64_t lookIntervalMs_;
  std::deque<std::uint8_t> keys_;
  std::deque<InputEvent> mouseEvents_;
  PointerOverlay pointer_, presentedPointer_;
  ViewFocus focus_, presentedFocus_;
  std::uint64_t presentedGeneration_ = 0;
  std::int64_t lastPresentMs_ = -kFrameMs;
  bool throttled_ = false;  // the last look found the program working, and looks are rationed
  int testsSinceClock_ = 0;
  std::uint64_t clockWork_ = 0;  // the work when a test last read the clock
  std::uint64_t lookWork_ = 0;   // and when it last looked
  std::int64_t lastLookMs_ = 0;
  std::int64_t workMs_ = 0;  // the last look that found work done
  // Key bytes and mouse events delivered in all, and those taken from the queues by the
  // last look.
  std::uint64_t delivered_ = 0, takenSeen_ = 0;
  PageBytes frame_{};
};

}  // namespace tarmelon
