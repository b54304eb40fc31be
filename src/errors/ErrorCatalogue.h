// The Spanish descriptions of the DOS, I/O and run-time error codes and of the program's own
// refusals (500 up), as the error box draws them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tarmelon {

// The program's own refusals that more than one place gives.
inline constexpr int kDiskFullCode = 501;           // no room for the destination
inline constexpr int kDecodeOntoItselfCode = 502;   // "No se puede DESENCRIPTAR ... sobre si mismo"
inline constexpr int kEncryptOntoItselfCode = 503;  // "No se puede ENCRIPTAR ... sobre si mismo"
inline constexpr int kCopyOntoItselfCode = 504;     // a copy onto its own source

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
