/*
 * Converts text between the machine's single-byte code page and UTF-8, one character at a time.
 */
#include "Cp437.h"

namespace tarmelon {

// Lead byte first, then six bits per byte: U+2588 becomes E2 96 88.
void AppendUtf8(std::string& out, char32_t cp) {
  auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

std::string Utf8ToCp437(std::string_view utf8, char missing) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    // DecodeUtf8 moves `i` on, which is what ends the loop. A negative result means that the code
    // page lacks the character.
    const int b = Cp437FromUnicode(DecodeUtf8(utf8, i));
    out.push_back(b < 0 ? missing : static_cast<char>(static_cast<unsigned char>(b)));
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437, bool glyphs) {
  std::string out;
  out.reserve(cp437.size() * 2);
  for (char c : cp437) {
    // Unsigned before it indexes the table: as a signed char, byte 219 would be -37.
    const auto b = static_cast<unsigned char>(c);
    // Without glyphs, control bytes pass unchanged, so line ends still work as such.
    if (!glyphs && (b < 32 || b == 127)) {
      out.push_back(c);
    } else {
      AppendUtf8(out, kCp437Glyphs[b]);
    }
  }
  return out;
}

}  // namespace tarmelon
