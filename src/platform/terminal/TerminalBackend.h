// The real terminal: the controlling terminal on standard input and output, through its
// terminfo description. Full-screen mode begins with the first frame, so that a program
// that ends before it draws anything never touches the screen.
#pragma once

#include <sys/ioctl.h>
#include <termios.h>

#include <memory>
#include <string>
#include <string_view>

#include "Backend.h"
#include "FrameRenderer.h"
#include "InputDecoder.h"
#include "TerminalCaps.h"
#include "TerminalSpeaker.h"
#include "TerminalTicker.h"
#include "TerminalWakePipe.h"

namespace tarmelon {

class TerminalBackend final : public Backend {
 public:
  // Opens the terminal on stdin/stdout. Returns nullptr and sets `error` (Spanish text) when
  // stdin or stdout is not a terminal or the terminal is unusable.
  static std::unique_ptr<TerminalBackend> Open(std::string& error);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  // Restores the terminal exactly as found (modes, cursor shape/visibility, colours,
  // alternate screen, mouse reporting, keypad mode), then writes `leftText` (UTF-8 lines) on
  // the normal screen, so it stays visible above the shell prompt. Idempotent.
  void Close(std::string_view leftText);

  std::int64_t NowMs() override;
  std::int64_t WallMs() override;
  bool Colour() const override { return caps_.render.depth != ColourDepth::Mono; }
  void Present(const Frame& frame) override;
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) override;
  std::int64_t LookIntervalMs() const override { return 1; }
  void Wake() override { wake_.Wake(); }
  void StartTicks(std::function<void()> tick) override { ticker_.Start(std::move(tick)); }
  void StopTicks() override { ticker_.Stop(); }
  void Speaker(int hz) override { speaker_.Tone(hz); }
  bool SpeakerAudible() const override { return speaker_.Audible(); }
  void Bell() override;
  void Suspend(std::string_view leftText) override;
  void Resume() override;
  void StopWithChild() override;

 private:
  TerminalBackend(const termios& original, TerminalCaps caps, bool utf8, std::int64_t escDelayMs);

  void Enter();
  void Leave();
  // Acts on the signals' flags: a stop request, a continue, a new size.
  void HandleSignals();
  void Repaint();
  // Tells the decoder where the page now stands on the terminal.
  void FollowPage();
  // Takes the terminal's size where it has changed; true then.
  bool UpdateSize();
  void WaitForInput(std::int64_t deadlineMs, std::vector<InputEvent>& out);
  void ReadInput(std::vector<InputEvent>& out);
  void Write(std::string_view bytes) const;

  static constexpr int kIn = 0, kOut = 1;
  const termios original_;
  const TerminalCaps caps_;
  FrameRenderer renderer_;
  InputDecoder decoder_;
  TerminalWakePipe wake_;
  TerminalTicker ticker_;
  TerminalSpeaker speaker_;
  std::string restoreBytes_;
  std::string out_;
  winsize size_{};
  bool fullScreen_ = false;
  bool suspended_ = false;
  bool resumeFullScreen_ = false;
  bool wasForeground_ = false;
  bool closed_ = false;
  bool bellPending_ = false;
  bool probed_ = false;
  std::vector<InputEvent> typedDuringProbe_;
};

}  // namespace tarmelon
