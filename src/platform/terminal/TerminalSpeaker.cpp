#include "TerminalSpeaker.h"

#include <linux/kd.h>
#include <sys/ioctl.h>

namespace tarmelon {

TerminalSpeaker::TerminalSpeaker(int fd) : fd_(fd) {
  int mode = 0;
  audible_ = ioctl(fd_, KDGETMODE, &mode) == 0 && ioctl(fd_, KIOCSOUND, 0) == 0;
}

void TerminalSpeaker::Tone(int hz) {
  if (!audible_ || hz == hz_) return;
  // The console's timer divides the PIT clock; out-of-range tones are silence.
  constexpr int kPitHz = 1193180;
  const int divisor = hz > 18 && hz < kPitHz ? kPitHz / hz : 0;
  ioctl(fd_, KIOCSOUND, divisor);
  hz_ = hz;
}

}  // namespace tarmelon
