#include "NumberInput.h"

#include <algorithm>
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

// Digits after the point of a decimal from 0 to 1, without the trailing zeros, and whether
// it is 1 itself; nullopt outside [0, 1]. `normal` is the output of Normalised.
struct Fraction {
  bool one = false;
  std::string digits;
};

std::optional<Fraction> FractionOf(std::string_view normal) {
  const bool negative = !normal.empty() && normal[0] == '-';
  if (negative) normal.remove_prefix(1);
  std::string mantissa;
  long long point = 0;  // the value is 0.mantissa x 10^point
  std::size_t i = 0;
  for (; i < normal.size() && Digit(normal[i]); ++i, ++point) mantissa.push_back(normal[i]);
  if (i < normal.size() && normal[i] == '.') {
    for (++i; i < normal.size() && Digit(normal[i]); ++i) mantissa.push_back(normal[i]);
  }
  if (i < normal.size() && normal[i] == 'e') {
    ++i;
    const bool below = i < normal.size() && normal[i] == '-';
    if (i < normal.size() && (normal[i] == '-' || normal[i] == '+')) ++i;
    long long exponent = 0;
    for (; i < normal.size(); ++i)
      exponent = std::min(exponent * 10 + (normal[i] - '0'), 1LL << 40);
    point += below ? -exponent : exponent;
  }
  const std::size_t first = mantissa.find_first_not_of('0');
  if (first == std::string::npos) return Fraction{};  // also minus zero
  if (negative) return std::nullopt;
  point -= static_cast<long long>(first);
  mantissa.erase(0, first);
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  if (point > 0) {
    if (point == 1 && mantissa == "1") return Fraction{true, {}};
    return std::nullopt;
  }
  // Below 1E-400 nothing of the number is left in a double, nor in its differences.
  if (point < -400) return Fraction{};
  return Fraction{false, std::string(static_cast<std::size_t>(-point), '0') + mantissa};
}

// 1 - 0.digits, as digits after the point: ten to the length minus the digits.
std::string Complement(std::string digits) {
  bool borrow = false;
  for (std::size_t k = digits.size(); k-- > 0;) {
    const int d = digits[k] - '0';
    digits[k] = static_cast<char>('0' + (borrow ? 9 - d : (10 - d) % 10));
    borrow = borrow || d != 0;
  }
  return digits;
}

double FractionValue(const std::string& digits) {
  const std::string text = "0." + digits + "0";
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// 0.digits - 1/2 for digits from one half on: the first digit less five.
double OffsetFromHalf(std::string digits) {
  digits[0] = static_cast<char>(digits[0] - 5);
  return FractionValue(digits);
}

// log of 0.digits, from its leading zeros and the rest.
double LogOfFraction(const std::string& digits) {
  const std::size_t zeros = digits.find_first_not_of('0');
  return std::log(FractionValue(digits.substr(zeros))) -
         static_cast<double>(zeros) * 2.302585092994045684;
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

std::optional<DecimalProbability> ReadProbability(std::string_view text) {
  const std::optional<Fraction> fraction = FractionOf(Normalised(TrimBlanks(text)));
  if (!fraction) return std::nullopt;
  if (fraction->one) return DecimalProbability{1, 0, 0.5};
  if (fraction->digits.empty()) return DecimalProbability{0, 1, -0.5};
  const std::string& digits = fraction->digits;
  const std::string complement = Complement(digits);
  const bool upper = digits[0] >= '5';
  return DecimalProbability{FractionValue(digits), FractionValue(complement),
                            upper ? OffsetFromHalf(digits) : -OffsetFromHalf(complement),
                            LogOfFraction(upper ? complement : digits)};
}

double LogSmaller(const DecimalProbability& p) {
  return std::isnan(p.logSmaller) ? std::log(std::min(p.value, p.complement)) : p.logSmaller;
}

}  // namespace tarmelon::statistics
