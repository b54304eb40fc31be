// The foreground's wait points: presents the page to the terminal (changed frames only, at
// most about 60 a second, always before blocking) and collects the input that arrives.
#pragma once

#include <cstdint>
#include <deque>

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

  std::deque<std::uint8_t>& Keys() { return keys_; }
  std::deque<InputEvent>& MouseEvents() { return mouseEvents_; }
  void SetPointer(const PointerOverlay& pointer) { pointer_ = pointer; }

  // Forces the next frame out whole (after the terminal was given back by a child).
  void Invalidate() { presentedGeneration_ = 0; }

 private:
  bool Dirty() const;
  void Present();
  void Deliver(const InputEvent& e);

  Backend& backend_;
  VideoPage& video_;
  double delayScale_;
  std::deque<std::uint8_t> keys_;
  std::deque<InputEvent> mouseEvents_;
  PointerOverlay pointer_, presentedPointer_;
  std::uint64_t presentedGeneration_ = 0;
  std::int64_t lastPresentMs_ = -kFrameMs;
  PageBytes frame_{};
};

}  // namespace tarmelon
