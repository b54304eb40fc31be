// Numbers as the module shows them: Spanish decimal comma, fixed notation from 1E-5 up to
// 1E+15, scientific notation ("2,5E+20") outside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmelon::statistics {

// Rounded to `significant` digits (1..17), trailing zeros dropped: 0,24609375. A number
// with more integer digits than that, and not exactly what the digits say, is written in
// scientific notation: 333333333333333,3 to 6 digits is 3,33333E+14, 1E+14 stays 100000000000000.
std::string NumberText(double value, int significant = 15);

// The number d0,d1d2... x 10^exponent (`digits` without trailing zeros) rounded to
// `significant` digits, as NumberText writes it; `exact` when the digits are its whole value.
std::string DigitsText(bool negative, const std::string& digits, std::int64_t exponent,
                       int significant, bool exact);

// The value a text of NumberText stands for, to the nearest double.
double TextValue(std::string_view text);

// The shortest text that reads back as the same value: what was typed comes back.
std::string ValueText(double value);

// A whole number given by its decimal digits, in scientific notation with 15 significant
// digits, rounded half up and keeping its zeros: 2,43290200817664E+18.
std::string ScientificText(std::string_view digits);

// A probability given by its natural logarithm, so that values below the smallest double
// still show: `digits` significant digits while exp() can hold it; below that as many as
// the logarithm carries, 12 at most and fewer as it grows (6 for e^-1000000000); once it
// carries none, the power of ten itself, "10^-2,17147240951626E+199"; "0" for minus infinity.
std::string LogProbabilityText(double logValue, int digits = 15);

// A probability of a discrete distribution of that variance, from the logarithm its sums
// return, to the digits its error leaves within half a unit of the last: each summed term
// carries the rounding of its own logarithm (the largest about ln √(2π variance)), and the
// result that of its own, as relative errors; measured within (4 + 2 ln √(2π variance) +
// 4 |log|)·2^-53. 15 digits at most; 12 for 7,6E-220 at a variance of 10^9.
std::string DiscreteText(double logValue, double variance);

// The figures of the continuous distributions, which are right within one unit of their last
// digit: 14 digits, fewer as the tail's logarithm grows (its own rounding is relative to its
// size: 12 for 1E-200) and as the degrees of freedom grow (they magnify the rounding of x;
// `freedom` is their total, 0 for the normal distribution). `conditioning` is how much a
// figure made from the tails magnifies their error (P(a <= X <= b) of a narrow interval).
std::string TailText(double logValue, double freedom = 0, double conditioning = 1);
// An inverse x solved for a tail of logarithm `logTail`, whose error it carries; `spread` is
// the size of the part of x that carries it (σ·|z| of μ + σ·z), |x| by default.
std::string QuantileText(double x, double logTail, double spread = 0);
// Its digits, for a figure made from such an x.
int QuantileDigits(double x, double logTail, double spread = 0);

}  // namespace tarmelon::statistics
