#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "TerminalSignals.h"

namespace tarmelon {
namespace {

// Runs `body` in a child process with the signals installed; its wait status. `body` gets
// the end of the pipe that is written to when a flag is raised.
template <typename Body>
int InChild(Body body) {
  const pid_t child = fork();
  if (child == 0) {
    int wake[2];
    if (pipe(wake) != 0) _exit(100);
    terminal_signals::Install(wake[1]);
    _exit(body(wake[0]));
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return status;
}

// True once a resize is flagged, within five seconds.
bool AwaitResize(int woken) {
  for (;;) {
    pollfd p{woken, POLLIN, 0};
    if (poll(&p, 1, 5000) != 1) return false;
    char b;
    if (read(woken, &b, 1) != 1) return false;
    if (terminal_signals::TakeResized()) return true;
  }
}

// A key's signal reaches the program just as the child that held the terminal ends, and the
// terminal is taken back at once: our thread may not have taken it yet.
TEST(TerminalSignalsTest, AKeysSignalSentWhileTheChildHadTheTerminalIsTheChilds) {
  for (const int sig : {SIGINT, SIGQUIT, SIGTSTP}) {
    SCOPED_TRACE(strsignal(sig));
    const int status = InChild([sig](int woken) {
      terminal_signals::ChildHasTerminal(true);
      kill(getpid(), sig);
      terminal_signals::ChildHasTerminal(false);
      // Our thread takes signals one at a time, the lower first: once it has flagged this
      // resize, it has judged the key's signal.
      kill(getpid(), SIGWINCH);
      if (!AwaitResize(woken)) return 2;
      return terminal_signals::TakeStopRequest() ? 1 : 0;
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "status " << status << (WIFSIGNALED(status) ? ": ended by the child's signal" : "");
  }
}

TEST(TerminalSignalsTest, OnceTheTerminalIsBackTheSignalsAreTheProgramsAgain) {
  const int interrupted = InChild([](int) {
    terminal_signals::ChildHasTerminal(true);
    terminal_signals::ChildHasTerminal(false);
    kill(getpid(), SIGINT);
    alarm(5);  // ended by SIGALRM instead if the interrupt were set aside
    pause();
    return 1;
  });
  EXPECT_TRUE(WIFSIGNALED(interrupted) && WTERMSIG(interrupted) == SIGINT) << interrupted;

  const int stopped = InChild([](int woken) {
    terminal_signals::ChildHasTerminal(true);
    terminal_signals::ChildHasTerminal(false);
    kill(getpid(), SIGTSTP);
    pollfd p{woken, POLLIN, 0};
    return poll(&p, 1, 5000) == 1 && terminal_signals::TakeStopRequest() ? 0 : 1;
  });
  EXPECT_TRUE(WIFEXITED(stopped) && WEXITSTATUS(stopped) == 0) << "a stop request: " << stopped;
}

}  // namespace
}  // namespace tarmelon
