// The two-variable table's figures against exact references, from the decimals the data
// were typed as.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "PairStatistics.h"
#include "StrdData.h"

namespace tarmelon::statistics {
namespace {

// Produced by pair_references.py beside this file (fractions, and mpmath at 50 digits for
// the roots): means, sample deviations and covariance over n - 1, r = Sxy/sqrt(Sxx Syy),
// b = Sxy/Sxx, a = ȳ - b x̄, s_e = sqrt(SSE/(n-2)), SE(a) = s_e sqrt(1/n + x̄²/Sxx),
// SE(b) = s_e/sqrt(Sxx), and the prediction a + b x, each value taken as the shortest decimal
// of its double (repr), as typed.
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
       7.5009090909090909,
       3.3166247903553998,
       2.031568135925815,
       5.501,
       0.81642051634483984,
       0.6665424595087749,
       3.0000909090909091,
       0.50009090909090909,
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
       300000008.775,
       1.8708286933869707,
       4.6829210969223045,
       8.755,
       0.99932163045885155,
       0.99864372110293746,
       49857142.877142857,
       2.5014285714285714,
       0.19281745623405426,
       4609218.9627231383,
       0.046092188014004796,
       300000008.775},
      // The covariance, 3E-400, is below the smallest double: compared as text below.
      {"tiny",
       {1e-200, 2e-200, 3e-200, 4e-200},
       {6e-200, 3e-200, 12e-200, 9e-200},
       5e-200,
       2.5e-200,
       7.5e-200,
       1.2909944487358056e-200,
       3.8729833462074169e-200,
       NAN,
       0.6,
       0.36,
       3.0e-200,
       1.8,
       3.7947331922020552e-200,
       4.6475800154489003e-200,
       1.6970562748477141,
       1.2e-199},
      {"huge",
       {1e99, 2e99, 3e99, 5e99},
       {-5e99, -1e99, -9e99, -3e99},
       0,
       2.75e+99,
       -4.5e+99,
       1.7078251276599331e+99,
       3.4156502553198661e+99,
       1.6666666666666667e+197,
       0.028571428571428571,
       0.0008163265306122449,
       -4.6571428571428571e+99,
       0.057142857142857143,
       4.1815923146230176e+99,
       4.4140776650001369e+99,
       1.4136362144974836,
       -4.6571428571428571e+99},
  };
  return cases;
}

std::vector<Pair> PairsOf(const Case& c) {
  std::vector<Pair> pairs;
  for (std::size_t i = 0; i < c.x.size(); ++i) pairs.push_back({c.x[i], c.y[i]});
  return pairs;
}

// The figures are the exact values rounded to the nearest double; the references have 17 digits.
constexpr double kTolerance = 0x1p-52;

void ExpectNear(const std::optional<Exact>& got, double want, const char* what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_LE(std::fabs(got->Nearest() - want), kTolerance * std::fabs(want))
      << what << ": " << got->Nearest();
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

// Norris, the StRD simple linear regression set, to every digit shown: its certified values
// are a, b, r², se and the errors of a and b; the others are exact figures, as printed by the
// NORRIS line of strd_references.py.
TEST(PairStatistics, NorrisToEveryDigit) {
  const PairSummary s = SummarisePairs(kNorris);
  const std::vector<std::string> shown = {
      NumberText(s.meanX),          NumberText(s.meanY),
      NumberText(*s.deviationX),    NumberText(*s.deviationY),
      NumberText(*s.covariance),    NumberText(*s.correlation),
      NumberText(*s.determination), NumberText(*s.intercept),
      NumberText(*s.slope),         NumberText(*s.residualDeviation),
      NumberText(*s.slopeError),    NumberText(*s.interceptError),
      NumberText(PredictY(s, 500))};
  const std::vector<std::string> want = {
      "419,177777777778", "419,802777777778",  "347,973439964367",     "348,711126854397",
      "121341,830920635", "0,999996872936967", "0,999993745883712",    "-0,262323073774029",
      "1,00211681802045", "0,884796396144373", "0,000429796848199937", "0,232818234301152",
      "500,796085936453"};
  EXPECT_EQ(shown, want);
  // A covariance below the smallest double is shown all the same.
  const std::vector<Pair> tiny = {
      {1e-200, 6e-200}, {2e-200, 3e-200}, {3e-200, 12e-200}, {4e-200, 9e-200}};
  EXPECT_EQ(NumberText(*SummarisePairs(tiny).covariance), "3E-400");
}

}  // namespace
}  // namespace tarmelon::statistics
