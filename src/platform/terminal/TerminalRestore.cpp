/*
 * Keeps the restoring bytes and settings in static storage, so that Restore needs no allocation or
 * lock. Arm fills them and sets armed_ last; the first Restore to clear armed_ does the work.
 * OutputGuard and RestoreFromAnotherThread share the output mutex.
 */
#include "TerminalRestore.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <mutex>

namespace tarmelon::terminal_restore {
namespace {

constexpr std::size_t kCapacity = 1024;
char bytes_[kCapacity];
std::size_t length_ = 0;
int outFd_ = -1, ttyFd_ = -1;
termios original_{};
std::atomic<bool> armed_{false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::timed_mutex output;

}  // namespace

void Arm(int outFd, int ttyFd, const termios& original, std::string_view bytes) {
  // Disarmed while the fields change, so a signal arriving halfway finds nothing to restore rather
  // than a mixture.
  armed_.store(false);
  length_ = std::min(bytes.size(), kCapacity);
  std::copy_n(bytes.data(), length_, bytes_);
  outFd_ = outFd;
  ttyFd_ = ttyFd;
  original_ = original;
  armed_.store(true);
}

bool Armed() {
  return armed_.load();
}

void Restore() {
  if (!armed_.exchange(false)) return;
  const int savedErrno = errno;
  std::size_t done = 0;
  while (done < length_) {
    const ssize_t n = write(outFd_, bytes_ + done, length_ - done);
    if (n < 0 && errno == EINTR) continue;
    // A failed write ends only the output; the settings are still put back below.
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  tcsetattr(ttyFd_, TCSADRAIN, &original_);
  errno = savedErrno;
}

OutputGuard::OutputGuard() {
  output.lock();
}
OutputGuard::~OutputGuard() {
  output.unlock();
}

void RestoreFromAnotherThread() {
  // A terminal that takes no output can hold a write forever: then restore all the same.
  [[maybe_unused]] const bool locked = output.try_lock_for(std::chrono::milliseconds(200));
  Restore();
}

}  // namespace tarmelon::terminal_restore
