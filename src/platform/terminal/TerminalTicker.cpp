#include "TerminalTicker.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace tarmelon {
namespace {

constexpr std::int64_t kTicksPer10s = 182;
// The stand-in's margin: this long after a tick fell due without the foreground, it steps in.
constexpr std::int64_t kMarginUs = 2 * 10000000 / kTicksPer10s;

std::int64_t NowUs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return std::int64_t{ts.tv_sec} * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

TerminalTicker::TerminalTicker()
    : timerFd_(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)),
      stopFd_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

TerminalTicker::~TerminalTicker() {
  Stop();
  if (timerFd_ >= 0) close(timerFd_);
  if (stopFd_ >= 0) close(stopFd_);
}

std::int64_t TerminalTicker::DueUs(std::int64_t tick) const {
  // Tick k falls at k * 10000 / 182 ms from the start.
  return startUs_ + tick * 10000000 / kTicksPer10s;
}

void TerminalTicker::ArmStandIn(std::int64_t atUs) const {
  itimerspec spec{};
  spec.it_value.tv_sec = static_cast<time_t>(atUs / 1000000);
  spec.it_value.tv_nsec = static_cast<long>(atUs % 1000000 * 1000);
  timerfd_settime(timerFd_, TFD_TIMER_ABSTIME, &spec, nullptr);
}

void TerminalTicker::Start(std::function<void()> tick) {
  Stop();
  tick_ = std::move(tick);
  startUs_ = NowUs();
  next_ = 1;
  standingIn_ = false;
  std::uint64_t drained = 0;
  [[maybe_unused]] const ssize_t n = read(stopFd_, &drained, sizeof drained);
  ArmStandIn(DueUs(next_) + kMarginUs);
  running_.store(true);
  thread_ = std::thread([this] { StandIn(); });
}

void TerminalTicker::Stop() {
  if (!thread_.joinable()) return;
  running_.store(false);
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(stopFd_, &one, sizeof one);
  thread_.join();
}

void TerminalTicker::RunDueLocked(std::int64_t nowUs) {
  while (DueUs(next_) <= nowUs) {
    tick_();
    ++next_;
  }
}

std::int64_t TerminalTicker::RunDue() {
  if (!running_.load()) return -1;
  const std::int64_t nowUs = NowUs();
  std::unique_lock lock(mutex_, std::try_to_lock);
  // The stand-in is running a tick: look again in a moment.
  if (!lock.owns_lock()) return nowUs / 1000 + 1;
  if (DueUs(next_) <= nowUs || standingIn_) {
    RunDueLocked(nowUs);
    standingIn_ = false;
    ArmStandIn(DueUs(next_) + kMarginUs);
  }
  return (DueUs(next_) + 999) / 1000;
}

void TerminalTicker::StandIn() {
  for (;;) {
    pollfd fds[2] = {{timerFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    if (poll(fds, 2, -1) < 0 && errno == EINTR) continue;
    if (fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    std::uint64_t expirations = 0;
    [[maybe_unused]] const ssize_t n = read(timerFd_, &expirations, sizeof expirations);
    // The foreground is away: keep time, one tick at a time, until it runs one again.
    std::lock_guard lock(mutex_);
    RunDueLocked(NowUs());
    standingIn_ = true;
    ArmStandIn(DueUs(next_));
  }
}

}  // namespace tarmelon
