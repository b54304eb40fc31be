// Neumaier's compensated sum: terms of very different sizes keep their small parts.
#pragma once

#include <cmath>

namespace tarmelon::statistics {

class CompensatedSum {
 public:
  void Add(double term) {
    const double next = sum_ + term;
    compensation_ +=
        std::fabs(sum_) >= std::fabs(term) ? (sum_ - next) + term : (term - next) + sum_;
    sum_ = next;
  }
  double Total() const { return sum_ + compensation_; }

 private:
  double sum_ = 0, compensation_ = 0;
};

}  // namespace tarmelon::statistics
