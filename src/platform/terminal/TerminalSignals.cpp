#include "TerminalSignals.h"

#include <pthread.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <iterator>

#include "FatalSignalActions.h"
#include "TerminalRestore.h"

namespace tarmelon::terminal_signals {
namespace {

// Faults fall on the thread that caused them and are handled there, at once.
constexpr int kCrashes[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Everything that comes from outside is blocked in every thread and taken by one thread of
// ours with sigwaitinfo: the kernel keeps such a signal pending until we take it, so none is
// lost, whatever a thread is doing when it arrives (an asynchronous handler can miss one that
// falls between a check and a blocking wait, as under ThreadSanitizer's deferred delivery).
constexpr int kTerminations[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr int kFlagged[] = {SIGTSTP, SIGCONT, SIGWINCH};
// The keys of the terminal that signal its foreground job.
constexpr int kJobKeys[] = {SIGINT, SIGQUIT, SIGTSTP};
// Sent to our own thread to end it, or to have it hand the terminal's keys back.
constexpr int kQuit = SIGWINCH;

std::atomic<int> wakeFd{-1};
std::atomic<bool> resized{false}, continued{false}, stopRequested{false}, quitting{false};
std::atomic<bool> childHasTerminal{false};
// Hand-backs asked of our thread and done by it (see ChildHasTerminal).
std::atomic<unsigned> handBacksAsked{0}, handBacksDone{0};
struct sigaction previousCrash[sizeof kCrashes / sizeof kCrashes[0]];
sigset_t waited, previousMask;
pthread_t waiter;
bool installed = false;

void Wake() {
  const int savedErrno = errno;
  const char b = 1;
  [[maybe_unused]] const ssize_t n = write(wakeFd.load(), &b, 1);
  errno = savedErrno;
}

// Takes the default action of `sig` on the calling thread.
[[noreturn]] void DieBy(int sig) {
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(sig);
  _exit(128 + sig);  // only if the default action is to go on
}

void OnCrash(int sig) {
  terminal_restore::Restore();
  // The default action follows, now or, for a fault, when the instruction runs again.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  raise(sig);
}

// Takes, without acting on them, the signals of `set` pending for the calling thread, which
// must have them blocked.
void DropPending(const sigset_t& set) {
  const timespec now{};
  while (sigtimedwait(&set, nullptr, &now) > 0) {
  }
}

// A key's signal reaches the child's job and us at once, and may be pending here still when
// the child has already ended: whatever of them is pending now came while the child had the
// terminal, and is the child's.
void HandBackIfAsked() {
  const unsigned asked = handBacksAsked.load();
  if (handBacksDone.load() == asked) return;
  sigset_t keys;
  sigemptyset(&keys);
  for (int sig : kJobKeys) sigaddset(&keys, sig);
  DropPending(keys);
  handBacksDone.store(asked);
  handBacksDone.notify_all();
}

// The hand-back's wake-up of our thread, not a change of size.
bool FromUs(int sig, const siginfo_t& info) {
  return sig == kQuit && info.si_code == SI_QUEUE && info.si_pid == getpid();
}

// Acts on one signal taken by our thread.
void Take(int sig, const siginfo_t& info) {
  // The child's job: Ctrl-C and Ctrl-\ went to it as well. A stop is the child's to take:
  // the program stops when the child does (see Backend::StopWithChild), so that it is
  // never stopped twice for one stop, nor alone while the child keeps the terminal.
  if (childHasTerminal.load() && std::ranges::find(kJobKeys, sig) != std::end(kJobKeys)) return;
  for (int t : kTerminations) {
    if (sig == t) {
      terminal_restore::RestoreFromAnotherThread();
      fatal_signal_actions::RunAll();
      DieBy(sig);
    }
  }
  if (FromUs(sig, info)) return;
  if (sig == SIGWINCH) resized.store(true);
  if (sig == SIGCONT) continued.store(true);
  if (sig == SIGTSTP) stopRequested.store(true);
  Wake();
}

void* Wait(void*) {
  for (;;) {
    siginfo_t info;
    const int sig = sigwaitinfo(&waited, &info);
    if (sig < 0) continue;
    if (quitting.load()) return nullptr;
    // In this order: a signal taken before the hand-back was asked for is judged with the
    // child still holding the terminal.
    Take(sig, info);
    HandBackIfAsked();
  }
}

}  // namespace

void Install(int fd) {
  wakeFd.store(fd);
  if (installed) return;
  int i = 0;
  for (int sig : kCrashes) {
    struct sigaction sa {};
    sa.sa_handler = &OnCrash;
    sa.sa_flags = SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    sigaction(sig, &sa, &previousCrash[i++]);
  }
  // Threads started from here on inherit the mask, so only our thread takes these.
  sigemptyset(&waited);
  for (int sig : kTerminations) sigaddset(&waited, sig);
  for (int sig : kFlagged) sigaddset(&waited, sig);
  pthread_sigmask(SIG_BLOCK, &waited, &previousMask);
  quitting.store(false);
  pthread_create(&waiter, nullptr, &Wait, nullptr);
  installed = true;
}

void Uninstall() {
  if (!installed) return;
  quitting.store(true);
  pthread_kill(waiter, kQuit);
  pthread_join(waiter, nullptr);
  int i = 0;
  for (int sig : kCrashes) sigaction(sig, &previousCrash[i++], nullptr);
  // Whatever arrived meanwhile is still pending and now takes its former course.
  pthread_sigmask(SIG_SETMASK, &previousMask, nullptr);
  installed = false;
}

void ChildHasTerminal(bool has) {
  if (has || !installed || !childHasTerminal.load()) {
    childHasTerminal.store(has);
    return;
  }
  // Our thread may not have taken, or not yet judged, a Ctrl-C that was the child's: only once
  // it has are the keys ours again, else that Ctrl-C would end the program after the child.
  const unsigned ask = handBacksAsked.fetch_add(1) + 1;
  pthread_sigqueue(waiter, kQuit, sigval{});
  for (unsigned done = handBacksDone.load(); done != ask; done = handBacksDone.load()) {
    handBacksDone.wait(done);
  }
  childHasTerminal.store(false);
}

bool TakeResized() {
  return resized.exchange(false);
}
bool TakeContinued() {
  return continued.exchange(false);
}
bool TakeStopRequest() {
  return stopRequested.exchange(false);
}

void StopProcess() {
  // A stop sent to this thread with the default action stops the whole process; while it is
  // unblocked here, our thread cannot take it.
  struct sigaction dfl {
  }, ours{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &ours);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, SIGTSTP);
  // A stop on its way to the process (the terminal's, for a child that stopped with us) is
  // this same stop: once unblocked it would stop us, and the raise again after the continue.
  DropPending(one);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(SIGTSTP);
  pthread_sigmask(SIG_BLOCK, &one, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace tarmelon::terminal_signals
