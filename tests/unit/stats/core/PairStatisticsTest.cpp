// The two-variable table's figures against references computed with 50-digit arithmetic
// from the doubles the data become.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "PairStatistics.h"

namespace tarmelon::statistics {
namespace {

// Produced by /usr/bin/python3 with python3-mpmath (mp.dps = 50): means, sample deviations
// and covariance over n - 1, r = Sxy/sqrt(Sxx Syy), b = Sxy/Sxx, a = ȳ - b x̄,
// s_e = sqrt(SSE/(n-2)), SE(a) = s_e sqrt(1/n + x̄²/Sxx), SE(b) = s_e/sqrt(Sxx), and the
// prediction ȳ + b (x - x̄), each from mpf(float(v)) of the values below.
struct Case {
  const char* name;
  std::vector<double> x, y;
  double at;  // x of the prediction
  double meanX, meanY, sdX, sdY, cov, r, r2, a, b, se, seA, seB, predicted;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"Anscombe I",
       {10, 8, 13, 9, 11, 14, 6, 4, 12, 7, 5},
       {8.04, 6.95, 7.58, 8.81, 8.33, 9.96, 7.24, 4.26, 10.84, 4.82, 5.68},
       20,
       9.0,
       7.500909090909091,
       3.3166247903553998,
       2.0315681359258152,
       5.5010000000000004,
       0.81642051634483986,
       0.66654245950877493,
       3.0000909090909088,
       0.50009090909090913,
       1.2366033227263211,
       1.1247467908086439,
       0.11790550059563409,
       13.001909090909091},
      {"far from 0",
       {1e8 + 1, 1e8 + 2, 1e8 + 3, 1e8 + 4, 1e8 + 5, 1e8 + 6},
       {3e8 + 2.5 + 0.1, 3e8 + 5 - 0.2, 3e8 + 7.5 + 0.05, 3e8 + 10 + 0.3, 3e8 + 12.5 - 0.1,
        3e8 + 15},
       1e8 + 3.5,
       100000003.5,
       300000008.77500001,
       1.8708286933869707,
       4.6829210850724521,
       8.754999977350235,
       0.99932163040226406,
       0.99864372098983926,
       49857143.524279029,
       2.50142856495721,
       0.19281746378553014,
       4609219.143237945,
       0.0460921898191528,
       300000008.77500001},
      // The covariance, 3E-400, is below the smallest double: not compared.
      {"tiny",
       {1e-200, 2e-200, 3e-200, 4e-200},
       {6e-200, 3e-200, 12e-200, 9e-200},
       5e-200,
       2.5e-200,
       7.5e-200,
       1.2909944487358056e-200,
       3.8729833462074169e-200,
       NAN,
       0.60000000000000005,
       0.36000000000000006,
       2.9999999999999997e-200,
       1.8000000000000002,
       3.794733192202055e-200,
       4.6475800154489001e-200,
       1.697056274847714,
       1.2e-199},
      {"huge",
       {1e99, 2e99, 3e99, 5e99},
       {-5e99, -1e99, -9e99, -3e99},
       0,
       2.75e+99,
       -4.5e+99,
       1.7078251276599331e+99,
       3.4156502553198661e+99,
       1.6666666666666635e+197,
       0.028571428571428517,
       0.00081632653061224177,
       -4.6571428571428569e+99,
       0.057142857142857031,
       4.1815923146230176e+99,
       4.4140776650001368e+99,
       1.4136362144974836,
       -4.6571428571428569e+99},
  };
  return cases;
}

std::vector<Pair> PairsOf(const Case& c) {
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < c.x.size(); ++i) pairs.push_back({c.x[i], c.y[i]});
  return pairs;
}

// The largest relative error measured on these cases is 2,8E-15.
constexpr double kTolerance = 1e-14;

void ExpectNear(const std::optional<double>& got, double want, const char* what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_LE(std::fabs(*got - want), kTolerance * std::fabs(want)) << what << ": " << *got;
}

TEST(PairStatistics, AgreeWithTheReferences) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const PairSummary s = SummarisePairs(PairsOf(c));
    EXPECT_EQ(s.count, static_cast<int>(c.x.size()));
    ExpectNear(s.meanX, c.meanX, "mean of x");
    ExpectNear(s.meanY, c.meanY, "mean of y");
    ExpectNear(s.deviationX, c.sdX, "sx");
    ExpectNear(s.deviationY, c.sdY, "sy");
    if (!std::isnan(c.cov)) ExpectNear(s.covariance, c.cov, "covariance");
    ExpectNear(s.correlation, c.r, "r");
    ExpectNear(s.determination, c.r2, "r2");
    ExpectNear(s.intercept, c.a, "a");
    ExpectNear(s.slope, c.b, "b");
    ExpectNear(s.residualDeviation, c.se, "s_e");
    ExpectNear(s.interceptError, c.seA, "SE(a)");
    ExpectNear(s.slopeError, c.seB, "SE(b)");
    ExpectNear(PredictY(s, c.at), c.predicted, "prediction");
  }
}

TEST(PairStatistics, WhatCannotBeComputedIsLeftOut) {
  // One pair: its means only.
  PairSummary s = SummarisePairs(std::vector<Pair>{{2, 3}});
  EXPECT_EQ(s.meanX, 2);
  EXPECT_EQ(s.meanY, 3);
  EXPECT_FALSE(s.deviationX || s.covariance || s.correlation || s.slope);
  // Two pairs: the line through them exactly, without errors.
  s = SummarisePairs(std::vector<Pair>{{1, 2}, {3, 8}});
  EXPECT_EQ(*s.slope, 3);
  EXPECT_EQ(*s.intercept, -1);
  EXPECT_EQ(*s.correlation, 1);
  EXPECT_FALSE(s.residualDeviation || s.interceptError || s.slopeError);
  // Every x the same: no line, no r.
  s = SummarisePairs(std::vector<Pair>{{4, 1}, {4, 2}, {4, 3}});
  EXPECT_EQ(*s.deviationX, 0);
  EXPECT_FALSE(s.correlation || s.slope || s.intercept || s.slopeError);
  // Every y the same: a flat line, exact, and no r.
  s = SummarisePairs(std::vector<Pair>{{1, 5}, {2, 5}, {3, 5}});
  EXPECT_EQ(*s.slope, 0);
  EXPECT_EQ(*s.intercept, 5);
  EXPECT_EQ(*s.residualDeviation, 0);
  EXPECT_FALSE(s.correlation || s.determination);
  // A perfect line: r = -1, no residual.
  s = SummarisePairs(std::vector<Pair>{{0, 10}, {1, 8}, {2, 6}, {3, 4}});
  EXPECT_EQ(*s.correlation, -1);
  EXPECT_EQ(*s.slope, -2);
  EXPECT_EQ(*s.intercept, 10);
  EXPECT_EQ(*s.slopeError, 0);
}

}  // namespace
}  // namespace tarmelon::statistics
