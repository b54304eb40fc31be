// The character-key cipher: every byte of a file combined with one key byte by exclusive or,
// into another file of the same length. Encrypting and decrypting are the same operation.
#pragma once

#include <cstdint>
#include <string_view>

#include "CipherContext.h"

namespace tarmelon {

// The percentage of a conversion, counter x 100 / size rounded to the nearest integer (a half
// to the even one), 0..100, and how far the conversion can go before it changes: so that it
// is drawn at each of its values without a division per byte.
class CipherProgress {
 public:
  explicit CipherProgress(std::int64_t size) : size_(size) {}
  // The percentage once `bytes` more are converted.
  int Advance(std::int64_t bytes = 1) {
    counter_ += bytes;
    return Percent();
  }
  int Percent() const {
    if (size_ <= 0 || counter_ >= size_) return 100;
    const std::int64_t quotient = counter_ * 100 / size_, twice = counter_ * 200 % (2 * size_);
    const bool up = twice > size_ || (twice == size_ && (quotient & 1) != 0);
    return static_cast<int>(quotient + up);
  }
  // How many more bytes make the percentage change; at 100, more than any file holds.
  std::int64_t ToNextChange() const {
    const int percent = Percent();
    if (percent >= 100) return INT64_MAX;
    // It changes once counter x 200 passes (2 x percent + 1) x size, or reaches it when the
    // half goes up to an even percentage.
    const std::int64_t half = (2 * percent + 1) * size_;
    const bool evenAbove = (percent + 1) % 2 == 0;
    const std::int64_t next = half % 200 == 0 && evenAbove ? half / 200 : half / 200 + 1;
    return next - counter_;
  }

 private:
  std::int64_t size_;
  std::int64_t counter_ = 0;
};

// Converts `source` into `destination` under the progress window, a block at a time; Esc
// stops it. Sets `context.continueFlag` to 1, or to 0 when a file could not be opened, the
// destination is the source itself under any name, or its drive lacks the room. The source
// is never written. A failure in the middle erases the destination and ends the program
// through `context.stop`.
void RunCharKeyCipher(CipherContext& context, CipherDirection direction, std::string_view source,
                      std::string_view destination, std::uint8_t key);

}  // namespace tarmelon
