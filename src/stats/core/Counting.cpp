#include "Counting.h"

#include <algorithm>

namespace tarmelon::statistics {
namespace {

// first (first+1) ... (first+count-1), as a tree of halves: the large products then meet
// factors of equal length, where Karatsuba pays, instead of one long number times a limb.
BigNatural RangeProduct(std::uint32_t first, std::uint32_t count) {
  constexpr std::uint32_t kLeafFactors = 32;
  if (count <= kLeafFactors) {
    BigNatural product = 1;
    for (std::uint32_t i = 0; i < count; ++i) product.MultiplyBy(first + i);
    return product;
  }
  const std::uint32_t half = count / 2;
  return RangeProduct(first, half) * RangeProduct(first + half, count - half);
}

}  // namespace

BigNatural Factorial(std::uint32_t n) {
  return Arrangements(n, n);
}

BigNatural Arrangements(std::uint32_t n, std::uint32_t r) {
  return RangeProduct(n - r + 1, r);
}

BigNatural Combinations(std::uint32_t n, std::uint32_t k) {
  k = std::min(k, n - k);
  // After step i the value is C(n-k+i, i), a whole number: each division is exact.
  BigNatural value = 1;
  for (std::uint32_t i = 1; i <= k; ++i) {
    value.MultiplyBy(n - k + i);
    value.DivideBy(i);
  }
  return value;
}

BigNatural Power(std::uint32_t base, std::uint32_t exponent) {
  // Squaring from the exponent's top bit down: each step squares, and a set bit multiplies by
  // the base, a single limb.
  BigNatural value = 1;
  for (int bit = 31; bit >= 0; --bit) {
    value = value * value;
    if ((exponent >> bit) & 1u) value.MultiplyBy(base);
  }
  return value;
}

CountingIdentity SumOfCombinations(std::uint32_t n, std::uint32_t k) {
  CountingIdentity both{0, Combinations(n + 1, k + 1)};
  BigNatural term = 1;  // C(i, k), from i = k
  for (std::uint32_t i = k;; ++i) {
    both.sum += term;
    if (i == n) break;
    term.MultiplyBy(i + 1);  // C(i+1, k) = C(i, k) (i+1) / (i+1-k)
    term.DivideBy(i + 1 - k);
  }
  return both;
}

}  // namespace tarmelon::statistics
