/*
 * Tests a terminal feature by its effect on the cursor: it writes a sequence, then polls and reads
 * until the position report turns up or the deadline passes.
 */
#include "TerminalProbe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <regex>

namespace tarmelon {
namespace {

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

bool RepeatsAnyCharacter(int in, int out, std::string_view glyph, std::string& typed,
                         int timeoutMs) {
  // From column 1 the glyph moves the cursor to column 2 and a working repeat to column 3, so only
  // the report "1;3" means yes. This holds for a glyph one cell wide.
  WriteAll(out, std::string("\x1b[H").append(glyph).append("\x1b[b\x1b[6n"));
  static const std::regex report("\x1b\\[([0-9]+);([0-9]+)R");
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    std::smatch m;
    // The search covers all of the collected input, so a report split over two reads is still
    // found.
    if (std::regex_search(typed, m, report)) {
      const bool repeated = m[1] == "1" && m[2] == "3";
      typed.erase(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)));
      return repeated;
    }
    // The wait is worked out afresh from the fixed deadline, so keystrokes and interrupted polls
    // cannot prolong it.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{in, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[256];
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n <= 0) return false;
    typed.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace tarmelon
