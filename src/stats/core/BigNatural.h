// Natural numbers of any size, exact: what the counting entries need and no more.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarmelon::statistics {

class BigNatural {
 public:
  // Implicit: a machine number is a natural number of a few limbs.
  BigNatural(std::uint64_t value = 0);

  BigNatural& MultiplyBy(std::uint32_t factor);
  // Divides in place and returns the remainder; `divisor` is not 0.
  std::uint32_t DivideBy(std::uint32_t divisor);
  BigNatural& operator+=(const BigNatural& other);
  // Karatsuba once both are long, so that the largest powers and factorials stay quick.
  friend BigNatural operator*(const BigNatural& left, const BigNatural& right);

  bool IsZero() const { return limbs_.empty(); }
  friend bool operator==(const BigNatural&, const BigNatural&) = default;

  // All the digits, without leading zeros ("0" for zero).
  std::string Decimal() const;

 private:
  // Base 10^9, least significant first, no leading zero limbs.
  std::vector<std::uint32_t> limbs_;
};

}  // namespace tarmelon::statistics
