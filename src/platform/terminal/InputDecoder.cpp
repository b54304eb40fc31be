#include "InputDecoder.h"

#include <algorithm>

#include "Cp437.h"
#include "TerminalKeyCodes.h"

namespace tarmelon {
namespace {

constexpr char kEsc = '\x1b';

constexpr std::uint8_t kF1 = 59, kCtrlAt = 3;

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool InRange(char c, int low, int high) {
  const auto b = static_cast<unsigned char>(c);
  return b >= low && b <= high;
}
bool IsFinal(char c) {
  return InRange(c, 0x40, 0x7E);
}

// The numbers of a parameter string; sub-parameters after ':' are ignored.
std::vector<int> Numbers(std::string_view params) {
  // An empty parameter counts as 0: "" gives {0}, "1;5" gives {1, 5}, and so does "1:3;5". The key
  // lookups need to tell "" from "0", so they are passed params.empty() as well.
  std::vector<int> numbers;
  int value = 0;
  bool inSub = false;
  for (char c : params) {
    if (c == ';') {
      numbers.push_back(value);
      value = 0;
      inSub = false;
      if (numbers.size() == 16) return numbers;
    } else if (c == ':') {
      inSub = true;
    } else if (c >= '0' && c <= '9' && !inSub) {
      // The cap keeps a long run of digits from overflowing: the largest value formed is 99999 *
      // 10 + 9.
      value = std::min(value * 10 + (c - '0'), 99999);
    }
  }
  numbers.push_back(value);
  return numbers;
}

}  // namespace

InputDecoder::InputDecoder(std::vector<KeyString> keyStrings, bool utf8, std::int64_t escDelayMs)
    : utf8_(utf8), escDelayMs_(escDelayMs) {
  for (auto& k : keyStrings) {
    if (k.bytes.size() >= 2 && k.bytes[0] == kEsc) keyStrings_.push_back(std::move(k));
  }
  // With the longest first, the first hit in MatchKeyString is the longest one. The sort is
  // stable, so of two equal strings the one the caller listed first wins.
  std::stable_sort(
      keyStrings_.begin(), keyStrings_.end(),
      [](const KeyString& a, const KeyString& b) { return a.bytes.size() > b.bytes.size(); });
}

void InputDecoder::Feed(std::string_view bytes, std::int64_t nowMs, std::vector<InputEvent>& out) {
  if (bytes.empty()) return;
  lastByteMs_ = nowMs;
  for (char c : bytes) {
    if (skip_ != Skip::None) {
      SkipByte(c);
    } else {
      pending_.push_back(c);
    }
    Decode(false, out);
  }
}

void InputDecoder::Expire(std::int64_t nowMs, std::vector<InputEvent>& out) {
  const std::int64_t deadline = DeadlineMs();
  if (deadline < 0 || nowMs < deadline) return;
  // A skip ends here too, so a control string that lacks its terminator cannot swallow keys typed
  // after the delay.
  skip_ = Skip::None;
  Decode(true, out);
}

std::int64_t InputDecoder::DeadlineMs() const {
  if (pending_.empty() && skip_ == Skip::None) return -1;
  return lastByteMs_ + escDelayMs_;
}

void InputDecoder::SkipByte(char c) {
  if (skip_ == Skip::String) {
    // A control string runs to BEL or to the string terminator, Esc backslash.
    if (c == '\a' || (stringEsc_ && c == '\\')) skip_ = Skip::None;
    stringEsc_ = c == kEsc;
    return;
  }
  // Parameters and intermediates belong to the sequence; a final byte ends it, and anything
  // else ends it and is read again.
  if (InRange(c, 0x20, 0x3F)) return;
  skip_ = Skip::None;
  if (!IsFinal(c)) pending_.push_back(c);
}

void InputDecoder::Decode(bool expired, std::vector<InputEvent>& out) {
  while (!pending_.empty()) {
    if (skip_ != Skip::None) {
      // A control string began inside what was waiting: pass the rest through the skip.
      const std::string rest = std::move(pending_);
      pending_.clear();
      for (char c : rest) {
        if (skip_ == Skip::None) {
          pending_.push_back(c);
        } else {
          SkipByte(c);
        }
      }
      continue;
    }
    std::size_t used = DecodeOne(out);
    if (used == 0) {
      if (!expired) {
        if (pending_.size() >= kMaxPending) {
          // The start is given up while its tail is still to come: the skip swallows that up to
          // the final byte, or it would arrive as typed text.
          pending_.clear();
          skip_ = Skip::Csi;
        }
        return;
      }
      used = Resolve(out);
    }
    pending_.erase(0, used);
  }
}

// Called when DecodeOne returned 0 and the delay is over. It returns at least 1, so the loop in
// Decode moves on. Esc [ gives the Esc key and leaves '[' to be read as text; Esc O is Alt+O;
// whatever else begins with Esc is dropped whole.
std::size_t InputDecoder::Resolve(std::vector<InputEvent>& out) {
  const std::string_view s = pending_;
  if (s[0] != kEsc) return 1;  // a UTF-8 sequence cut short
  if (s == "\x1b" || s == "\x1b[") {
    out.push_back(InputEvent::Char(27));
    return 1;
  }
  if (s == "\x1bO") {
    out.push_back(AltLetter('O'));
    return 2;
  }
  return s.size();
}

std::size_t InputDecoder::DecodeOne(std::vector<InputEvent>& out) {
  if (pending_[0] == kEsc) return DecodeEscape(out);
  return DecodeText(out);
}

std::size_t InputDecoder::DecodeText(std::vector<InputEvent>& out) {
  const std::string_view s = pending_;
  const auto b = static_cast<unsigned char>(s[0]);
  if (b < 0x80) {
    switch (b) {
      case 0x00:
        out.push_back(InputEvent::Extended(kCtrlAt));
        break;
      case '\n':
      case '\r':
        out.push_back(InputEvent::Char(13));
        break;
      case 0x7F:
      case 0x08:
        out.push_back(InputEvent::Char(8));
        break;
      default:
        out.push_back(InputEvent::Char(b));
        break;
    }
    return 1;
  }
  int cp437 = -1;
  std::size_t used = 1;
  char32_t typed = b;
  if (!utf8_) {
    cp437 = Cp437FromUnicode(b);  // the locale's eight-bit set, read as Latin-1
  } else {
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
    if (length == 0 || b > 0xF4) return 1;
    for (std::size_t k = 1; k < std::min(length, s.size()); ++k) {
      if (!InRange(s[k], 0x80, 0xBF)) return 1;
    }
    if (s.size() < length) return 0;
    std::size_t i = 0;
    const char32_t cp = DecodeUtf8(s.substr(0, length), i);
    used = length;
    if (cp >= 0x80) cp437 = Cp437FromUnicode(cp);  // overlong forms of ASCII are dropped
    typed = cp;
  }
  if (cp437 > 0) {
    out.push_back(InputEvent::Char(static_cast<std::uint8_t>(cp437)));
  } else if (typed >= 0xA0) {
    // A character the code page lacks is told apart, so that a field can refuse it rather
    // than keep a name other than the one typed; C1 controls are no characters.
    out.push_back(InputEvent::Untypable());
  }
  return used;
}

// Waiting goes before matching: while pending_ could still grow into a longer key string, a
// complete shorter one is held back. If Esc O P and Esc O P x are both known, Esc O P waits; a q
// after it rules out the longer one, so the shorter is taken and q stays in pending_.
std::size_t InputDecoder::MatchKeyString(std::vector<InputEvent>& out, bool& wait) const {
  const std::string_view s = pending_;
  wait = false;
  for (const KeyString& k : keyStrings_) {
    const std::string_view key = k.bytes;
    if (key.size() > s.size() && key.substr(0, s.size()) == s) wait = true;
  }
  if (wait) return 0;
  for (const KeyString& k : keyStrings_) {
    if (s.substr(0, k.bytes.size()) == k.bytes) {
      out.push_back(k.event);
      return k.bytes.size();
    }
  }
  return 0;
}

std::size_t InputDecoder::DecodeEscape(std::vector<InputEvent>& out) {
  const std::string_view s = pending_;
  if (s.size() < 2) return 0;
  bool wait = false;
  if (const std::size_t used = MatchKeyString(out, wait); used > 0) return used;
  if (wait) return 0;
  const char c = s[1];
  switch (c) {
    case '[':
      return DecodeCsi(out);
    case 'O':
      return DecodeSs3(out);
    case ']':
    case '_':
    case '^':
      // A control string: nothing a key sends. (Esc P and Esc X would start one too, but
      // they are Alt+Shift+P and Alt+Shift+X, and we ask the terminal for nothing.)
      skip_ = Skip::String;
      // Expire can end a string just after an Esc; that Esc must not pair with a backslash at the
      // start of this one.
      stringEsc_ = false;
      return 2;
    default:
      break;
  }
  if (IsLetter(c)) {
    out.push_back(AltLetter(c));
    return 2;
  }
  if (const auto key = AltTopRow(c)) {
    out.push_back(*key);
    return 2;
  }
  // Alt with anything but a letter has no key of its own: Esc, then the key.
  out.push_back(InputEvent::Char(27));
  return 1;
}

std::size_t InputDecoder::DecodeCsi(std::vector<InputEvent>& out) {
  const std::string_view s = pending_;
  if (s.size() < 3) return 0;
  // 'M' and '[' would count as final bytes in the general form below, so these two cases come
  // first; otherwise the bytes after them would be read as text.
  if (s[2] == 'M') {  // X10 mouse report: three raw bytes follow
    if (s.size() < 6) return 0;
    X10Mouse(s.substr(3, 3), out);
    return 6;
  }
  if (s[2] == '[') {  // Linux console F1..F5
    if (s.size() < 4) return 0;
    // Esc [ [ C gives 59 + 2 = 61, which is F3; other letters are used up without an event.
    if (InRange(s[3], 'A', 'E'))
      out.push_back(InputEvent::Extended(static_cast<std::uint8_t>(kF1 + s[3] - 'A')));
    return 4;
  }
  std::size_t i = 2;
  while (i < s.size() && InRange(s[i], 0x30, 0x3F)) ++i;
  const std::size_t paramsEnd = i;
  while (i < s.size() && InRange(s[i], 0x20, 0x2F)) ++i;
  if (i == s.size()) return 0;
  if (!IsFinal(s[i])) return i;  // broken off: drop what came so far
  if (i == paramsEnd) CsiKey(s.substr(2, i - 2), s[i], out);
  return i + 1;
}

std::size_t InputDecoder::DecodeSs3(std::vector<InputEvent>& out) {
  const std::string_view s = pending_;
  if (s.size() < 3) return 0;
  std::size_t i = 2;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) ++i;
  if (i == s.size()) return 0;
  if (!IsFinal(s[i])) {
    // After digits this is a broken sequence and is dropped. Right after the O it was Alt+O, and
    // the byte that follows is read by itself.
    if (i > 2) return i;
    out.push_back(AltLetter('O'));
    return 2;
  }
  Ss3Key(s.substr(2, i - 2), s[i], out);
  return i + 1;
}

