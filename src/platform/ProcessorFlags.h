// The processor's flags register, as the 8086-or-later test reads it.
#pragma once

#include <cstdint>

namespace tarmelon {

// Writes the flags register back with bits 12 to 15 cleared and returns its low word as it
// then reads. An 8086 keeps those four bits set; a 286 and every later processor does not.
// Elsewhere than on x86 there are no such flags, and the answer is that of a later one.
std::uint16_t FlagsAfterClearingTopBits();

}  // namespace tarmelon
