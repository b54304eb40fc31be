#include "RunTimeRandom.h"

#include "Machine.h"

namespace tarmelon {

void Randomize() {
  // The time as DOS returns it in two registers: hours, minutes, seconds, hundredths.
  const DosTime t = TheMachine().clock.Time();
  runTimeRandomSeed =
      static_cast<std::uint32_t>(t.hour) << 24 | static_cast<std::uint32_t>(t.minute) << 16 |
      static_cast<std::uint32_t>(t.second) << 8 | static_cast<std::uint32_t>(t.hundredths);
}

}  // namespace tarmelon
