// The Spanish descriptions of the DOS, I/O and run-time error codes and of the program's own
// refusals (500 up), as the error box draws them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarmelon {

// One line of a message, drawn as it stands, blanks included, at its own place.
struct MessageLine {
  std::int16_t code;
  int row;
  int column;
  std::string_view text;  // code page 437
};

// The lines of a code, or the single "Error Desconocido" line for a code without an entry.
std::span<const MessageLine> ErrorMessage(std::int16_t code);

// The same lookup over any table whose lines are grouped by code.
std::span<const MessageLine> FindMessage(std::span<const MessageLine> table, std::int16_t code,
                                         std::span<const MessageLine> unknown);

}  // namespace tarmelon
