// The two-variable table of the module: up to 100 pairs (x, y), kept in the module itself,
// since the shell's data area holds the first table in a layout of its own.
#pragma once

#include <span>
#include <vector>

#include "Pairs.h"

namespace tarmelon::statistics {

std::vector<Pair> PairValues();
// At most kPairCapacity pairs.
void StorePairs(std::span<const Pair> pairs);

}  // namespace tarmelon::statistics
