#include "ChiSquareTests.h"

#include <cmath>

#include "Cp437.h"
#include "SamplingDistributions.h"

namespace tarmelon::statistics {
namespace {

bool Count(double v) {
  return v >= 0 && v == std::floor(v);
}

constexpr CountsFault kTooFew{"Hacen Falta Dos Pares O Más"_cp,
                              "La Prueba Compara Dos Categorías O Más."_cp};
constexpr CountsFault kNotCounts{"Las Frecuencias Deben Ser Enteras"_cp,
                                 "Cuentas De 0 En Adelante, Sin Decimales."};

// Adds (o - e)²/e of each observed count to the test.
void Add(ChiSquareTest& test, double observed, double expected) {
  test.chiSquare += (observed - expected) * (observed - expected) / expected;
  test.expected.push_back(expected);
  if (expected < 5) ++test.belowFive;
}

void Finish(ChiSquareTest& test) {
  test.logUpper = ChiSquareTails(test.chiSquare, test.freedom).upper;
}

}  // namespace

CountsFault GoodnessOfFitFault(std::span<const Pair> pairs) {
  if (pairs.size() < 2) return kTooFew;
  double observed = 0;
  for (const Pair& p : pairs) {
    if (!Count(p.x)) return kNotCounts;
    if (!(p.y > 0)) {
      return {"Lo Esperado Debe Ser Positivo",
              "Cada y (Cuenta O Proporción Esperada) Debe Pasar De 0."_cp};
    }
    observed += p.x;
  }
  if (observed == 0) return {"No Hay Observaciones", "Los x Suman 0."};
  return {};
}

ChiSquareTest GoodnessOfFit(std::span<const Pair> pairs) {
  double observed = 0, weights = 0;
  for (const Pair& p : pairs) {
    observed += p.x;
    weights += p.y;
  }
  ChiSquareTest test{0, static_cast<double>(pairs.size() - 1), 0, {}, 0};
  for (const Pair& p : pairs) Add(test, p.x, observed * (p.y / weights));
  Finish(test);
  return test;
}

CountsFault IndependenceFault(std::span<const Pair> pairs) {
  if (pairs.size() < 2) return kTooFew;
  double first = 0, second = 0;
  for (const Pair& p : pairs) {
    if (!Count(p.x) || !Count(p.y)) return kNotCounts;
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
  double first = 0, second = 0;
  for (const Pair& p : pairs) {
    first += p.x;
    second += p.y;
  }
  const double total = first + second;
  ChiSquareTest test{0, static_cast<double>(pairs.size() - 1), 0, {}, 0};
  for (const Pair& p : pairs) {
    const double column = p.x + p.y;
    Add(test, p.x, first * column / total);
    Add(test, p.y, second * column / total);
  }
  Finish(test);
  return test;
}

}  // namespace tarmelon::statistics
