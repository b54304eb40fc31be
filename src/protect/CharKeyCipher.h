// The character-key cipher: every byte of a file combined with one key byte by exclusive or,
// into another file of the same length. Encrypting and decrypting are the same operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "CipherContext.h"

namespace tarmelon {

// The percentage of a conversion, counter x 100 / size rounded to the nearest integer (a half
// to the even one), 0..100: followed a byte at a time with integers only, so that a
// conversion pays no division per byte.
class CipherProgress {
 public:
  explicit CipherProgress(std::int64_t size) : size_(size) {}
  // The percentage once one more byte is converted.
  int Advance() {
    if (size_ <= 0) return 100;
    remainder_ += 100;
    while (remainder_ >= size_) {
      remainder_ -= size_;
      ++quotient_;
    }
    const std::int64_t twice = 2 * remainder_;
    const bool up = twice > size_ || (twice == size_ && (quotient_ & 1) != 0);
    return quotient_ + up >= 100 ? 100 : static_cast<int>(quotient_ + up);
  }

 private:
  std::int64_t size_;
  std::int64_t quotient_ = 0;   // counter x 100 div size
  std::int64_t remainder_ = 0;  // counter x 100 mod size
};

// Converts `source` into `destination` under the progress window, a byte at a time; Esc
// stops it. Sets `context.continueFlag` to 1, or to 0 when a file could not be opened, the
// destination is the source itself under any name, or its drive lacks the room. The source
// is never written. A failure in the middle erases the destination and ends the program
// through `context.stop`.
void RunCharKeyCipher(CipherContext& context, CipherDirection direction, std::string_view source,
                      std::string_view destination, std::uint8_t key);

}  // namespace tarmelon
