// The PC speaker where there is one to reach: the Linux console's tone generator.
#pragma once

namespace tarmelon {

class TerminalSpeaker {
 public:
  // Audible when `fd` is a Linux console that lets us sound it.
  explicit TerminalSpeaker(int fd);
  ~TerminalSpeaker() { Tone(0); }
  TerminalSpeaker(const TerminalSpeaker&) = delete;
  TerminalSpeaker& operator=(const TerminalSpeaker&) = delete;

  bool Audible() const { return audible_; }
  // A frequency in Hz; 0 stops the tone.
  void Tone(int hz);

 private:
  int fd_;
  bool audible_ = false;
  int hz_ = 0;
};

}  // namespace tarmelon
