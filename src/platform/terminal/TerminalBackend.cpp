#include "TerminalBackend.h"

#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ctime>

#include "TerminalProbe.h"
#include "TerminalRestore.h"
#include "TerminalSignals.h"

namespace tarmelon {
namespace {

// Mouse modes: the X10 press/release, highlight, button-motion and any-motion reports, and
// the UTF-8, SGR and urxvt encodings. We turn on 1000, 1002, 1003 and 1006, and save and
// restore them all, as another program may have left any of them set. One mode a sequence:
// some terminals act on the first parameter only.
constexpr int kSavedModes[] = {1000, 1001, 1002, 1003, 1005, 1006, 1015};
constexpr int kOurModes[] = {1000, 1002, 1003, 1006};

template <std::size_t N>
std::string PrivateModes(const int (&modes)[N], char final, bool reverse = false) {
  std::string out;
  for (std::size_t i = 0; i < N; ++i) {
    out.append("\x1b[?").append(std::to_string(modes[reverse ? N - 1 - i : i])).push_back(final);
  }
  return out;
}

// The modes a frame counts on: the whole screen to scroll, positions from its corner,
// automatic margins, no insertion, the ordinary character set.
constexpr std::string_view kModesReset = "\x1b[r\x1b[?6l\x1b[?7h\x1b[4l\x1b(B";

// How long the terminal's answers may take to come back.
constexpr int kProbeTimeoutMs = 3000;

// Cancels a sequence that a signal may have cut short, so the restore starts clean.
constexpr std::string_view kCancel = "\x18";

std::int64_t ClockMs(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return std::int64_t{ts.tv_sec} * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t EscDelayMs() {
  constexpr std::int64_t kDefault = 25;
  const char* v = std::getenv("ESCDELAY");
  if (v == nullptr || *v == '\0') return kDefault;
  char* end = nullptr;
  const long ms = std::strtol(v, &end, 10);
  return *end == '\0' && ms >= 0 && ms <= 10000 ? ms : kDefault;
}

// Columns and rows as the terminal tells them; 80x25 where it cannot.
winsize TerminalSize(int fd) {
  winsize ws{};
  if (ioctl(fd, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) {
    ws.ws_col = kColumns;
    ws.ws_row = kRows;
  }
  return ws;
}

// Takes the cursor to the start of a line of its own, wherever it stood: from the first
// column a line's width of blanks only reaches the margin (where the wrap waits for the next
// character), from any other column it wraps onto the next line. The return then leaves the
// cursor at the start of whichever line it is on. Only cells right of the cursor are blanked.
std::string LineStart(int columns, bool wrapsAtLastCell) {
  return std::string(static_cast<std::size_t>(wrapsAtLastCell ? columns - 1 : columns), ' ') + '\r';
}

termios RawMode(termios t) {
  // Ctrl+C, Ctrl+Z, Ctrl+S and Ctrl+Q are keys; CR stays CR; output goes out as written.
  t.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  t.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  t.c_cflag |= CS8;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  return t;
}

}  // namespace

std::unique_ptr<TerminalBackend> TerminalBackend::Open(std::string& error) {
  if (isatty(kIn) == 0 || isatty(kOut) == 0) {
    error = "Tarmelon necesita una terminal: la entrada o la salida estándar no lo es.";
    return nullptr;
  }
  // Only the character set: the numeric locale would change how settings are read.
  std::setlocale(LC_CTYPE, "");
  const bool utf8 = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  termios original{};
  if (tcgetattr(kIn, &original) != 0) {
    error = "Tarmelon no puede leer los modos de la terminal.";
    return nullptr;
  }
  TerminalCaps caps;
  if (!LoadTerminalCaps(kOut, utf8, caps, error)) return nullptr;
  std::unique_ptr<TerminalBackend> backend(
      new TerminalBackend(original, std::move(caps), utf8, EscDelayMs()));
  if (!backend->wake_.Ok()) {
    error = "Tarmelon no puede preparar la espera de la terminal.";
    return nullptr;
  }
  terminal_signals::Install(backend->wake_.WriteFd());
  return backend;
}

TerminalBackend::TerminalBackend(const termios& original, TerminalCaps caps, bool utf8,
                                 std::int64_t escDelayMs)
    : original_(original),
      caps_(std::move(caps)),
      renderer_(caps_.render),
      decoder_(caps_.keys, utf8, escDelayMs),
      speaker_(kOut) {
  restoreBytes_.append(kCancel)
      .append(PrivateModes(kOurModes, 'l', true))
      .append(PrivateModes(kSavedModes, 'r'))
      .append("\x1b[0m")
      .append(caps_.render.lineSetOff)
      .append(caps_.shapeReset)
      .append(caps_.render.cursorShow)
      .append(caps_.keypadOff)
      .append(caps_.leaveScreen);
  // Without an alternate screen (the Linux console) the desktop would still stand there, under
  // the shell's prompt after a signal: whatever the end, what follows starts on a cleared
  // screen, in the colours just reset, as it does on the program's own.
  if (caps_.leaveScreen.empty()) restoreBytes_.append(caps_.clearScreen);
}

TerminalBackend::~TerminalBackend() {
  ticker_.Stop();
  Close({});
}

void TerminalBackend::Close(std::string_view leftText) {
  if (closed_) return;
  closed_ = true;
  speaker_.Tone(0);
  Leave();
  terminal_signals::Uninstall();
  if (!leftText.empty())
    Write(LineStart(TerminalSize(kOut).ws_col, caps_.render.scrollsAtLastCell));
  Write(leftText);
}

std::int64_t TerminalBackend::NowMs() {
  return ClockMs(CLOCK_MONOTONIC);
}
std::int64_t TerminalBackend::WallMs() {
  return ClockMs(CLOCK_REALTIME);
}

void TerminalBackend::Enter() {
  const termios raw = RawMode(original_);
  tcsetattr(kIn, TCSADRAIN, &raw);
  // Whatever another program left set goes back to what frames count on.
  std::string enter = caps_.enterScreen;
  enter.append(kModesReset)
      .append(caps_.keypadOn)
      .append(caps_.lineSetEnable)
      .append(PrivateModes(kSavedModes, 's'))
      .append(PrivateModes(kOurModes, 'h'));
  Write(enter);
  terminal_restore::Arm(kOut, kIn, original_, restoreBytes_);
  fullScreen_ = true;
  UpdateSize();
  if (!probed_) {
    probed_ = true;
    // Whether the terminal repeats, and beyond ASCII: descriptions of terminals that do
    // (tmux-256color, screen-256color) may not say so, and some that say so only repeat
    // ASCII. The answer comes within a round trip, however slow the link; without one in
    // three seconds the description stands, for ASCII only.
    std::string typed;
    if (const auto answer =
            ProbeRepeat(kIn, kOut, caps_.render.glyphs[0xB0].Text(), typed, kProbeTimeoutMs)) {
      renderer_.SetRepeats(answer->ascii, answer->any);
    }
    decoder_.Feed(typed, NowMs(), typedDuringProbe_);
  }
  renderer_.Invalidate();
}

void TerminalBackend::Leave() {
  if (!fullScreen_) return;
  terminal_restore::Restore();
  fullScreen_ = false;
}

void TerminalBackend::Present(const Frame& frame) {
  if (closed_ || suspended_) return;
  HandleSignals();
  if (!fullScreen_) Enter();
  out_.clear();
  if (bellPending_) out_ += caps_.ringBell;
  bellPending_ = false;
  renderer_.Render(frame, out_);
  Write(out_);
  FollowPage();
}

void TerminalBackend::Repaint() {
  out_.clear();
  renderer_.RenderLast(out_);
  Write(out_);
  FollowPage();
}

void TerminalBackend::FollowPage() {
  // The view may have moved: a click counts on the page row under it.
  decoder_.SetPageOrigin(renderer_.PageLeft(), renderer_.PageTop());
}

bool TerminalBackend::UpdateSize() {
  const winsize ws = TerminalSize(kOut);
  if (ws.ws_col == size_.ws_col && ws.ws_row == size_.ws_row) return false;
  size_ = ws;
  renderer_.SetSize(ws.ws_col, ws.ws_row);
  FollowPage();
  return true;
}

void TerminalBackend::HandleSignals() {
  if (terminal_signals::TakeStopRequest()) {
    const bool wasFullScreen = fullScreen_;
    Leave();
    terminal_signals::StopProcess();
    terminal_signals::TakeContinued();
    if (wasFullScreen) {
      Enter();
      Repaint();
    }
  }
  if (terminal_signals::TakeContinued() && fullScreen_) {
    // Stopped by a signal we cannot catch: the shell may have reset the modes meanwhile.
    const termios raw = RawMode(original_);
    tcsetattr(kIn, TCSADRAIN, &raw);
    Write(caps_.keypadOn);
    Write(PrivateModes(kOurModes, 'h'));
    renderer_.Invalidate();
    Repaint();
  }
  if (terminal_signals::TakeResized() && fullScreen_ && UpdateSize()) Repaint();
}

void TerminalBackend::Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) {
  const std::size_t before = out.size();
  WaitForInput(deadlineMs, out);
  if (out.size() == before || renderer_.ShowsPage()) return;
  // The notice stands in front of the page: nothing the user does may act on what he cannot
  // see. A key is answered with the bell.
  const bool key = std::any_of(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(),
                               [](const InputEvent& e) { return e.kind == InputEvent::Kind::Key; });
  out.resize(before);
  if (key) Write(caps_.ringBell);
}

void TerminalBackend::WaitForInput(std::int64_t deadlineMs, std::vector<InputEvent>& out) {
  if (!fullScreen_ && !closed_ && !suspended_) Enter();
  if (bellPending_) {
    // No frame followed the bell: it rings now, before the program waits.
    Write(caps_.ringBell);
    bellPending_ = false;
  }
  if (!typedDuringProbe_.empty()) {
    out.insert(out.end(), typedDuringProbe_.begin(), typedDuringProbe_.end());
    typedDuringProbe_.clear();
    return;
  }
  std::int64_t tickDue = -1;
  for (bool first = true;; first = false) {
    HandleSignals();
    const std::int64_t nextTick = ticker_.RunDue();
    // A tick ends the wait, as the timer's interrupt would wake the processor: a program that
    // looks for input once a tick then wakes once a tick.
    if (!first && nextTick > tickDue) return;
    tickDue = nextTick;
    const std::int64_t now = NowMs();
    decoder_.Expire(now, out);
    if (!out.empty()) return;
    std::int64_t until = deadlineMs;
    for (const std::int64_t other : {decoder_.DeadlineMs(), nextTick}) {
      if (other >= 0 && (until < 0 || other < until)) until = other;
    }
    const int timeout =
        until < 0 ? -1 : static_cast<int>(std::clamp<std::int64_t>(until - now, 0, INT_MAX));
    pollfd fds[2] = {{wake_.ReadFd(), POLLIN, 0}, {kIn, POLLIN, 0}};
    const nfds_t count = fullScreen_ ? 2 : 1;
    if (poll(fds, count, timeout) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    const bool woken = fds[0].revents != 0;
    if (woken) wake_.Drain();
    if (count == 2 && fds[1].revents != 0) ReadInput(out);
    decoder_.Expire(NowMs(), out);
    if (woken || !out.empty()) {
      HandleSignals();
      return;
    }
    if (deadlineMs >= 0 && NowMs() >= deadlineMs) return;
  }
}

void TerminalBackend::ReadInput(std::vector<InputEvent>& out) {
  char buffer[4096];
  const ssize_t n = read(kIn, buffer, sizeof buffer);
  if (n > 0) {
    // A resize whose signal has yet to come: the mouse reports already count on the page
    // where it now stands.
    if (UpdateSize()) Repaint();
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), NowMs(), out);
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    // The terminal is gone: end as a hang-up would. Sent to the process, not to this thread,
    // which keeps the signal blocked for the thread that takes it.
    kill(getpid(), SIGHUP);
  }
}

void TerminalBackend::Bell() {
  if (fullScreen_) {
    bellPending_ = true;
  } else if (!closed_ && !suspended_) {
    Write(caps_.ringBell);
  }
}

void TerminalBackend::Suspend(std::string_view leftText) {
  if (suspended_ || closed_) return;
  suspended_ = true;
  resumeFullScreen_ = fullScreen_;
  wasForeground_ = tcgetpgrp(kIn) == getpgrp();
  Leave();
  // What the terminal sent us and we have not read yet was meant for us: the release of a
  // quick click on the menu would otherwise reach the child as text. Once the terminal has
  // the end of mouse reporting, it sends no more reports.
  tcdrain(kOut);
  tcflush(kIn, TCIFLUSH);
  terminal_signals::ChildHasTerminal(true);
  // The child starts on a cleared screen, as after the text mode's reset. Without an
  // alternate screen the restore has cleared it; on the normal screen the user's own lines are
  // scrolled up into the terminal's history instead of wiped.
  if (resumeFullScreen_ && !caps_.leaveScreen.empty()) {
    const unsigned short rows = TerminalSize(kOut).ws_row;
    Write("\x1b[" + std::to_string(rows) + ";1H" + std::string(rows, '\n') + "\x1b[H");
  }
  Write(leftText);
}

void TerminalBackend::Resume() {
  if (!suspended_) return;
  suspended_ = false;
  // A child with job control of its own (an interactive shell) makes its group the
  // terminal's foreground; one that dies without handing it back would leave us stopped by
  // SIGTTOU at the first change of modes.
  if (wasForeground_ && tcgetpgrp(kIn) != getpgrp()) {
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    pthread_sigmask(SIG_BLOCK, &ttou, &old);
    tcsetpgrp(kIn, getpgrp());
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }
  if (resumeFullScreen_) Enter();
  // Only now that our modes make Ctrl-C a key again: one typed as the child ended was the
  // child's.
  terminal_signals::ChildHasTerminal(false);
}

void TerminalBackend::StopWithChild() {
  terminal_signals::StopProcess();
}

void TerminalBackend::Write(std::string_view bytes) const {
  const terminal_restore::OutputGuard guard;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(kOut, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{kOut, POLLOUT, 0};
      poll(&p, 1, 100);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

}  // namespace tarmelon
