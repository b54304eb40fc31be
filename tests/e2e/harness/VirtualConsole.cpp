#include "VirtualConsole.h"

#include <fcntl.h>
#include <linux/vt.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Cp437.h"

namespace tarmelon::e2e {
namespace {

constexpr int kVcsaMinor = 128;  // /dev/vcsaN is char 7, 128 + N

std::string Why(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Another test may have just been told of the same console: the one that locks it has it.
bool LockedByUs(int fd) {
  return flock(fd, LOCK_EX | LOCK_NB) == 0;
}

}  // namespace

std::unique_ptr<VirtualConsole> VirtualConsole::Claim(std::string& whyNot) {
  if (geteuid() != 0) {
    whyNot = "the console's screen copies and TIOCSTI need root";
    return nullptr;
  }
  const int control = open("/dev/tty0", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (control < 0) {
    whyNot = Why("no Linux console (/dev/tty0)");
    return nullptr;
  }
  std::unique_ptr<VirtualConsole> vc(new VirtualConsole);
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-vt-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    whyNot = Why("mkdtemp");
    close(control);
    return nullptr;
  }
  vc->folder_ = pattern;
  vc->screenNode_ = vc->folder_ + "/vcsa";
  whyNot = "no free virtual terminal";
  for (int attempt = 0; attempt < 16 && vc->fd_ < 0; ++attempt) {
    int number = -1;
    if (ioctl(control, VT_OPENQRY, &number) != 0 || number < 1) break;
    // The kernel makes a console when it is first opened, and its screen copies with it.
    const bool made = !std::filesystem::exists("/sys/class/vc/vcsa" + std::to_string(number));
    const int fd =
        open(("/dev/tty" + std::to_string(number)).c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
      whyNot = Why("/dev/tty" + std::to_string(number));
      break;
    }
    if (!LockedByUs(fd)) {
      close(fd);
      continue;
    }
    vc->fd_ = fd;
    vc->number_ = number;
    vc->made_ = made;
    vc->device_ = "/dev/tty" + std::to_string(number);
  }
  close(control);
  if (vc->fd_ < 0) return nullptr;
  if (mknod(vc->screenNode_.c_str(), S_IFCHR | 0600,
            makedev(7, static_cast<unsigned>(kVcsaMinor + vc->number_))) != 0) {
    whyNot = Why("mknod " + vc->screenNode_);
    return nullptr;
  }
  // The page at the console's corner: exactly its size, given back at the end.
  winsize ws{};
  ioctl(vc->fd_, TIOCGWINSZ, &ws);
  if (ws.ws_col != 80 || ws.ws_row != 25) {
    vc->oldColumns_ = ws.ws_col;
    vc->oldRows_ = ws.ws_row;
    winsize page{};
    page.ws_col = 80;
    page.ws_row = 25;
    if (ioctl(vc->fd_, TIOCSWINSZ, &page) != 0) {
      whyNot = Why("the console cannot be made 80x25");
      return nullptr;
    }
  }
  // Recent kernels refuse TIOCSTI without CAP_SYS_ADMIN (dev.tty.legacy_tiocsti).
  const char nothing = 0;
  if (ioctl(vc->fd_, TIOCSTI, &nothing) != 0) {
    whyNot = Why("TIOCSTI");
    return nullptr;
  }
  tcflush(vc->fd_, TCIFLUSH);
  // A console that another test just had may still show its screen: a full reset clears it.
  constexpr std::string_view kReset =
      "\x1b"
      "c";
  if (write(vc->fd_, kReset.data(), kReset.size()) != static_cast<ssize_t>(kReset.size())) {
    whyNot = Why("writing to " + vc->device_);
    return nullptr;
  }
  if (!vc->Read()) {
    whyNot = Why("reading " + vc->screenNode_);
    return nullptr;
  }
  return vc;
}

VirtualConsole::~VirtualConsole() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  if (fd_ < 0) return;
  if (oldColumns_ != 0) {
    winsize ws{};
    ws.ws_col = oldColumns_;
    ws.ws_row = oldRows_;
    ioctl(fd_, TIOCSWINSZ, &ws);
  }
  close(fd_);
  if (!made_) return;
  // A console the kernel made for us goes once nothing holds it; the last close is released
  // a moment later.
  const int control = open("/dev/tty0", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (control < 0) return;
  for (int attempt = 0; attempt < 100; ++attempt) {
    if (ioctl(control, VT_DISALLOCATE, number_) == 0 || errno != EBUSY) break;
    poll(nullptr, 0, 10);
  }
  close(control);
}

bool VirtualConsole::Read() {
  const int fd = open(screenNode_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Rows, columns, cursor column and row; then a glyph and an attribute per cell.
  std::uint8_t head[4];
  bool ok = pread(fd, head, sizeof head, 0) == sizeof head;
  if (ok) {
    const std::size_t count = std::size_t{head[0]} * head[1];
    std::vector<ConsoleCell> cells(count);
    static_assert(sizeof(ConsoleCell) == 2);
    const ssize_t want = static_cast<ssize_t>(count * 2);
    ok = pread(fd, cells.data(), count * 2, 4) == want;
    if (ok) {
      rows_ = head[0];
      columns_ = head[1];
      cells_ = std::move(cells);
    }
  }
  close(fd);
  return ok;
}

ConsoleCell VirtualConsole::At(int column, int row) const {
  if (column < 1 || column > columns_ || row < 1 || row > rows_) return {};
  return cells_[static_cast<std::size_t>((row - 1) * columns_ + column - 1)];
}

std::string VirtualConsole::Glyphs(int column, int row, int length) const {
  std::string out;
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(At(column + i, row).glyph));
  return out;
}

std::string VirtualConsole::Text(int row) const {
  std::string text = Cp437ToUtf8(Glyphs(1, row, columns_), true);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool VirtualConsole::Type(std::string_view bytes) {
  for (const char c : bytes) {
    if (ioctl(fd_, TIOCSTI, &c) != 0) return false;
  }
  return true;
}

std::string Rows(const VirtualConsole& console) {
  std::string out;
  for (int row = 1; row <= console.Rows(); ++row) out += console.Text(row) + "\n";
  return out;
}

}  // namespace tarmelon::e2e
