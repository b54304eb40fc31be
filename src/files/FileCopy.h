// The copy engine: one file into another in blocks of 10000 bytes under the progress window,
// every failed DOS call reported and offered again. With the delay scale 0 the blocks are
// large steps that the host copies without the program's buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarmelon {

// Without delays there is no pacing to show: each step moves this much inside the kernel.
inline constexpr std::size_t kUnpacedStepBytes = 16 << 20;

// The integer part of the share copied, 0..100; an empty file is complete at once.
int CopyPercentage(std::int64_t copied, std::int64_t size);

// Sets `copyOk` to 1, and to 0 whenever the copy did not complete. A file is never copied
// onto itself, whatever names reach it. Leaves the screen as it found it.
void RunFileCopy(std::string_view source, std::string_view destination, std::uint8_t& copyOk);

}  // namespace tarmelon
