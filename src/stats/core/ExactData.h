// The values of a table as the exact decimals they were typed as, and the sums the statistics
// are made of, without rounding.
#pragma once

#include <span>
#include <vector>

#include "Exact.h"

namespace tarmelon::statistics {

// Each value as ValueRational reads it.
std::vector<Rational> ExactValues(std::span<const double> values);

Rational ExactSum(std::span<const Rational> values);
// Of one value or more.
Rational ExactMean(std::span<const Rational> values);
// Σ(x - x̄)(y - ȳ) over pairs of equal count; with the same values twice, Σ(x - x̄)².
Rational CentredProducts(std::span<const Rational> x, std::span<const Rational> y);
// Σ(x - x̄)^power.
Rational CentredPowers(std::span<const Rational> values, int power);
// Σ(x - x̄)² / (n - 1), for two values or more.
Rational SampleVariance(std::span<const Rational> values);

}  // namespace tarmelon::statistics
