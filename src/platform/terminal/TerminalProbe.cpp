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

// The next cursor report, taken out of `typed`: whether the cursor stood in column 3 of the
// first row, where one character and one repeat of it leave it. False when none comes in
// time.
bool NextReport(int in, std::string& typed, std::chrono::steady_clock::time_point end,
                bool& repeated) {
  static const std::regex report("\x1b\\[([0-9]+);([0-9]+)R");
  for (;;) {
    std::smatch m;
    if (std::regex_search(typed, m, report)) {
      repeated = m[1] == "1" && m[2] == "3";
      typed.erase(static_cast<std::size_t>(m.position(0)), static_cast<std::size_t>(m.length(0)));
      return true;
    }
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

}  // namespace

std::optional<RepeatAnswer> ProbeRepeat(int in, int out, std::string_view glyph, std::string& typed,
                                        int timeoutMs) {
  // Both questions in one write: the answers come within one round trip, in order.
  constexpr std::string_view kRepeatAndAsk = "\x1b[b\x1b[6n";
  WriteAll(out, std::string("\x1b[H ")
                    .append(kRepeatAndAsk)
                    .append("\x1b[H")
                    .append(glyph)
                    .append(kRepeatAndAsk));
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  RepeatAnswer answer;
  if (!NextReport(in, typed, end, answer.ascii)) return std::nullopt;
  bool glyphRepeated = false;
  NextReport(in, typed, end, glyphRepeated);
  answer.any = answer.ascii && glyphRepeated;
  return answer;
}

}  // namespace tarmelon
