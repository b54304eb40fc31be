#include "NumberInput.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace tarmelon::statistics {
namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

// The text in the form from_chars reads (a point, no plus sign), or empty when it is not a
// number.
std::string Normalised(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') out.push_back('-');
    ++i;
  }
  int digits = 0;
  for (; i < text.size() && Digit(text[i]); ++i, ++digits) out.push_back(text[i]);
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    out.push_back('.');
    for (++i; i < text.size() && Digit(text[i]); ++i, ++digits) out.push_back(text[i]);
  }
  if (digits == 0) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    out.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) out.push_back(text[i++]);
    int exponentDigits = 0;
    for (; i < text.size() && Digit(text[i]); ++i, ++exponentDigits) out.push_back(text[i]);
    if (exponentDigits == 0) return {};
  }
  return i == text.size() ? out : std::string();
}

bool Blank(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && Blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && Blank(text.back())) text.remove_suffix(1);
  return text;
}

ParsedNumber ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return {InputError::kEmpty};
  const std::string normal = Normalised(text);
  if (normal.empty()) return {InputError::kNotNumber};
  ParsedNumber parsed;
  const auto [end, ec] =
      std::from_chars(normal.data(), normal.data() + normal.size(), parsed.value);
  if (ec == std::errc::result_out_of_range) return {InputError::kOutOfRange};
  if (ec != std::errc() || end != normal.data() + normal.size() || !std::isfinite(parsed.value)) {
    return {InputError::kNotNumber};
  }
  return parsed;
}

}  // namespace tarmelon::statistics
