#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>

#include "NumberInput.h"

namespace tarmelon::statistics {
namespace {

// value = digits[0].digits[1..] x 10^exponent, digits without trailing zeros. The exponent
// of a probability given by its logarithm reaches far beyond an int: e^-2e10 is 10^-8685889639.
struct Decimal {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

Decimal FromScientific(std::string_view text) {
  Decimal d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] != '.') d.digits.push_back(text[i]);
  }
  std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(),
                  d.exponent);
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

std::string Render(const Decimal& d, bool scientific = false) {
  std::string out = d.negative ? "-" : "";
  const std::string& g = d.digits;
  if (g == "0") return "0";
  if (scientific || d.exponent >= 15 || d.exponent < -5) {
    out += g[0];
    if (g.size() > 1) out += "," + g.substr(1);
    return out + "E" + (d.exponent < 0 ? "-" : "+") + std::to_string(std::abs(d.exponent));
  }
  if (d.exponent < 0)
    return out + "0," + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + g;
  const auto whole = static_cast<std::size_t>(d.exponent) + 1;
  if (g.size() <= whole) return out + g + std::string(whole - g.size(), '0');
  return out + g.substr(0, whole) + "," + g.substr(whole);
}

std::string Scientific(double value, int precision) {
  char buffer[64];
  const auto result = precision < 0 ? std::to_chars(buffer, buffer + sizeof buffer, value,
                                                    std::chars_format::scientific)
                                    : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                    std::chars_format::scientific, precision);
  return {buffer, result.ptr};
}

}  // namespace

std::string NumberText(double value, int significant) {
  if (value == 0) return "0";  // negative zero too
  const std::string rounded = Scientific(value, significant - 1);
  const Decimal d = FromScientific(rounded);
  double back = 0;
  std::from_chars(rounded.data(), rounded.data() + rounded.size(), back);
  return DigitsText(d.negative, d.digits, d.exponent, significant, back == value);
}

std::string DigitsText(bool negative, const std::string& digits, std::int64_t exponent,
                       int significant, bool exact) {
  // Fixed notation would fill the integer digits rounded away with zeros, as if exact.
  return Render({negative, digits, exponent}, exponent >= significant && !exact);
}

double TextValue(std::string_view text) {
  return ParseNumber(text).value;
}

std::string ValueText(double value) {
  if (value == 0) return "0";
  return Render(FromScientific(Scientific(value, -1)));
}

std::string ScientificText(std::string_view digits) {
  std::string mantissa(digits.substr(0, 15));
  int exponent = static_cast<int>(digits.size()) - 1;
  if (digits.size() > 15 && digits[15] >= '5') {
    std::size_t i = mantissa.size();
    while (i > 0 && mantissa[i - 1] == '9') mantissa[--i] = '0';
    if (i == 0) {
      mantissa.insert(mantissa.begin(), '1');
      mantissa.pop_back();
      ++exponent;
    } else {
      ++mantissa[i - 1];
    }
  }
  mantissa.resize(15, '0');
  return mantissa.substr(0, 1) + "," + mantissa.substr(1) + "E+" + std::to_string(exponent);
}

std::string LogProbabilityText(double logValue, int digits) {
  if (logValue == -std::numeric_limits<double>::infinity()) return "0";
  if (logValue >= std::log(std::numeric_limits<double>::min())) {
    return NumberText(std::exp(logValue), digits);
  }
  const double decimalLog = logValue / std::log(10.0);
  // The logarithm's own rounding, relative to its size, is what the mantissa can carry; past
  // about 1E14 it leaves not one digit of it, and the exponent would pass any integer.
  const double rounding = std::fabs(decimalLog) * 0x1p-52;
  if (rounding > 0.01) return "10^" + NumberText(decimalLog);
  digits = std::clamp(static_cast<int>(std::floor(-std::log10(rounding * 2.3))), 1,
                      std::min(digits, 12));
  double exponent = std::floor(decimalLog);
  Decimal d = FromScientific(Scientific(std::pow(10.0, decimalLog - exponent), digits - 1));
  d.exponent += static_cast<std::int64_t>(exponent);  // a mantissa rounded up to 10 moves it
  return Render(d);
}

namespace {

// Digits whose last unit holds twice a relative error: the figure within one unit of it.
int TrustedDigits(double relativeError) {
  if (!(relativeError < 0.05)) return 1;
  return std::clamp(static_cast<int>(std::floor(-std::log10(2 * relativeError))), 1, 14);
}

// The methods' own error, the rounding of the logarithm and of x magnified by the freedom.
double TailError(double logValue, double freedom) {
  return 2e-15 + 4 * (std::fabs(logValue) + std::sqrt(freedom)) * 0x1p-53;
}

}  // namespace

std::string DiscreteText(double logValue, double variance) {
  constexpr double kTwoPi = 6.283185307179586;
  const double largestTerm = 0.5 * std::log(std::max(1.0, kTwoPi * variance));
  const double error = (4 + 2 * largestTerm + 4 * std::fabs(logValue)) * 0x1p-53;
  // Half a unit of the last digit is 0,5·10^(1-d) of the mantissa.
  const double decimalLog = logValue / std::log(10.0);
  const double mantissaLog = decimalLog - std::floor(decimalLog);
  const double digits = std::floor(1 + std::log10(0.5 / error) - mantissaLog);
  return LogProbabilityText(logValue, static_cast<int>(std::clamp(digits, 1.0, 15.0)));
}

std::string TailText(double logValue, double freedom, double conditioning) {
  return LogProbabilityText(logValue, TrustedDigits(TailError(logValue, freedom) * conditioning));
}

int QuantileDigits(double x, double logTail, double spread) {
  // The search stops within the tail's error, which the slope of the log tail in log x,
  // about one or more where it is solved, passes on to x (measured: 2.5E-15 at most for
  // tails from 1E-10 up, 9E-14 for 1E-300).
  const double share = spread == 0 || x == 0 ? 1 : spread / std::fabs(x);
  return TrustedDigits(TailError(logTail, 0) * share + 0x1p-53);
}

std::string QuantileText(double x, double logTail, double spread) {
  return NumberText(x, QuantileDigits(x, logTail, spread));
}

}  // namespace tarmelon::statistics
