/*
 * Computes the counting formulas as exact integers with GMP's own functions, except the sum of
 * combinations, which is built term by term to set against its closed form.
 */
#include "Counting.h"

namespace tarmelon::statistics {

BigNatural Factorial(std::uint32_t n) {
  mpz_class value;
  mpz_fac_ui(value.get_mpz_t(), n);
  return BigNatural(value);
}

BigNatural Arrangements(std::uint32_t n, std::uint32_t r) {
  // C(n, r) r!
  mpz_class choose, order;
  mpz_bin_uiui(choose.get_mpz_t(), n, r);
  mpz_fac_ui(order.get_mpz_t(), r);
  return BigNatural(mpz_class(choose * order));
}

BigNatural Combinations(std::uint32_t n, std::uint32_t k) {
  mpz_class value;
  mpz_bin_uiui(value.get_mpz_t(), n, k);
  return BigNatural(value);
}

BigNatural Power(std::uint32_t base, std::uint32_t exponent) {
  mpz_class value;
  mpz_ui_pow_ui(value.get_mpz_t(), base, exponent);
  return BigNatural(value);
}

CountingIdentity SumOfCombinations(std::uint32_t n, std::uint32_t k) {
  CountingIdentity both{0, Combinations(n + 1, k + 1)};
  BigNatural term = 1;  // C(i, k), from i = k
  for (std::uint32_t i = k;; ++i) {
    both.sum += term;
    if (i == n) break;
    // Multiplying first keeps the division exact, so the remainder can be dropped. For n = 4, k =
    // 2 the terms 1, 3 and 6 add up to 10 = C(5, 3).
    term.MultiplyBy(i + 1);  // C(i+1, k) = C(i, k) (i+1) / (i+1-k)
    term.DivideBy(i + 1 - k);
  }
  return both;
}

}  // namespace tarmelon::statistics
