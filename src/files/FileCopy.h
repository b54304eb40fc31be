// The copy engine: one file into another in blocks of 10000 bytes under the progress window,
// every failed DOS call reported and offered again.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarmelon {

inline constexpr std::size_t kCopyBlockBytes = 10000;

// Sets `copyOk` to 1, and to 0 whenever the copy did not complete. A file is never copied
// onto itself, whatever names reach it. Leaves the screen as it found it.
void RunFileCopy(std::string_view source, std::string_view destination, std::uint8_t& copyOk);

}  // namespace tarmelon
