#include "TwoSampleTests.h"

#include <cmath>

#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

TwoSampleT StudentOf(double difference, double error, double freedom,
                     const DecimalProbability& level) {
  const double t = difference / error;
  const double critical = StudentQuantile(UpperOfLevel(level), freedom);
  const double margin = critical * error;
  return {difference,
          error,
          t,
          freedom,
          PValuesFrom(StudentTails(t, freedom)),
          {critical, difference - margin, difference + margin}};
}

double Squared(double v) {
  return v * v;
}

}  // namespace

TwoSampleT WelchTest(const Sample& x, const Sample& y, const DecimalProbability& level) {
  const double vx = Squared(x.deviation) / x.count, vy = Squared(y.deviation) / y.count;
  const double freedom =
      Squared(vx + vy) / (Squared(vx) / (x.count - 1) + Squared(vy) / (y.count - 1));
  return StudentOf(x.mean - y.mean, std::sqrt(vx + vy), freedom, level);
}

TwoSampleT PooledTest(const Sample& x, const Sample& y, const DecimalProbability& level) {
  const double freedom = x.count + y.count - 2;
  const double pooled =
      ((x.count - 1) * Squared(x.deviation) + (y.count - 1) * Squared(y.deviation)) / freedom;
  const double error = std::sqrt(pooled * (1.0 / x.count + 1.0 / y.count));
  return StudentOf(x.mean - y.mean, error, freedom, level);
}

VarianceRatio VarianceRatioTest(const Sample& x, const Sample& y) {
  const double f = Squared(x.deviation / y.deviation);
  const double freedom1 = x.count - 1, freedom2 = y.count - 1;
  return {f, freedom1, freedom2, PValuesFrom(FisherTails(f, freedom1, freedom2))};
}

std::vector<double> PairDifferences(std::span<const Pair> pairs) {
  std::vector<double> differences;
  differences.reserve(pairs.size());
  for (const Pair& p : pairs) differences.push_back(p.x - p.y);
  return differences;
}

}  // namespace tarmelon::statistics
