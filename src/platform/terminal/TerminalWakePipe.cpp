/*
 * Wraps a non-blocking pipe: Wake writes a byte that makes the read end ready, and Drain empties
 * it so that the next poll can wait again.
 */
#include "TerminalWakePipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tarmelon {

TerminalWakePipe::TerminalWakePipe() {
  int fds[2];
  if (pipe2(fds, O_NONBLOCK | O_CLOEXEC) == 0) {
    readFd_ = fds[0];
    writeFd_ = fds[1];
  }
}

TerminalWakePipe::~TerminalWakePipe() {
  if (readFd_ >= 0) close(readFd_);
  if (writeFd_ >= 0) close(writeFd_);
}

void TerminalWakePipe::Wake() const {
  const int savedErrno = errno;
  const char b = 1;
  [[maybe_unused]] const ssize_t n = write(writeFd_, &b, 1);
  errno = savedErrno;
}

void TerminalWakePipe::Drain() const {
  char buffer[64];
  // Ends when the empty pipe makes read fail instead of block.
  while (read(readFd_, buffer, sizeof buffer) > 0) {
  }
}

}  // namespace tarmelon
