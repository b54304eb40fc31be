// The foreground's wait points: presents the page to the terminal (changed frames only, at
// most about 60 a second, always before blocking) and collects the input that arrives.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "Backend.h"
#include "VideoPage.h"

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

  EventPump(Backend& backend, VideoPage& video, double delayScale);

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

  // A key test or a mouse poll that found its queue empty. It looks for input at most once
  // per the backend's look interval, so a loop that tests per byte runs at memory speed, and
  // reads the clock every kTestsPerClockRead tests, or every test where they come far apart;
  // once a loop has done nothing but test for kIdleAfterMs, each test looks and waits for
  // input, the timer's wake-up or the next due frame, up to one tick: nothing a program can
  // see changes faster than the tick except input, which ends the wait at once. Whatever
  // the program does between its tests keeps them short: a file transfer or a change to the
  // page (the machine's work counter), and any time passing between two tests, be it a tone,
  // a pause or a computation. The look after the program took input never waits.
  void Poll();
  static constexpr std::int64_t kIdleAfterMs = 20;
  static constexpr int kTestsPerClockRead = 64;
  static constexpr std::int64_t kIdleWaitMs = 55;
  // Two clock readings this far apart surely have a millisecond or more between them; tests
  // that only follow each other are never so far apart.
  static constexpr std::int64_t kWorkGapMs = 2;
  // What counts as the program's work between two polls: a number that grows with it (the
  // machine counts file operations and the foreground's changes to the page).
  void SetWorkCounter(std::function<std::uint64_t()> counter) { workCounter_ = std::move(counter); }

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

  Backend& backend_;
  VideoPage& video_;
  double delayScale_;
  const std::int64_t lookIntervalMs_;
  int testsSinceClock_ = 0;
  int testsPerClockRead_ = 1;  // up to kTestsPerClockRead while the tests come back to back
  std::deque<std::uint8_t> keys_;
  std::deque<InputEvent> mouseEvents_;
  PointerOverlay pointer_, presentedPointer_;
  ViewFocus focus_, presentedFocus_;
  std::uint64_t presentedGeneration_ = 0;
  std::int64_t lastPresentMs_ = -kFrameMs;
  std::function<std::uint64_t()> workCounter_;
  std::uint64_t lastWork_ = 0;
  std::int64_t workMs_ = 0;  // when the program last did more than test
  std::int64_t lastLookMs_ = -1;
  std::int64_t testedMs_ = -1;  // when the last test that read the clock ended
  bool idle_ = false;           // nothing but tests for kIdleAfterMs at the last look
  // Key bytes and mouse events delivered in all, and those taken from the queues by the
  // last look.
  std::uint64_t delivered_ = 0, takenSeen_ = 0;
  PageBytes frame_{};
};

}  // namespace tarmelon
