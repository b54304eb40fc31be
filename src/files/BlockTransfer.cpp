/*
 * Checks the delay setting, and writes blocks through the retry question with a byte count that
 * outlives each attempt.
 */
#include "BlockTransfer.h"

#include "FileServices.h"
#include "Machine.h"
#include "RetryQuestion.h"
#include "dos/DosErrors.h"

namespace tarmelon {

bool PacedTransfer() {
  return TheMachine().settings.delayScale > 0;
}

bool WriteAllWithRetry(int handle, const std::uint8_t* data, std::size_t count) {
  std::size_t stored = 0;
  return count == 0 || WithRetry([&] {
           std::size_t done = 0;
           int code = Dos().Write(handle, data + stored, count - stored, done);
           stored += done;
           // With 6000 of 10000 bytes stored and code 0, WithRetry would stop as successful;
           // kWriteError makes it ask.
           if (code == 0 && stored < count) code = dos::kWriteError;
           return code;
         });
}

}  // namespace tarmelon
