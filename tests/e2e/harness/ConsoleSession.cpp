#include "ConsoleSession.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "ProgramEnvironment.h"

namespace tarmelon::e2e {

ConsoleSession::ConsoleSession(VirtualConsole& console, const std::string& program,
                               const std::vector<std::pair<std::string, std::string>>& environment)
    : console_(console) {
  std::vector<std::string> env = ProgramEnvironment("linux", environment);
  std::vector<std::string> argv = {program};
  std::vector<char*> envp = Pointers(env), args = Pointers(argv);
  const std::string device = console.Device();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // A session of its own, with the console as its controlling terminal, as a getty's login.
    setsid();
    const int fd = open(device.c_str(), O_RDWR);
    if (fd < 0 || ioctl(fd, TIOCSCTTY, 0) != 0) _exit(126);
    for (int target = 0; target < 3; ++target) dup2(fd, target);
    if (fd > 2) close(fd);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
}

ConsoleSession::~ConsoleSession() {
  if (!exited_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool ConsoleSession::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (console_.Read() && done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    // The kernel's copy tells nobody when it changes: look again shortly.
    poll(nullptr, 0, 10);
  }
}

bool ConsoleSession::WaitForText(int row, std::string_view utf8,
                                 std::chrono::milliseconds timeout) {
  return WaitFor([&] { return console_.Text(row).find(utf8) != std::string::npos; }, timeout);
}

std::optional<int> ConsoleSession::WaitForExit(std::chrono::milliseconds timeout) {
  const bool ended = WaitFor(
      [&] {
        if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
        return exited_;
      },
      timeout);
  if (!ended) return std::nullopt;
  // What it wrote last is on the screen once written: the console draws as it is written.
  console_.Read();
  return status_;
}

void ConsoleSession::Signal(int sig) {
  kill(pid_, sig);
}

}  // namespace tarmelon::e2e
