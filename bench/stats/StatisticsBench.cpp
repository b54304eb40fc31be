// What the user waits for after Enter in the statistics entries, at the largest inputs the
// fields take.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "Charts.h"
#include "Counting.h"
#include "Distributions.h"
#include "NumberInput.h"
#include "NumberText.h"
#include "SamplingDistributions.h"
#include "ScatterPlot.h"
#include "TableStatistics.h"

namespace tarmelon::statistics {
namespace {

void BM_Factorial10000(benchmark::State& state) {
  // Decimal() is called inside the loop, so the time covers turning the result into digits as well
  // as computing it.
  for (auto _ : state) benchmark::DoNotOptimize(Factorial(kCountingLimit).Decimal());
}
BENCHMARK(BM_Factorial10000)->Unit(benchmark::kMillisecond);

void BM_LargestPower(benchmark::State& state) {
  for (auto _ : state) {
    // The base stays one below its limit, while the exponent takes kCountingLimit in full.
    benchmark::DoNotOptimize(Power(kPowerBaseLimit - 1, kCountingLimit).Decimal());
  }
}
BENCHMARK(BM_LargestPower)->Unit(benchmark::kMillisecond);

// C(10000, 5000): the longest of the combinations, one limb-sized step per chosen element.
void BM_HalfCombinations(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(Combinations(kCountingLimit, kCountingLimit / 2).Decimal());
  }
}
BENCHMARK(BM_HalfCombinations)->Unit(benchmark::kMillisecond);

void BM_SumOfCombinations(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SumOfCombinations(kCountingLimit, 5000));
}
BENCHMARK(BM_SumOfCombinations)->Unit(benchmark::kMillisecond);

void BM_BinomialAtItsMean(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Binomial(1000000000, 0.5, 0.5, 500000000));
}
BENCHMARK(BM_BinomialAtItsMean)->Unit(benchmark::kMillisecond);

void BM_PoissonAtItsMean(benchmark::State& state) {
  // A Poisson distribution's mean is its rate, so the count equals the first argument.
  for (auto _ : state) benchmark::DoNotOptimize(Poisson(1e9, 1000000000));
}
BENCHMARK(BM_PoissonAtItsMean)->Unit(benchmark::kMillisecond);

void BM_HypergeometricAtItsMean(benchmark::State& state) {
  for (auto _ : state) {
    // The mean is 500,000,000 * 500,000,000 / 1,000,000,000 = 250,000,000, the last argument.
    benchmark::DoNotOptimize(Hypergeometric(1000000000, 500000000, 500000000, 250000000));
  }
}
BENCHMARK(BM_HypergeometricAtItsMean)->Unit(benchmark::kMillisecond);

void BM_NormalQuantile(benchmark::State& state) {
  const DecimalProbability p = *ReadProbability("1E-300");
  for (auto _ : state) benchmark::DoNotOptimize(NormalQuantile(p));
}
BENCHMARK(BM_NormalQuantile);

// Both tails outside a range across the mean.
void BM_BinomialBetweenAcrossItsMean(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(BinomialBetween(1000000000, 0.5, 0.5, 499990000, 500010000));
  }
}
BENCHMARK(BM_BinomialBetweenAcrossItsMean)->Unit(benchmark::kMillisecond);

// The binomial-with-Poisson page with b, at n = 10^9 across its mean: both columns' three
// tails and their P(a <= X <= b), the most sums one Enter asks for.
void BM_PoissonApproximationPage(benchmark::State& state) {
  const std::int64_t n = 1000000000, low = 499990000, high = 500010000;
  const DoubleDouble p = 0.5, lambda = 5e8;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Poisson(lambda, low));
    benchmark::DoNotOptimize(Binomial(n, p, p, low));
    benchmark::DoNotOptimize(PoissonBetween(lambda, low, high));
    benchmark::DoNotOptimize(BinomialBetween(n, p, p, low, high));
  }
}
BENCHMARK(BM_PoissonApproximationPage)->Unit(benchmark::kMillisecond);

