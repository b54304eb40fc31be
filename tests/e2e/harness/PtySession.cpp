/*
 * Runs a program on a pseudo-terminal and feeds its output to the emulator. Pump is the one place
 * that reads the terminal, and it runs only inside a wait, so the screen stands still between
 * waits. The waits are conditions polled by WaitFor, which pumps between checks; the emulator's
 * replies go back through Type, at once or from a queue. The forked child is the one reaped, while
 * signals and state checks go to the program itself; the two differ only when it runs as a job.
 */
#include "PtySession.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "ProgramEnvironment.h"

namespace tarmelon::e2e {
namespace {

// In the child on the terminal: forks the program into a process group of its own in the
// foreground, as a shell runs a job, reports its pid, and ends as the program ends. Returns
// in the program's process.
void RunAsJob(int pidFd) {
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    // A background process that calls tcsetpgrp is stopped by SIGTTOU unless it ignores it. The
    // default is put back afterwards because ignored signals stay ignored across execve.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(0, getpid());
    signal(SIGTTOU, SIG_DFL);
    return;
  }
  [[maybe_unused]] const ssize_t n = write(pidFd, &job, sizeof job);
  for (;;) {
    int status = 0;
    // Without WUNTRACED a stopped job is not reported, so this parent keeps waiting until the job
    // really ends.
    if (waitpid(job, &status, 0) < 0) _exit(127);
    if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
      // Dying of the same signal gives the session the same wait status as the program's. The exit
      // code, 143 for SIGTERM (15), is reached only if the signal did not end this process.
      signal(WTERMSIG(status), SIG_DFL);
      kill(getpid(), WTERMSIG(status));
      _exit(128 + WTERMSIG(status));
    }
  }
}

}  // namespace

