// The counting techniques, exact: factorials, arrangements, combinations, powers and the
// identity of the sum of combinations.
#pragma once

#include <cstdint>

#include "BigNatural.h"

namespace tarmelon::statistics {

// The largest n (and r, k, N) the counting entries take: 10000! has 35660 digits.
inline constexpr std::uint32_t kCountingLimit = 10000;
// The largest base K of K^n: the power of 10000 then has at most 90000 digits.
inline constexpr std::uint32_t kPowerBaseLimit = 1000000000;

BigNatural Factorial(std::uint32_t n);
// n!/(n-r)!, for r <= n.
BigNatural Arrangements(std::uint32_t n, std::uint32_t r);
// n!/((n-k)! k!), for k <= n.
BigNatural Combinations(std::uint32_t n, std::uint32_t k);
BigNatural Power(std::uint32_t base, std::uint32_t exponent);

// Both sides of  C(K,K) + C(K+1,K) + ... + C(N,K) = C(N+1,K+1), for K <= N, each computed
// its own way: the left as the sum of its terms, the right by the product formula.
struct CountingIdentity {
  BigNatural sum;
  BigNatural closed;
};
CountingIdentity SumOfCombinations(std::uint32_t n, std::uint32_t k);

}  // namespace tarmelon::statistics
