// The chi-square tests against exact Fractions for the statistic and the expected counts
// (exact here too),
// and mpmath's gammainc(k/2, chi²/2, inf, regularized=True) for the p-value.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ChiSquareTests.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

// Runs the two chi-square tests on lists of pairs and checks the statistic, degrees of freedom,
// expected counts and upper tail. For goodness of fit a pair is an observed count and its weight;
// for independence it is one column of a table with two rows. Each test has a fault check that is
// asked first and gives a heading for input that cannot be tested.
TEST(ChiSquareTestsTest, GoodnessOfFitFromCountsOrProportions) {
  struct Case {
    std::vector<Pair> pairs;
    double chiSquare, p;
    std::vector<double> expected;
    int belowFive;
  };
  // Each expected count is the weight times the observed total over the sum of the weights. For
  // the die that is 1 · 60 / 6 = 10, and the squared deviations 4 + 4 + 1 + 1 + 16 + 16 over 10
  // give 4.2.
  for (const Case& c : std::vector<Case>{
           // A die thrown 60 times, every face alike: weights 1 scale to 10 each.
           {{{8, 1}, {12, 1}, {9, 1}, {11, 1}, {6, 1}, {14, 1}},
            4.2,
            0.52099495343140498792,
            {10, 10, 10, 10, 10, 10},
            0},
           // Proportions 0,5 0,3 0,2 of 100.
           {{{45, 0.5}, {35, 0.3}, {20, 0.2}}, 4.0 / 3, 0.51341711903259202687, {50, 30, 20}, 0},
           // Expected counts that add up to the observed total stay as they are.
           {{{45, 50}, {35, 30}, {20, 20}}, 4.0 / 3, 0.51341711903259202687, {50, 30, 20}, 0},
           {{{3, 1}, {1, 1}}, 1, 0.31731050786291410283, {2, 2}, 2},
       }) {
    ASSERT_TRUE(GoodnessOfFitFault(c.pairs).heading.empty());
    const ChiSquareTest t = GoodnessOfFit(c.pairs);
    // Compared as printed, because 4/3 has no exact double.
    EXPECT_EQ(NumberText(t.chiSquare), NumberText(c.chiSquare));
    EXPECT_EQ(t.freedom, c.pairs.size() - 1);
    // The tail is held as a logarithm; the tolerance scales with p to stay relative.
    EXPECT_NEAR(std::exp(t.logUpper), c.p, c.p * 1e-13);
    ASSERT_EQ(t.expected.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(t.expected[i], ValueRational(c.expected[i]));
    }
    EXPECT_EQ(t.belowFive, c.belowFive);
  }
}

TEST(ChiSquareTestsTest, IndependenceOfTwoRows) {
  // Rows 20 30 50 and 30 20 10: E = 125/4 75/4 125/4 75/4 75/2 45/2, chi² = 992/45.
  const std::vector<Pair> table = {{20, 30}, {30, 20}, {50, 10}};
  ASSERT_TRUE(IndependenceFault(table).heading.empty());
  const ChiSquareTest t = Independence(table);
  EXPECT_EQ(t.chiSquare.RationalPart(), Rational(992, 45));
  EXPECT_EQ(t.freedom, 2);
  // With 2 degrees of freedom the upper tail is simply exp(-chi²/2), here exp(-496/45).
  EXPECT_NEAR(std::exp(t.logUpper), 0.000016334645382254382903, 1.7e-18);
  EXPECT_EQ(t.expected, (std::vector<Rational>{Rational(125, 4), Rational(75, 4), Rational(125, 4),
                                               Rational(75, 4), Rational(75, 2), Rational(45, 2)}));
  EXPECT_EQ(t.belowFive, 0);
  // 3 1 / 1 3: every expected count is 2, chi² = 2 with 1 gl.
  const ChiSquareTest small = Independence(std::vector<Pair>{{3, 1}, {1, 3}});
  EXPECT_EQ(small.chiSquare.RationalPart(), 2);
  EXPECT_NEAR(std::exp(small.logUpper), 0.15729920705028513066, 1.6e-14);
  // The tally goes by expected counts, and all four cells expect 2.
  EXPECT_EQ(small.belowFive, 4);
}

TEST(ChiSquareTestsTest, TablesThatCannotBeTested) {
  struct Case {
    std::vector<Pair> pairs;
    const char *fit, *independence;
  };
  // Both checks see the same pairs but read the second number differently. A fraction there is a
  // valid weight, as 0.5 above, but not a valid count, and a zero there is a valid count but not a
  // valid weight.
  for (const Case& c : std::vector<Case>{
           {{{5, 5}}, "Hacen Falta Dos Pares O M\xA0s", "Hacen Falta Dos Pares O M\xA0s"},
           {{{2.5, 1}, {3, 1}},
            "Las Frecuencias Deben Ser Enteras",
            "Las Frecuencias Deben Ser Enteras"},
           {{{-1, 1}, {3, 1}},
            "Las Frecuencias Deben Ser Enteras",
            "Las Frecuencias Deben Ser Enteras"},
           {{{2, 0}, {3, 1}}, "Lo Esperado Debe Ser Positivo", ""},
           {{{0, 1}, {0, 2}}, "No Hay Observaciones", "Hay Una Fila De Ceros"},
           {{{0, 1}, {0, 1}}, "No Hay Observaciones", "Hay Una Fila De Ceros"},
           {{{0, 0}, {3, 1}}, "Lo Esperado Debe Ser Positivo", "Hay Una Columna De Ceros"},
           {{{2, 1.5}, {3, 1}}, "", "Las Frecuencias Deben Ser Enteras"},
       }) {
    EXPECT_EQ(GoodnessOfFitFault(c.pairs).heading, c.fit);
    EXPECT_EQ(IndependenceFault(c.pairs).heading, c.independence);
  }
}

}  // namespace
}  // namespace tarmelon::statistics
