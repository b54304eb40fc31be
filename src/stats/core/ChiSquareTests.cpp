/*
 * Checks a table of pairs and computes the chi-square statistic and its p-value for goodness of
 * fit or independence. The fault function of each test must run first and return an empty heading,
 * because the test itself checks nothing and divides by the expected counts. Both tests feed their
 * cells to one accumulator, which keeps the statistic rational until the tail probability is
 * taken.
 */
#include "ChiSquareTests.h"

#include <cmath>
#include <utility>

#include "Cp437.h"
#include "ExactData.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

// NaN fails the first comparison, so it is no count.
bool Count(double v) {
  return v >= 0 && v == std::floor(v);
}

constexpr CountsFault kTooFew{"Hacen Falta Dos Pares O Más"_cp,
                              "La Prueba Compara Dos Categorías O Más."_cp};
constexpr CountsFault kNotCounts{"Las Frecuencias Deben Ser Enteras"_cp,
                                 "Cuentas De 0 En Adelante, Sin Decimales."};

// Sums (o - e)²/e over the observed counts as they are added, then makes the test of them.
class Sum {
 public:
  // `categories` is the number of pairs in both tests: a 2 × k table has (2 - 1)(k - 1) = k - 1
  // degrees of freedom, although 2k cells are added.
  explicit Sum(std::size_t categories) : freedom_(static_cast<double>(categories - 1)) {}
  void Add(double observed, const Rational& expected) {
    const Rational away = ValueRational(observed) - expected;
    sum_ += away * away / expected;
    expected_.push_back(expected);
    if (expected < 5) ++belowFive_;
  }
  ChiSquareTest Test() const {
    const Exact chiSquare(sum_);
    return {chiSquare, freedom_, ChiSquareTails(chiSquare, freedom_).upper, expected_, belowFive_};
  }

 private:
  double freedom_;
  Rational sum_;
  std::vector<Rational> expected_;
  int belowFive_ = 0;
};

// The sums of the x and of the y.
std::pair<Rational, Rational> ColumnSums(std::span<const Pair> pairs) {
  std::pair<Rational, Rational> sums;
  for (const Pair& p : pairs) {
    sums.first += ValueRational(p.x);
    sums.second += ValueRational(p.y);
  }
  return sums;
}

}  // namespace

CountsFault GoodnessOfFitFault(std::span<const Pair> pairs) {
  if (pairs.size() < 2) return kTooFew;
  double observed = 0;
  for (const Pair& p : pairs) {
    if (!Count(p.x)) return kNotCounts;
    // Written as a negation so that NaN is refused too.
    if (!(p.y > 0)) {
      return {"Lo Esperado Debe Ser Positivo",
              "Cada y (Cuenta O Proporción Esperada) Debe Pasar De 0."_cp};
    }
    observed += p.x;
  }
  // A total of 0 would make each expected count 0, and Add divides by it.
  if (observed == 0) return {"No Hay Observaciones", "Los x Suman 0."};
  return {};
}

ChiSquareTest GoodnessOfFit(std::span<const Pair> pairs) {
  const auto [observed, weights] = ColumnSums(pairs);
  Sum sum(pairs.size());
  // Scales the weights to the observed total: x of 10, 20, 30 with equal y expects 20 each, so
  // chi-square is 5 + 0 + 5 = 10.
  for (const Pair& p : pairs) sum.Add(p.x, observed * ValueRational(p.y) / weights);
  return sum.Test();
}

CountsFault IndependenceFault(std::span<const Pair> pairs) {
  if (pairs.size() < 2) return kTooFew;
  double first = 0, second = 0;
  for (const Pair& p : pairs) {
    if (!Count(p.x) || !Count(p.y)) return kNotCounts;
    // An empty column or row would have expected counts of 0, which Add cannot divide by.
    if (p.x + p.y == 0) {
      return {"Hay Una Columna De Ceros", "Cada Par (Columna) Debe Tener Alguna Cuenta."};
    }
    first += p.x;
    second += p.y;
  }
  if (first == 0 || second == 0) {
    return {"Hay Una Fila De Ceros", "Los x Y Los y Deben Tener Alguna Cuenta Cada Uno."};
  }
  return {};
}

ChiSquareTest Independence(std::span<const Pair> pairs) {
  const auto [first, second] = ColumnSums(pairs);
  const Rational total = first + second;
  Sum sum(pairs.size());
  // For the pairs (10, 20) and (30, 40) the rows sum to 40 and 60; the first column, 30 of 100,
  // expects 12 and 18.
  for (const Pair& p : pairs) {
    const Rational column = ValueRational(p.x) + ValueRational(p.y);
    sum.Add(p.x, first * column / total);
    sum.Add(p.y, second * column / total);
  }
  return sum.Test();
}

}  // namespace tarmelon::statistics
