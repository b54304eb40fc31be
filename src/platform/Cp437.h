// Code page 437: the byte set of every text on the screen, and its Unicode glyphs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarmelon {

// The light shade, the strip under a progress bar and the cover over a typed password.
inline constexpr char kLightShade = '\xB0';

// Unicode code point of each byte as the IBM adapter draws it (1..31 and 127 included).
// clang-format off
inline constexpr std::array<char32_t, 256> kCp437Glyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~',
    U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u00DF', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U'\u00A0',
};
// clang-format on

// The byte for a code point, or -1 when code page 437 has none. The glyphs of 1..31 and 127
// give those bytes back.
constexpr int Cp437FromUnicode(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (int b = 1; b < 256; ++b) {
    if ((b < 32 || b >= 127) && kCp437Glyphs[static_cast<std::size_t>(b)] == cp) return b;
  }
  switch (cp) {  // look-alikes that keyboards and files use for the same letters
    case U'\u03B2':
      return 225;  // beta for sharp s
    case U'\u03BC':
      return 230;  // mu for micro
    case U'\u2126':
      return 234;  // ohm for omega
    case U'\u2208':
      return 238;  // element-of for epsilon
    default:
      return -1;
  }
}

// Decodes one UTF-8 sequence at s[i]; advances i. Returns U+FFFD on a malformed one.
constexpr char32_t DecodeUtf8(std::string_view s, std::size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i++]);
  if (b0 < 0x80) return b0;
  int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
  if (extra < 0 || b0 > 0xF4) return U'\uFFFD';
  char32_t cp = b0 & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    if (i >= s.size()) return U'\uFFFD';
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0) != 0x80) return U'\uFFFD';
    cp = (cp << 6) | (b & 0x3F);
    ++i;
  }
  return cp;
}

// ASCII upper case, as the run-time's UpCase: a..z only, accented letters stay.
constexpr char UpCase(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

void AppendUtf8(std::string& out, char32_t cp);

// Host text (UTF-8) to code page 437; characters it lacks become `missing`.
std::string Utf8ToCp437(std::string_view utf8, char missing = '?');
// Code page 437 to UTF-8. Bytes below 32 and 127 stay control codes unless `glyphs`.
std::string Cp437ToUtf8(std::string_view cp437, bool glyphs = false);

namespace detail {
template <std::size_t N>
struct Utf8Literal {
  char text[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

template <std::size_t N>
struct Cp437Bytes {
  char bytes[N]{};
  std::size_t length = 0;
};

template <std::size_t N>
consteval Cp437Bytes<N> EncodeLiteral(const Utf8Literal<N>& lit) {
  Cp437Bytes<N> out;
  const std::string_view s(lit.text, N - 1);
  std::size_t i = 0;
  while (i < s.size()) {
    const int b = Cp437FromUnicode(DecodeUtf8(s, i));
    if (b < 0) throw "character not in code page 437";
    out.bytes[out.length++] = static_cast<char>(static_cast<unsigned char>(b));
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kEncoded = EncodeLiteral(L);
}  // namespace detail

// "¿Intentar De Nuevo? "_cp: a UTF-8 source literal as code page 437 bytes, at compile time.
template <detail::Utf8Literal L>
consteval std::string_view operator""_cp() {
  return {detail::kEncoded<L>.bytes, detail::kEncoded<L>.length};
}

}  // namespace tarmelon
