// The character-key cipher: every byte of a file combined with one key byte by exclusive or,
// into another file of the same length. Encrypting and decrypting are the same operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "CipherContext.h"

namespace tarmelon {

// counter x 100 / size, rounded to the nearest integer, a half to the even one; 0..100.
int CipherPercentage(std::int64_t counter, std::int64_t size);

// Converts `source` into `destination` under the progress window, a byte at a time; Esc
// stops it. Sets `context.continueFlag` to 1, or to 0 when a file could not be opened, the
// destination is the source itself under any name, or its drive lacks the room. The source
// is never written. A failure in the middle erases the destination and ends the program
// through `context.stop`.
void RunCharKeyCipher(CipherContext& context, CipherDirection direction, std::string_view source,
                      std::string_view destination, std::uint8_t key);

}  // namespace tarmelon
