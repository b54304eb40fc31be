/*
 * Lays several titled digit strings end to end as one run of numbered lines, and hands the pager a
 * function that builds a line from its number. A first pass notes the line where each number
 * starts. The function then searches those starts to learn which number a line falls in and how
 * deep, so digits are cut into groups only when a line is asked for.
 */
#include "DigitPages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Host.h"
#include "Pager.h"

namespace tarmelon::statistics {
namespace {

constexpr std::size_t kDigitsPerLine = 60, kGroup = 10;

// Rounds up: 60 digits take one line, 61 take two, and an empty string takes none.
std::size_t DigitLines(std::string_view digits) {
  return (digits.size() + kDigitsPerLine - 1) / kDigitsPerLine;
}

// Digit line `index` of `digits`: the place of its first digit, then its groups.
std::string DigitLine(std::string_view digits, std::size_t index) {
  const std::size_t at = index * kDigitsPerLine;
  std::string line = RightAligned(std::to_string(at + 1), 7);
  const std::size_t end = std::min(digits.size(), at + kDigitsPerLine);
  for (std::size_t group = at; group < end; group += kGroup) {
    line += ' ';
    line += digits.substr(group, kGroup);
  }
  return line;
}

}  // namespace

std::string DigitCountText(std::string_view digits) {
  return std::to_string(digits.size()) + (digits.size() == 1 ? " cifra" : " cifras");
}

void PageDigits(std::initializer_list<std::pair<std::string_view, std::string_view>> numbers) {
  // Each number takes its title line, its digit lines and a blank line.
  std::vector<std::size_t> firstLines;
  std::size_t count = 0;
  for (const auto& number : numbers) {
    firstLines.push_back(count);
    count += DigitLines(number.second) + 2;
  }
  ShowPaged(count, [&](std::size_t line) {
    const auto after = std::upper_bound(firstLines.begin(), firstLines.end(), line);
    const std::size_t which = static_cast<std::size_t>(after - firstLines.begin()) - 1;
    const auto& [title, digits] = *(numbers.begin() + which);
    const std::size_t within = line - firstLines[which];
    if (within == 0) return Join({" ", title, " (", DigitCountText(digits), "):"});
    if (within > DigitLines(digits)) return std::string();
    return DigitLine(digits, within - 1);
  });
}

}  // namespace tarmelon::statistics
