#include "ProcessorFlags.h"

namespace tarmelon {

std::uint16_t FlagsAfterClearingTopBits() {
#if defined(__x86_64__)
  std::uint64_t flags = 0;
  // The pushes must not land in the red zone below the stack pointer, which the compiler may
  // be using. Bits 12 and 13 (IOPL) cannot change in user mode and are simply kept.
  asm volatile(
      "add $-128, %%rsp\n\t"
      "pushfq\n\t"
      "pop %0\n\t"
      "andq $-61441, %0\n\t"  // ~0xF000
      "push %0\n\t"
      "popfq\n\t"
      "pushfq\n\t"
      "pop %0\n\t"
      "sub $-128, %%rsp"
      : "=r"(flags)
      :
      : "cc", "memory");
  return static_cast<std::uint16_t>(flags);
#elif defined(__i386__)
  std::uint32_t flags = 0;
  asm volatile(
      "pushfl\n\t"
      "pop %0\n\t"
      "andl $-61441, %0\n\t"
      "push %0\n\t"
      "popfl\n\t"
      "pushfl\n\t"
      "pop %0"
      : "=r"(flags)
      :
      : "cc", "memory");
  return static_cast<std::uint16_t>(flags);
#else
  return 0;
#endif
}

}  // namespace tarmelon
