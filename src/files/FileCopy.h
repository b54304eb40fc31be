// The copy engine: one file into another in blocks of 10000 bytes under the progress window,
// every failed DOS call reported and offered again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarmelon {

inline constexpr std::size_t kCopyBlockBytes = 10000;

// The integer part of the share copied, 0..100; an empty file is complete at once.
int CopyPercentage(std::int64_t copied, std::int64_t size);

// Sets `copyOk` to 1, and to 0 whenever the copy did not complete. A file is never copied
// onto itself, whatever names reach it. Leaves the screen as it found it.
void RunFileCopy(std::string_view source, std::string_view destination, std::uint8_t& copyOk);

}  // namespace tarmelon