PtySession::PtySession(PtyOptions o)
    : screen_(o.columns, o.rows), answers_(o.terminalAnswers), answerDelay_(o.answerDelay) {
  if (!o.terminalRepeats) screen_.IgnoreRepeats();
  std::vector<std::string> env = ProgramEnvironment(o.term, o.environment);
  std::vector<std::string> argv = {o.program};
  argv.insert(argv.end(), o.arguments.begin(), o.arguments.end());
  // Built before the fork, so the child allocates nothing; env and argv must not change from here
  // on.
  std::vector<char*> envp = Pointers(env), args = Pointers(argv);
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(o.columns);
  ws.ws_row = static_cast<unsigned short>(o.rows);
  int pidPipe[2];
  if (pipe2(pidPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  pid_ = forkpty(&master_, nullptr, nullptr, &ws);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    if (!o.stdinIsTerminal) {
      const int null = open("/dev/null", O_RDONLY);
      dup2(null, 0);
      close(null);
    }
    // The exit code tells the failures apart: 126 for the working directory, 127 for a failed
    // execve.
    if (!o.workingDirectory.empty() && chdir(o.workingDirectory.c_str()) != 0) _exit(126);
    if (o.asJob) RunAsJob(pidPipe[1]);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  // With this copy of the write end closed, the read below returns 0 instead of blocking when the
  // child ends before it has sent a pid.
  close(pidPipe[1]);
  program_ = pid_;
  if (o.asJob && read(pidPipe[0], &program_, sizeof program_) != sizeof program_) {
    program_ = pid_;
  }
  close(pidPipe[0]);
  // Keeps programs started by later sessions from inheriting this end; a copy held there would
  // keep the terminal open after HangUp.
  fcntl(master_, F_SETFD, FD_CLOEXEC);
}

PtySession::~PtySession() {
  // Once reaped, the pid may belong to another process, so it must not be signalled again.
  if (!exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

int PtySession::SendDueAnswers() {
  const auto now = std::chrono::steady_clock::now();
  // The delay is the same for each answer, so the queue is already in order of due time and only
  // its front needs a look.
  while (!lateAnswers_.empty() && lateAnswers_.front().first <= now) {
    Type(lateAnswers_.front().second);
    lateAnswers_.pop_front();
  }
  if (lateAnswers_.empty()) return -1;
  const auto left = lateAnswers_.front().first - now;
  // Rounded up: with 0.3 ms left this gives 1, where 0 would make the caller poll without waiting.
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

bool PtySession::Pump(int timeoutMs) {
  const int due = SendDueAnswers();
  if (due >= 0) timeoutMs = std::min(timeoutMs, due);
  pollfd p{master_, POLLIN, 0};
  // A time-out or an interrupted poll says nothing about the terminal, so it counts as still open.
  if (poll(&p, 1, timeoutMs) <= 0) return true;
  // Everything that has arrived, not a piece of a frame: a condition is judged on whole
  // frames as far as the terminal has them.
  do {
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    // On Linux the read fails with EIO once no process holds the program's side; that, like end of
    // file, reports the terminal closed.
    if (n <= 0) return n < 0 && errno == EINTR;
    lastOutput_ = std::chrono::steady_clock::now();
    screen_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    const std::string replies = screen_.TakeReplies();
    if (!replies.empty() && answers_ && answerDelay_.count() == 0) {
      Type(replies);
    } else if (!replies.empty() && answers_) {
      lateAnswers_.emplace_back(lastOutput_ + answerDelay_, replies);
    }
    // A hang-up without data ends the loop; the next Pump meets it as a failed read.
    p.revents = 0;
  } while (poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0);
  return true;
}

bool PtySession::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  // The condition is tested before the clock, so one that already holds succeeds even with a zero
  // timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    // Once the terminal has closed, only the program's state can still change.
    if (closed_ || !Pump(10)) {
      closed_ = true;
      poll(nullptr, 0, 5);
    }
  }
  return true;
}

bool PtySession::WaitForText(int row, std::string_view utf8, std::chrono::milliseconds timeout) {
  return WaitFor([&] { return screen_.Text(row).find(utf8) != std::string::npos; }, timeout);
}

bool PtySession::WaitForQuiet(std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
  const auto start = std::chrono::steady_clock::now();
  return WaitFor(
      [&] { return std::chrono::steady_clock::now() - std::max(start, lastOutput_) >= quiet; },
      timeout);
}

std::optional<int> PtySession::WaitForExit(std::chrono::milliseconds timeout) {
  const bool ended = WaitFor(
      [&] {
        // A child can be reaped only once, so exited_ and status_ keep the result for later calls
        // and for the destructor.
        if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return exited_;
      },
      timeout);
  if (!ended) return std::nullopt;
  while (!closed_ && Pump(50)) {
    // The rest of the output, until the terminal closes or falls silent.
    pollfd p{master_, POLLIN, 0};
    if (poll(&p, 1, 0) == 0) break;
  }
  return status_;
}

char PtySession::ProgramState() const {
  // /proc/<pid>/stat: "pid (name) S ..."; the name may hold blanks and parentheses.
  FILE* f = std::fopen(("/proc/" + std::to_string(program_) + "/stat").c_str(), "r");
  if (f == nullptr) return '?';
  char line[512] = {};
  const std::size_t n = std::fread(line, 1, sizeof line - 1, f);
  std::fclose(f);
  // The fields after the name hold no parenthesis, so the last one ends the name: in "12 (a) b) T
  // 1" the state two places on is T.
  const char* close = std::strrchr(line, ')');
  return close != nullptr && close + 2 < line + n ? close[2] : '?';
}

bool PtySession::WaitForStop(std::chrono::milliseconds timeout) {
  return WaitFor([&] { return ProgramState() == 'T'; }, timeout);
}

bool PtySession::WaitForRunning(std::chrono::milliseconds timeout) {
  // Any state but T counts, including the '?' of a program that has gone.
  return WaitFor([&] { return ProgramState() != 'T'; }, timeout);
}

void PtySession::Type(std::string_view bytes) {
  std::size_t done = 0;
  // The terminal may take only part of the bytes at a time, so the rest is offered again.
  while (done < bytes.size()) {
    const ssize_t n = write(master_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw std::runtime_error("write to the terminal failed");
    done += static_cast<std::size_t>(n);
  }
}

namespace {

// Motion adds 32 to the button, and the final letter tells press (M) from release (m). Dragging
// with the left button at column 10, row 5 gives ESC [ < 32;10;5 M.
std::string Sgr(int button, int column, int row, bool press, bool motion) {
  const int code = button + (motion ? 32 : 0);
  return "\x1b[<" + std::to_string(code) + ";" + std::to_string(column) + ";" +
         std::to_string(row) + (press ? "M" : "m");
}

}  // namespace

void PtySession::MouseSgr(int button, int column, int row, bool press, bool motion) {
  Type(Sgr(button, column, row, press, motion));
}

void PtySession::Click(int column, int row) {
  // A quick click: both reports in one write, as the terminal sends them together.
  Type(Sgr(0, column, row, true, false) + Sgr(0, column, row, false, false));
}

// Each value travels as one byte offset by 32, so column 1 is sent as 33 and 223 is the highest
// that fits.
void PtySession::MouseX10(int code, int column, int row) {
  const char report[] = {'\x1b',
                         '[',
                         'M',
                         static_cast<char>(32 + code),
                         static_cast<char>(32 + column),
                         static_cast<char>(32 + row)};
  Type(std::string_view(report, sizeof report));
}

void PtySession::Resize(int columns, int rows) {
  winsize ws{};
  ws.ws_col = static_cast<unsigned short>(columns);
  ws.ws_row = static_cast<unsigned short>(rows);
  screen_.Resize(columns, rows);
  // The kernel sends SIGWINCH to the terminal's foreground process group when the size changes.
  ioctl(master_, TIOCSWINSZ, &ws);
}

void PtySession::Signal(int sig) {
  kill(program_, sig);
}

void PtySession::HangUp() {
  close(master_);
  // The destructor skips a negative descriptor, so it is not closed twice.
  master_ = -1;
  closed_ = true;
}

}  // namespace tarmelon::e2e
