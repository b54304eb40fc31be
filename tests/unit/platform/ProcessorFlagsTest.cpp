/*
 * Checks that the processor's flags are really read on x86, with bits 14 and 15 cleared, and that
 * other processors give 0.
 */
#include <gtest/gtest.h>

#include "ProcessorFlags.h"

namespace tarmelon {
namespace {

TEST(ProcessorFlags, TheFlagsAreReallyReadAndTheirTopBitsCleared) {
#if defined(__x86_64__) || defined(__i386__)
  const std::uint16_t flags = FlagsAfterClearingTopBits();
  EXPECT_EQ(flags & 0x0002, 0x0002) << std::hex << flags << ": bit 1 of the flags is always set";
  EXPECT_EQ(flags & 0xC000, 0) << std::hex << flags << ": bits 14 and 15 cleared";
#else
  EXPECT_EQ(FlagsAfterClearingTopBits(), 0);
#endif
}

}  // namespace
}  // namespace tarmelon
