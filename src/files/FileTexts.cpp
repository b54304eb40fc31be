/*
 * Byte-wise text helpers: each char counts as one position, so padding and cutting work on CP437
 * text but would split UTF-8 sequences.
 */
#include "FileTexts.h"

#include <algorithm>

#include "Cp437.h"

namespace tarmelon {

std::string UpperText(std::string_view text) {
  std::string out(text.substr(0, std::min<std::size_t>(text.size(), 255)));
  for (char& c : out) c = UpCase(c);
  return out;
}

void PadText(std::string& text, char fill, int length, int mode) {
  // Checked before the cast, which would turn a negative length into a huge size.
  if (length < 0 || length > 255) return;
  const auto target = static_cast<std::size_t>(length);
  switch (static_cast<PadMode>(mode)) {
    case PadMode::Right:
      if (text.size() < target) text.append(target - text.size(), fill);
      text.resize(target);
      return;
    case PadMode::Left:
      if (text.size() < target) text.insert(0, target - text.size(), fill);
      // Erases nothing when the text has just been grown to the target.
      text.erase(0, text.size() - target);
      return;
    case PadMode::Centre:
      // The parity of the current size picks the end: "ab" to 5 becomes " ab", " ab ", "  ab ".
      // The cutting loop below takes the same steps backwards.
      while (text.size() < target) {
        if (text.size() % 2 == 0) {
          text.insert(text.begin(), fill);
        } else {
          text.push_back(fill);
        }
      }
      while (text.size() > target) {
        if (text.size() % 2 == 1) {
          text.erase(text.begin());
        } else {
          text.pop_back();
        }
      }
      return;
  }
}

std::string IntToText(std::int64_t value, int width) {
  std::string digits = std::to_string(value);
  const auto w = static_cast<std::size_t>(std::max(width, 0));
  if (digits.size() < w) digits.insert(0, w - digits.size(), ' ');
  return digits;
}

}  // namespace tarmelon
