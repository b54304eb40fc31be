// How much of a file the engines keep in memory between system calls.
#pragma once

#include <cstddef>

namespace tarmelon {

inline constexpr std::size_t kStreamBufferBytes = std::size_t{1} << 20;

}  // namespace tarmelon
