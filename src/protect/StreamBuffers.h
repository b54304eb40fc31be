// How much of a file the engines keep in memory between system calls.
#pragma once

#include <cstddef>

namespace tarmelon {

// The cipher tests for a key after every byte. The machine takes a run of empty key tests for
// an idle wait unless it sees work between them, and what it sees is file transfers and
// changes to the screen: a buffer this small reaches the file often enough to keep the
// conversion busy, and large enough that its system calls cost next to nothing.
inline constexpr std::size_t kCipherBufferBytes = std::size_t{64} << 10;

// The decoder moves blocks of 10000 bytes with no key test between them.
inline constexpr std::size_t kDecoderBufferBytes = std::size_t{1} << 20;

}  // namespace tarmelon
