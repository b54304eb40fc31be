// The way back to the terminal as it was found, kept where a signal handler can take it:
// the bytes that undo our modes and the terminal's original settings.
#pragma once

#include <termios.h>

#include <string_view>

namespace tarmelon::terminal_restore {

// Records how to restore the terminal: `bytes` (copied, at most 1 KB) go to `outFd`, the
// original settings to `ttyFd`.
void Arm(int outFd, int ttyFd, const termios& original, std::string_view bytes);
bool Armed();
// Async-signal-safe: restores once per Arm; does nothing when not armed.
void Restore();

// The terminal's output, for one writer at a time: the foreground's frames, or a thread that
// restores the terminal before the process ends.
class OutputGuard {
 public:
  OutputGuard();
  ~OutputGuard();
  OutputGuard(const OutputGuard&) = delete;
  OutputGuard& operator=(const OutputGuard&) = delete;
};
// Restores once the foreground's write in progress, if any, is out (waiting at most a moment
// for it), and keeps every later write from the foreground out: the process ends next.
void RestoreFromAnotherThread();

}  // namespace tarmelon::terminal_restore
