// The tests of the pairs table and of one proportion, and the densities, at the largest
// inputs they take: each figure computed exactly and rounded once, as the screens show it.
#include <benchmark/benchmark.h>

#include <vector>

#include "ChiSquareTests.h"
#include "Densities.h"
#include "NumberText.h"
#include "ProportionTests.h"
#include "SlopeInference.h"
#include "TwoSampleTests.h"

namespace tarmelon::statistics {
namespace {

// A hundred pairs of fifteen-digit decimals, the longest the rationals grow.
std::vector<Pair> FullPairs() {
  std::vector<Pair> pairs;
  // The divisions by 3 and 7 leave fractions that do not end in decimal, so the doubles carry
  // full-length digits: i = 1 gives x = 0.33433... and y = 919 / 7 = 131.2857... As 7919 shares no
  // factor with 1000, the hundred y values are all different.
  for (int i = 0; i < 100; ++i) pairs.push_back({i / 3.0 + 1e-3, (i * 7919) % 1000 / 7.0});
  return pairs;
}

// Read once, before main, so parsing stays out of the timings. The result is dereferenced
// unchecked, so the text has to be a valid probability, here with a decimal comma.
const DecimalProbability kLevel = *ReadProbability("0,95");

void BM_TwoSampleTestsOfFullPairs(benchmark::State& state) {
  const std::vector<Pair> pairs = FullPairs();
  for (auto _ : state) {
    const TwoSampleT welch = WelchTest(pairs, kLevel);
    // Joining the texts makes the conversion to decimal part of the timed work, and the joined
    // string keeps the compiler from dropping it.
    benchmark::DoNotOptimize(NumberText(welch.t) + NumberText(welch.freedom) +
                             NumberText(welch.interval.low) + NumberText(welch.interval.high));
    const TwoSampleT pooled = PooledTest(pairs, kLevel);
    benchmark::DoNotOptimize(NumberText(pooled.interval.low) + NumberText(pooled.interval.high));
    benchmark::DoNotOptimize(NumberText(VarianceRatioTest(pairs).f));
  }
}
BENCHMARK(BM_TwoSampleTestsOfFullPairs)->Unit(benchmark::kMillisecond);

void BM_PairedTestOfFullPairs(benchmark::State& state) {
  const std::vector<Pair> pairs = FullPairs();
  for (auto _ : state) {
    const TwoSampleT t = PairedTest(pairs, kLevel);
    // The deviation comes from a call of its own on the pairs, so each iteration pays for it on
    // top of the test.
    benchmark::DoNotOptimize(NumberText(t.t) + NumberText(DifferencesDeviation(pairs)) +
                             NumberText(t.interval.low) + NumberText(t.interval.high));
  }
}
BENCHMARK(BM_PairedTestOfFullPairs)->Unit(benchmark::kMillisecond);

// The slope's page, and one prediction with its two intervals.
void BM_SlopeOfFullPairs(benchmark::State& state) {
  const std::vector<Pair> pairs = FullPairs();
  for (auto _ : state) {
    const SlopeTest t = TestSlope(pairs, kLevel);
    benchmark::DoNotOptimize(NumberText(t.t) + NumberText(t.intercept.low) +
                             NumberText(t.intercept.high) + NumberText(t.slope.low) +
                             NumberText(t.slope.high));
    // The x values run only from 0.001 to 33.001, so this predicts far outside them, from a point
    // with many digits.
    const ResponseIntervals at = ResponseAt(pairs, 12345.678901234, kLevel);
    benchmark::DoNotOptimize(NumberText(at.mean.low) + NumberText(at.observation.high));
  }
}
BENCHMARK(BM_SlopeOfFullPairs)->Unit(benchmark::kMillisecond);

// A hundred columns of counts up to a billion.
void BM_IndependenceOfFullPairs(benchmark::State& state) {
  std::vector<Pair> pairs;
  // The first count falls from 1000000000 to 999216019 and the second rises from 1 to 10368172:
  // whole, positive and held exactly by a double.
  for (int i = 0; i < 100; ++i) pairs.push_back({1e9 - i * 7919.0, 1 + i * 104729.0});
  for (auto _ : state) {
    const ChiSquareTest t = Independence(pairs);
    std::string shown = NumberText(t.chiSquare);
    for (const Rational& e : t.expected) shown += NumberText(Exact(e));
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_IndependenceOfFullPairs)->Unit(benchmark::kMillisecond);

void BM_ProportionOfABillion(benchmark::State& state) {
  // The observed share, 0.123456789, differs from this by only about 1.2E-11, so z is tiny but not
  // zero.
  const Rational p0 = DecimalRational("0,123456789012345");
  for (auto _ : state) {
    benchmark::DoNotOptimize(NumberText(ProportionZTest(123456789, 1000000000, p0).z));
    const Interval w = WilsonInterval(123456789, 1000000000, kLevel);
    benchmark::DoNotOptimize(NumberText(w.low) + NumberText(w.high));
  }
}
BENCHMARK(BM_ProportionOfABillion)->Unit(benchmark::kMillisecond);

void BM_DensitiesAtTheLargestFreedom(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(StudentDensity(0.5, 1e7));
    // A chi-square's mean equals its degrees of freedom, so this point lies where the density is
    // concentrated, not out in a vanishing tail.
    benchmark::DoNotOptimize(ChiSquareDensity(1e7, 1e7));
    benchmark::DoNotOptimize(FisherDensity(1.001, 1e7, 1e7));
  }
}
BENCHMARK(BM_DensitiesAtTheLargestFreedom)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarmelon::statistics
