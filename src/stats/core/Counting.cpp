#include "Counting.h"

#include <algorithm>

namespace tarmelon::statistics {

BigNatural Factorial(std::uint32_t n) {
  return Arrangements(n, n);
}

BigNatural Arrangements(std::uint32_t n, std::uint32_t r) {
  BigNatural product = 1;
  for (std::uint32_t factor = n - r + 1; factor <= n; ++factor) product.MultiplyBy(factor);
  return product;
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
  BigNatural value = 1;
  for (std::uint32_t i = 0; i < exponent; ++i) value.MultiplyBy(base);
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
