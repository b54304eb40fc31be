#include "RunTimeRandom.h"

#include <cstdint>

namespace tarmelon {

int RandomBelow(int n) {
  // The run-time's linear congruential generator, from a fixed seed: the tones need only
  // sound random.
  static std::uint32_t seed = 0;
  seed = seed * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace tarmelon
