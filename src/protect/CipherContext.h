// What the character-key cipher's chooser, its two forms and its engine share while the
// chooser is open.
#pragma once

#include <cstdint>
#include <string>

#include "RetryQuestion.h"

namespace tarmelon {

// The two directions differ only in their texts: the conversion is the same.
enum class CipherDirection { Encrypt, Decrypt };

struct CipherContext {
  std::string sourceName;       // typed: at most 45
  std::string destinationName;  // typed: at most 42
  std::uint8_t key = 0;
  std::uint8_t answer = 0;    // the last key a question read
  std::uint8_t accepted = 0;  // 1 when the last field was left with Enter
  // Set to 1 by the engine, to 0 when it refused to start (a file not opened, no room): the
  // form then starts again with empty fields.
  std::uint8_t continueFlag = 0;
  std::int16_t lastIoResult = 0;  // of the last open
  ProgramStop stop = nullptr;     // how a failure in the middle of a conversion ends it all
};

}  // namespace tarmelon
