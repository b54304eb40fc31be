// A pair (x, y) of the two-variable table, and how many the table holds.
#pragma once

#include <cstddef>

namespace tarmelon::statistics {

struct Pair {
  double x, y;
  bool operator==(const Pair&) const = default;
};

inline constexpr std::size_t kPairCapacity = 100;

}  // namespace tarmelon::statistics
