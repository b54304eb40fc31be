#include "TerminalProbe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <regex>
#include <vector>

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

// Reads until the answer to the device attributes request arrives, or `end`: true when it
// did. Every terminal answers that request, and answers in the order asked, so a link of any
// delay brings the cursor reports before it.
bool ReadUntilAttributes(int in, std::string& typed, std::chrono::steady_clock::time_point end,
                         std::smatch& attributes) {
  static const std::regex answer("\x1b\\[\\?[0-9;]*c");
  for (;;) {
    if (std::regex_search(typed, attributes, answer)) return true;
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

// Takes the cursor reports out of the first `length` bytes of `typed`, in order: whether
// each found the cursor in column 3 of the first row, where one character and one repeat of
// it leave it.
std::vector<bool> TakeReports(std::string& typed, std::size_t length) {
  static const std::regex report("\x1b\\[([0-9]+);([0-9]+)R");
  std::vector<bool> repeated;
  std::string rest;
  std::string_view head(typed.data(), length);
  std::cmatch m;
  while (std::regex_search(head.data(), head.data() + head.size(), m, report)) {
    repeated.push_back(m[1] == "1" && m[2] == "3");
    rest.append(head.substr(0, static_cast<std::size_t>(m.position(0))));
    head.remove_prefix(static_cast<std::size_t>(m.position(0) + m.length(0)));
  }
  rest.append(head);
  typed = rest + typed.substr(length);
  return repeated;
}

}  // namespace

std::optional<RepeatAnswer> ProbeRepeat(int in, int out, std::string_view glyph, std::string& typed,
                                        int timeoutMs) {
  // All the questions in one write: the answers come within one round trip, in order, the
  // device attributes last.
  constexpr std::string_view kRepeatAndAsk = "\x1b[b\x1b[6n";
  WriteAll(out, std::string("\x1b[H ")
                    .append(kRepeatAndAsk)
                    .append("\x1b[H")
                    .append(glyph)
                    .append(kRepeatAndAsk)
                    .append("\x1b[c"));
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::smatch attributes;
  std::vector<bool> reports;
  if (ReadUntilAttributes(in, typed, end, attributes)) {
    const auto at = static_cast<std::size_t>(attributes.position(0));
    typed.erase(at, static_cast<std::size_t>(attributes.length(0)));
    reports = TakeReports(typed, at);
  } else {
    // No fence: what came in time is all there is.
    reports = TakeReports(typed, typed.size());
  }
  if (reports.empty()) return std::nullopt;
  RepeatAnswer answer;
  answer.ascii = reports[0];
  answer.any = answer.ascii && reports.size() > 1 && reports[1];
  return answer;
}

}  // namespace tarmelon
