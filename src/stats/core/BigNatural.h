// Natural numbers of any size, exact: what the counting entries need, on GMP's integers.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <utility>

namespace tarmelon::statistics {

class BigNatural {
 public:
  // Implicit: a machine number is a natural number of a few limbs.
  BigNatural(std::uint64_t value = 0) : value_(static_cast<unsigned long>(value)) {}  // NOLINT
  explicit BigNatural(mpz_class value) : value_(std::move(value)) {}

  BigNatural& MultiplyBy(std::uint32_t factor) {
    value_ *= factor;
    return *this;
  }
  // Divides in place and returns the remainder; `divisor` is not 0.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    return static_cast<std::uint32_t>(
        mpz_fdiv_q_ui(value_.get_mpz_t(), value_.get_mpz_t(), divisor));
  }
  BigNatural& operator+=(const BigNatural& other) {
    value_ += other.value_;
    return *this;
  }
  friend BigNatural operator*(const BigNatural& left, const BigNatural& right) {
    return BigNatural(mpz_class(left.value_ * right.value_));
  }

  bool IsZero() const { return value_ == 0; }
  friend bool operator==(const BigNatural& left, const BigNatural& right) {
    return left.value_ == right.value_;
  }

  // All the digits, without leading zeros ("0" for zero).
  std::string Decimal() const { return value_.get_str(); }

 private:
  mpz_class value_;
};

}  // namespace tarmelon::statistics
