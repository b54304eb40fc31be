// Student's t, chi-square and Snedecor's F: both tails as logarithms, so that a tail far
// below the smallest double is still shown, and the inverse from the probability as typed.
#pragma once

#include "NumberInput.h"

namespace tarmelon::statistics {

// The degrees of freedom the distributions take.
inline constexpr double kFreedomLimit = 1e7;

// log P(X <= x) and log P(X >= x).
struct LogTails {
  double lower, upper;
};

LogTails StudentTails(double t, double freedom);
LogTails ChiSquareTails(double x, double freedom);
LogTails FisherTails(double f, double freedom1, double freedom2);

// log P(a <= X <= b) from the tails at a and at b, a <= b: from the tails on the side where
// both lie, or one minus both outside when the interval holds the median.
double LogBetween(const LogTails& a, const LogTails& b);

// How much the relative error of the tails grows in LogBetween(a, b): the tails it takes,
// over the result.
double BetweenConditioning(const LogTails& a, const LogTails& b);

// The x with P(X <= x) = p, 0 < p < 1: from the smaller of p and 1 - p as typed, and for t
// near its centre from p - 1/2. 0 where x is below 1E-304 (1E-150 for |t|), infinite where
// it is above 1E304 (1E150 for |t|).
double StudentQuantile(const DecimalProbability& p, double freedom);
double ChiSquareQuantile(const DecimalProbability& p, double freedom);
double FisherQuantile(const DecimalProbability& p, double freedom1, double freedom2);

}  // namespace tarmelon::statistics
