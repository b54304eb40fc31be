// The run-time's pseudo-random numbers: one generator for the engines' tones, the drive
// probes and the screen saver.
#pragma once

#include <cstdint>

namespace tarmelon {

inline std::uint32_t runTimeRandomSeed = 0;

// Seeds the generator from the DOS time of day; unseeded it starts from 0, which serves
// tones that need only sound random.
void Randomize();

// A uniform integer from 0 to n - 1, 0 when n is not positive: the run-time's linear
// congruential generator. Inline, for the cipher's two draws per byte.
inline int RandomBelow(int n) {
  if (n <= 0) return 0;
  runTimeRandomSeed = runTimeRandomSeed * 134775813u + 1u;
  return static_cast<int>(
      (static_cast<std::uint64_t>(runTimeRandomSeed) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace tarmelon
