#include "TerminalKeyCodes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace tarmelon {
namespace {

constexpr std::uint8_t kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kCtrlLeft = 115,
                       kCtrlRight = 116, kShiftTab = 15;

// Alt+letter, a to z.
constexpr std::array<std::uint8_t, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                      36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                      31, 20, 22, 47, 17, 45, 21, 44};

// Cursor keys by final byte, in both CSI and SS3: up, down, right, left, Home, End, F1..F4.
constexpr std::string_view kCursorFinals = "ABCDHFPQRS";
constexpr std::array<std::uint8_t, 10> kCursorScan = {72, 80, 77, 75, 71, 79, 59, 60, 61, 62};

// "CSI n ~" by n: Home, Insert, Delete, End, PgUp, PgDn, the old Home and End, F1..F10.
constexpr std::array<std::uint8_t, 22> kTildeScan = {0,  71, 82, 83, 79, 73, 81, 71, 79, 0,  0,
                                                     59, 60, 61, 62, 63, 0,  64, 65, 66, 67, 68};

// The application keypad, SS3 j to y.
constexpr std::string_view kKeypad = "*+,-./0123456789";

std::uint8_t CursorScan(char final) {
  const auto at = kCursorFinals.find(final);
  return at == std::string_view::npos ? 0 : kCursorScan[at];
}

// A cursor key with its xterm modifier parameter (1 + shift 1, alt 2, ctrl 4): only Ctrl
// with Left and Right has keys of its own.
InputEvent Modified(std::uint8_t scan, int modifier) {
  const bool ctrl = modifier >= 2 && ((modifier - 1) & 4) != 0;
  if (ctrl && scan == kLeft) scan = kCtrlLeft;
  if (ctrl && scan == kRight) scan = kCtrlRight;
  return InputEvent::Extended(scan);
}

}  // namespace

InputEvent AltLetter(char letter) {
  const int index = (letter | 0x20) - 'a';
  return InputEvent::Extended(kLetterScan[static_cast<std::size_t>(index)]);
}

std::optional<InputEvent> AltTopRow(char c) {
  static constexpr std::string_view kTopRow = "1234567890-=";
  const auto at = kTopRow.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return InputEvent::Extended(static_cast<std::uint8_t>(120 + at));
}

std::optional<InputEvent> CsiKey(const std::vector<int>& numbers, bool bare, char final) {
  // "~" ends the VT220 form; rxvt ends it with "^", "$" or "@" for its modifiers.
  if (final == '~' || final == '^' || final == '$' || final == '@') {
    const int n = numbers.empty() ? 0 : numbers[0];
    if (n < 0 || n >= static_cast<int>(kTildeScan.size())) return std::nullopt;
    const std::uint8_t scan = kTildeScan[static_cast<std::size_t>(n)];
    if (scan == 0) return std::nullopt;
    return InputEvent::Extended(scan);
  }
  if (final == 'Z') return InputEvent::Extended(kShiftTab);
  if (final >= 'a' && final <= 'd') {  // rxvt's shifted arrows
    return InputEvent::Extended(CursorScan(static_cast<char>(final - 'a' + 'A')));
  }
  const std::uint8_t scan = CursorScan(final);
  if (scan == 0) return std::nullopt;
  // "CSI 1;5D" carries the modifier second; older terminals send "CSI 5D".
  if (bare || numbers.empty()) return InputEvent::Extended(scan);
  return Modified(scan, numbers.size() >= 2 ? numbers[1] : numbers[0]);
}

std::optional<InputEvent> Ss3Key(const std::vector<int>& numbers, bool bare, char final) {
  if (const std::uint8_t scan = CursorScan(final); scan != 0) {
    return Modified(scan, bare || numbers.empty() ? 1 : numbers.back());
  }
  switch (final) {  // rxvt's Ctrl+arrows
    case 'a':
      return InputEvent::Extended(kUp);
    case 'b':
      return InputEvent::Extended(kDown);
    case 'c':
      return InputEvent::Extended(kCtrlRight);
    case 'd':
      return InputEvent::Extended(kCtrlLeft);
    case 'M':
      return InputEvent::Char(13);  // keypad Enter
    case 'X':
      return InputEvent::Char('=');
    default:
      break;
  }
  if (final >= 'j' && final <= 'y') {
    return InputEvent::Char(
        static_cast<std::uint8_t>(kKeypad[static_cast<std::size_t>(final - 'j')]));
  }
  return std::nullopt;
}

}  // namespace tarmelon