// The inverses at the most degrees of freedom, where the continued fractions are longest.
void BM_FisherQuantileAtTheLimit(benchmark::State& state) {
  const DecimalProbability p = *ReadProbability("0,5000001");
  for (auto _ : state) {
    benchmark::DoNotOptimize(FisherQuantile(p, kFreedomLimit, kFreedomLimit));
  }
}
BENCHMARK(BM_FisherQuantileAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_StudentQuantileAtTheLimit(benchmark::State& state) {
  const DecimalProbability p = *ReadProbability("1E-300");
  for (auto _ : state) benchmark::DoNotOptimize(StudentQuantile(p, kFreedomLimit));
}
BENCHMARK(BM_StudentQuantileAtTheLimit)->Unit(benchmark::kMillisecond);

void BM_ChiSquareQuantileAtTheLimit(benchmark::State& state) {
  const DecimalProbability p = *ReadProbability("0,5");
  for (auto _ : state) benchmark::DoNotOptimize(ChiSquareQuantile(p, kFreedomLimit));
}
BENCHMARK(BM_ChiSquareQuantileAtTheLimit)->Unit(benchmark::kMillisecond);

std::vector<double> FullTable() {
  std::vector<double> values;
  for (int i = 0; i < 200; ++i) values.push_back((i * 7919) % 1000 / 10.0);
  return values;
}

void BM_FullTable(benchmark::State& state) {
  const std::vector<double> values = FullTable();
  for (auto _ : state) benchmark::DoNotOptimize(Summarise(values));
}
BENCHMARK(BM_FullTable);

// The heaviest page of the results: the classes of a full table with the most classes, their
// labels tried digit by digit, and a percentile.
void BM_FullTableClassesAndPercentile(benchmark::State& state) {
  const TableSummary summary = Summarise(FullTable());
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeHistogram(summary.sorted, 13));
    benchmark::DoNotOptimize(Percentile(summary.sorted, 12.5));
  }
}
BENCHMARK(BM_FullTableClassesAndPercentile);
// Every figure of the first two pages, exact and rounded once, for the hardest tables the
// fields take: 200 values of 17 digits, and 200 of sizes from 1E-300 to 1E100, whose exact
// sums have the longest denominators.
std::vector<double> LongDigits() {
  std::vector<double> values;
  for (int i = 0; i < 200; ++i) values.push_back(299.79 + std::sqrt(static_cast<double>(i + 2)));
  return values;
}

std::vector<double> AllSizes() {
  std::vector<double> values;
  for (int i = 0; i < 200; ++i) values.push_back(std::pow(10.0, 100 - 2 * i) * std::sqrt(i + 2.0));
  return values;
}

std::size_t ShowTableFigures(const std::vector<double>& values) {
  const TableSummary s = Summarise(values);
  std::size_t shown = 0;
  for (const Exact& figure :
       {s.sum, s.range, s.mean, s.median, s.populationVariance, s.populationDeviation,
        *s.sampleVariance, *s.sampleDeviation, s.firstQuartile, s.thirdQuartile,
        s.interquartileRange, *s.standardError, *s.skewness, *s.kurtosis}) {
    shown += NumberText(figure).size();
  }
  if (s.variation) shown += NumberText(*s.variation).size();
  if (s.harmonicMean) shown += NumberText(*s.harmonicMean).size();
  if (s.geometricMean) shown += NumberText(*s.geometricMean).size();
  return shown + NumberText(Percentile(s.sorted, 12.5)).size();
}

void BM_FullTableExactFiguresLongDigits(benchmark::State& state) {
  const std::vector<double> values = LongDigits();
  for (auto _ : state) benchmark::DoNotOptimize(ShowTableFigures(values));
}
BENCHMARK(BM_FullTableExactFiguresLongDigits)->Unit(benchmark::kMillisecond);

void BM_FullTableExactFiguresAllSizes(benchmark::State& state) {
  const std::vector<double> values = AllSizes();
  for (auto _ : state) benchmark::DoNotOptimize(ShowTableFigures(values));
}
BENCHMARK(BM_FullTableExactFiguresAllSizes)->Unit(benchmark::kMillisecond);

void BM_FullPairsExactFigures(benchmark::State& state) {
  std::vector<Pair> pairs;
  const std::vector<double> x = LongDigits(), y = AllSizes();
  for (std::size_t i = 0; i < 100; ++i) pairs.push_back({x[i], y[2 * i]});
  for (auto _ : state) {
    const PairSummary s = SummarisePairs(pairs);
    std::size_t shown = 0;
    for (const Exact& figure : {s.meanX, s.meanY, *s.deviationX, *s.deviationY, *s.covariance,
                                *s.correlation, *s.determination, *s.intercept, *s.slope,
                                *s.residualDeviation, *s.interceptError, *s.slopeError}) {
      shown += NumberText(figure).size();
    }
    benchmark::DoNotOptimize(shown);
  }
}
BENCHMARK(BM_FullPairsExactFigures)->Unit(benchmark::kMillisecond);

// The pairs' first page and their scatter plot, from a full table of pairs.
void BM_FullPairsTable(benchmark::State& state) {
  std::vector<Pair> pairs;
  for (int i = 0; i < 100; ++i) pairs.push_back({i / 3.0, (i * 7919) % 1000 / 10.0});
  for (auto _ : state) {
    const PairSummary summary = SummarisePairs(pairs);
    benchmark::DoNotOptimize(MakeScatterPlot(pairs, summary, 64, 15));
  }
}
BENCHMARK(BM_FullPairsTable);

}  // namespace
}  // namespace tarmelon::statistics

BENCHMARK_MAIN();
