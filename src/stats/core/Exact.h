// Exact figures: the decimals of the data as rationals, and the numbers a + b·√c (or a k-th
// root) that the statistics make of them, rounded only once, when they are shown.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "DoubleDouble.h"

namespace tarmelon::statistics {

using Rational = mpq_class;

// The decimal a typed number stands for, exactly: "0,1", "-1.5E-3", ",5", "+2" (the texts
// ParseNumber accepts, without blanks around).
Rational DecimalRational(std::string_view text);
// The shortest decimal that reads back as `value`: the number as it was typed, when it was
// typed with at most 15 significant digits (and also when read back from a saved table).
Rational ValueRational(double value);

// The double-double nearest q, for a figure that needs more digits of it than a double holds.
DoubleDouble NearestDoubleDouble(const Rational& q);

// 10^exponent, of either sign.
Rational PowerOfTen(long exponent);
// The largest whole number at most q.
mpz_class Floor(const Rational& q);

// A real number a + b·√c (c >= 0), or with the k-th root of c, kept exact. Converts to the double
// nearest it, so that the charts and the distributions take it as a double.
class Exact {
 public:
  Exact() : Exact(Rational(0)) {}
  Exact(const Rational& value);  // NOLINT: a rational is an exact number
  static Exact Surd(const Rational& a, const Rational& b, const Rational& c);
  static Exact Root(const Rational& c) { return Surd(0, 1, c); }
  // c^(1/index), index >= 1: a geometric mean.
  static Exact NthRoot(const Rational& c, unsigned long index) { return Exact(0, 1, c, index); }
  // numerator / √radicand, radicand > 0: a t statistic, d / √(s1²/n1 + s2²/n2).
  static Exact OverRoot(const Rational& numerator, const Rational& radicand);

  // The rational itself, when the root part is rational (c a power of a rational, or b or c
  // zero).
  bool IsRational() const { return b_ == 0; }
  const Rational& RationalPart() const { return a_; }
  int Sign() const { return sign_; }
  double Nearest() const { return nearest_; }
  operator double() const { return nearest_; }  // NOLINT: see the class comment

  Exact operator-() const { return Exact(-a_, -b_, c_, index_); }
  friend Exact operator+(const Exact& x, const Rational& r) {
    return Exact(x.a_ + r, x.b_, x.c_, x.index_);
  }
  friend Exact operator-(const Exact& x, const Rational& r) {
    return Exact(x.a_ - r, x.b_, x.c_, x.index_);
  }
  friend Exact operator*(const Exact& x, const Rational& r) {
    return Exact(x.a_ * r, x.b_ * r, x.c_, x.index_);
  }
  friend Exact operator/(const Exact& x, const Rational& r) {
    return Exact(x.a_ / r, x.b_ / r, x.c_, x.index_);
  }

  // The value rounded half away from zero to `significant` digits (1 to 60), trailing zeros
  // dropped: d0,d1d2... x 10^exponent. `exact` when the digits are the whole value. Zero is
  // "0" with exponent 0.
  struct Digits {
    bool negative = false, exact = true;
    std::string digits;
    std::int64_t exponent = 0;
    bool operator==(const Digits&) const = default;
  };
  Digits Rounded(int significant) const;

 private:
  Exact(Rational a, Rational b, Rational c, unsigned long index);
  Rational a_, b_, c_;
  unsigned long index_ = 2;
  int sign_ = 0;
  double nearest_ = 0;
};

// The exact value rounded once to `significant` digits, written as NumberText writes a double.
std::string NumberText(const Exact& value, int significant = 15);

}  // namespace tarmelon::statistics
