// The run-time's pseudo-random numbers, for the tones of the copy, cipher and decoder engines:
// one generator for all of them.
#pragma once

#include <cstdint>

namespace tarmelon {

// A uniform integer from 0 to n - 1 (n > 0): the run-time's linear congruential generator,
// from a fixed seed, since the tones need only sound random. Inline, for the cipher's two
// draws per byte.
inline int RandomBelow(int n) {
  static std::uint32_t seed = 0;
  seed = seed * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace tarmelon
