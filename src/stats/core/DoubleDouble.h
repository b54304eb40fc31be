// A double-double number: an unevaluated sum hi + lo of two doubles, about 32 digits, from
// exact error-free steps (Knuth's two-sum, a fused multiply-add for the product), so that
// its precision comes from the algorithm and not from the width of `long double`.
#pragma once

#include <cmath>

namespace tarmelon::statistics {

class DoubleDouble {
 public:
  constexpr DoubleDouble(double value = 0) : hi_(value) {}  // NOLINT: a double is one exactly

  double Value() const { return hi_ + lo_; }

  friend DoubleDouble operator+(const DoubleDouble& x, const DoubleDouble& y) {
    const DoubleDouble s = TwoSum(x.hi_, y.hi_);
    return Normal(s.hi_, s.lo_ + x.lo_ + y.lo_);
  }
  friend DoubleDouble operator-(const DoubleDouble& x, const DoubleDouble& y) {
    return x + DoubleDouble(-y.hi_, -y.lo_);
  }
  friend DoubleDouble operator*(const DoubleDouble& x, const DoubleDouble& y) {
    const double p = x.hi_ * y.hi_;
    return Normal(p, std::fma(x.hi_, y.hi_, -p) + x.hi_ * y.lo_ + x.lo_ * y.hi_);
  }
  friend DoubleDouble operator/(const DoubleDouble& x, const DoubleDouble& y) {
    const double first = x.hi_ / y.hi_;
    const DoubleDouble rest = x - y * first;
    return Normal(first, rest.hi_ / y.hi_);
  }
  DoubleDouble& operator*=(const DoubleDouble& y) { return *this = *this * y; }
  friend bool operator==(const DoubleDouble& x, const DoubleDouble& y) {
    return x.hi_ == y.hi_ && x.lo_ == y.lo_;
  }
  friend bool operator<(const DoubleDouble& x, const DoubleDouble& y) {
    return x.hi_ < y.hi_ || (x.hi_ == y.hi_ && x.lo_ < y.lo_);
  }
  friend DoubleDouble fabs(const DoubleDouble& x) {
    return x.hi_ < 0 || (x.hi_ == 0 && x.lo_ < 0) ? DoubleDouble(-x.hi_, -x.lo_) : x;
  }

 private:
  constexpr DoubleDouble(double hi, double lo) : hi_(hi), lo_(lo) {}
  static DoubleDouble TwoSum(double a, double b) {
    const double s = a + b, v = s - a;
    return {s, (a - (s - v)) + (b - v)};
  }
  // For |hi| >= |lo|.
  static DoubleDouble Normal(double hi, double lo) {
    const double s = hi + lo;
    return {s, lo - (s - hi)};
  }

  double hi_, lo_ = 0;
};

}  // namespace tarmelon::statistics
