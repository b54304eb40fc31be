// A self-pipe: any thread or signal handler makes the foreground's poll return.
#pragma once

namespace tarmelon {

class TerminalWakePipe {
 public:
  TerminalWakePipe();
  ~TerminalWakePipe();
  TerminalWakePipe(const TerminalWakePipe&) = delete;
  TerminalWakePipe& operator=(const TerminalWakePipe&) = delete;

  bool Ok() const { return readFd_ >= 0; }
  int ReadFd() const { return readFd_; }
  int WriteFd() const { return writeFd_; }
  // Async-signal-safe; a full pipe already holds a wake-up.
  void Wake() const;
  void Drain() const;

 private:
  int readFd_ = -1, writeFd_ = -1;
};

}  // namespace tarmelon
