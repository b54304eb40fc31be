#include "RunTimeRandom.h"

#include <cstdint>

#include "Machine.h"

namespace tarmelon {
namespace {

std::uint32_t seed = 0;

}  // namespace

void Randomize() {
  // The time as DOS returns it in two registers: hours, minutes, seconds, hundredths.
  const DosTime t = TheMachine().clock.Time();
  seed = static_cast<std::uint32_t>(t.hour) << 24 | static_cast<std::uint32_t>(t.minute) << 16 |
         static_cast<std::uint32_t>(t.second) << 8 | static_cast<std::uint32_t>(t.hundredths);
}

int Random(int n) {
  if (n <= 0) return 0;
  seed = seed * 134775813u + 1u;
  return static_cast<int>((static_cast<std::uint64_t>(seed) * static_cast<std::uint32_t>(n)) >> 32);
}

}  // namespace tarmelon