void InputDecoder::CsiKey(std::string_view params, char final, std::vector<InputEvent>& out) {
  if (!params.empty() && params[0] == '<') {
    SgrMouse(params.substr(1), final, out);
    return;
  }
  if (!params.empty() && InRange(params[0], 0x3C, 0x3F)) return;  // private: not a key
  if (const auto key = tarmelon::CsiKey(Numbers(params), params.empty(), final)) {
    out.push_back(*key);
  }
}

void InputDecoder::Ss3Key(std::string_view params, char final, std::vector<InputEvent>& out) {
  if (const auto key = tarmelon::Ss3Key(Numbers(params), params.empty(), final)) {
    out.push_back(*key);
  }
}

void InputDecoder::SgrMouse(std::string_view params, char final, std::vector<InputEvent>& out) {
  if (final != 'M' && final != 'm') return;
  const std::vector<int> n = Numbers(params);
  if (n.size() != 3) return;
  Mouse(n[0], n[1], n[2], final == 'm', out);
}

void InputDecoder::X10Mouse(std::string_view report, std::vector<InputEvent>& out) {
  // X10 adds 32 to each value: the bytes 20 2A 25 (hex) give code 0, column 10, row 5. A byte
  // below 32 comes out negative; Mouse drops such a code and clamps such a position.
  auto value = [&](std::size_t i) { return static_cast<unsigned char>(report[i]) - 32; };
  const int code = value(0);
  Mouse(code, value(1), value(2), (code & 3) == 3 && (code & 32) == 0, out);
}

