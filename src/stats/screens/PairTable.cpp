/*
 * Keeps the one table of pairs for as long as the program runs: PairValues hands out a copy, and
 * StorePairs replaces the contents, dropping pairs past kPairCapacity.
 */
#include "PairTable.h"

#include <algorithm>

namespace tarmelon::statistics {
namespace {

std::vector<Pair>& Pairs() {
  static std::vector<Pair> pairs;
  return pairs;
}

}  // namespace

std::vector<Pair> PairValues() {
  return Pairs();
}

void StorePairs(std::span<const Pair> pairs) {
  Pairs().assign(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(
                                                    std::min(pairs.size(), kPairCapacity)));
}

}  // namespace tarmelon::statistics
