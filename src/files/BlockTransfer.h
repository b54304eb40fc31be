// What the copy engine and the protected file decoder share to move a file block by block
// under the progress window: the block, whether there is a pace to show, and a write that
// stores a whole block or says why not.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarmelon {

// The block of a paced transfer.
inline constexpr std::size_t kCopyBlockBytes = 10000;

// False when the delays are off (scale 0): a transfer then has no pace to show and moves its
// data in as few calls as it can.
bool PacedTransfer();

// Writes all `count` bytes, with the retry question after a failure; a write that stores
// less than it was given is a failure, and trying again writes only what is still missing,
// so no byte is stored twice. False when given up.
bool WriteAllWithRetry(int handle, const std::uint8_t* data, std::size_t count);

}  // namespace tarmelon
