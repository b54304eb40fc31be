/*
 * Handles the signals that matter to a program that has taken over the terminal. Fatal ones
 * restore the terminal and then take their default action. The others only set a flag and write a
 * byte to the wake descriptor, so the real work happens outside the handler, where the Take
 * functions collect the flags.
 */
#include "TerminalSignals.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

#include "TerminalRestore.h"

namespace tarmelon::terminal_signals {
namespace {

constexpr int kFatal[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV,
                          SIGBUS,  SIGFPE, SIGILL, SIGABRT};
constexpr int kFlagged[] = {SIGTSTP, SIGCONT, SIGWINCH};
constexpr int kCount = sizeof kFatal / sizeof kFatal[0] + sizeof kFlagged / sizeof kFlagged[0];

std::atomic<int> wakeFd{-1};
std::atomic<bool> resized{false}, continued{false}, stopRequested{false};
struct sigaction previous[kCount];
bool installed = false;

void Wake() {
  // A handler can run between a failed call and the test of its errno, so write must not leave its
  // own value there.
  const int savedErrno = errno;
  const char b = 1;
  [[maybe_unused]] const ssize_t n = write(wakeFd.load(), &b, 1);
  errno = savedErrno;
}

void OnFatal(int sig) {
  terminal_restore::Restore();
  // The default action follows, now or, for a fault, when the instruction runs again.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);
}

void OnFlagged(int sig) {
  if (sig == SIGWINCH) resized.store(true);
  if (sig == SIGCONT) continued.store(true);
  if (sig == SIGTSTP) stopRequested.store(true);
  // The flag is set before the wake, so whoever the byte wakes already finds it.
  Wake();
}

void Set(int sig, void (*handler)(int), int flags, struct sigaction* old) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  sigaction(sig, &sa, old);
}

}  // namespace

void Install(int fd) {
  // Stored before any handler is in place. A later call changes the descriptor only, as saving the
  // handlers again would overwrite the previous ones with ours.
  wakeFd.store(fd);
  if (installed) return;
  int i = 0;
  // SA_NODEFER leaves the signal unblocked inside its handler, so the raise in OnFatal is not held
  // back until the handler returns.
  for (int sig : kFatal) Set(sig, &OnFatal, SA_NODEFER, &previous[i++]);
  for (int sig : kFlagged) Set(sig, &OnFlagged, SA_RESTART, &previous[i++]);
  installed = true;
}

void Uninstall() {
  if (!installed) return;
  int i = 0;
  // The same order as in Install, since an old action is found only by its index.
  for (int sig : kFatal) sigaction(sig, &previous[i++], nullptr);
  for (int sig : kFlagged) sigaction(sig, &previous[i++], nullptr);
  installed = false;
}

bool TakeResized() {
  // Reading and clearing are one step, so a signal that arrives in between is not lost. Several
  // signals before a call count as one.
  return resized.exchange(false);
}
bool TakeContinued() {
  return continued.exchange(false);
}
bool TakeStopRequest() {
  return stopRequested.exchange(false);
}

void StopProcess() {
  struct sigaction ours {};
  // Our handler would only set the flag again, so the default action has to be in place for the
  // raise to suspend the process. Our handler returns once execution goes on.
  Set(SIGTSTP, SIG_DFL, 0, &ours);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace tarmelon::terminal_signals