void InputDecoder::Mouse(int code, int column, int row, bool release,
                         std::vector<InputEvent>& out) {
  if (code < 0 || (code & (64 | 128)) != 0) return;      // the wheel and extra buttons
  static constexpr std::uint8_t kBit[4] = {1, 4, 2, 0};  // left, middle, right, X10 release
  const std::uint8_t bit = kBit[code & 3];
  const int pageColumn = column - left_, pageRow = row - top_;
  const bool inside = pageColumn >= 1 && pageColumn <= kColumns && pageRow >= 1 && pageRow <= kRows;
  if ((code & 32) == 0) {
    if (!release) {
      held_ |= bit;
      if (!inside) pressedOutside_ |= bit;
    } else {
      held_ = bit == 0 ? 0 : static_cast<std::uint8_t>(held_ & ~bit);
    }
  }
  pressedOutside_ &= held_;
  const auto buttons = static_cast<std::uint8_t>(held_ & ~pressedOutside_);
  if (inside) {
    column_ = pageColumn;
    row_ = pageRow;
  } else if (buttons == reported_) {
    return;  // the pointer has left the page: nothing the page sees has changed
  }
  reported_ = buttons;
  out.push_back(InputEvent::Mouse(column_, row_, buttons));
}

}  // namespace tarmelon
