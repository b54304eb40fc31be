// How much of a file the engines keep in memory between system calls.
#pragma once

#include <cstddef>

namespace tarmelon {

// The cipher reads, combines and writes a block at a time, and tests for a key at least once
// a block: a block small enough to take well under a millisecond at memory speed, and large
// enough that its system calls cost next to nothing.
inline constexpr std::size_t kCipherBufferBytes = std::size_t{64} << 10;

// The decoder moves runs of whole 10000-byte blocks, up to this much, with one read and one
// write each when there are no pauses.
inline constexpr std::size_t kDecoderBufferBytes = std::size_t{1} << 20;

}  // namespace tarmelon
