// Terminal input to DOS keys and mouse reports: bytes and the time they arrived go in,
// InputEvents come out. Escape sequences are matched against the terminal's own key strings
// first, then against the usual CSI and SS3 forms; what is not understood is swallowed
// whole. A lone Esc is told from the start of a sequence by the escape delay.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Backend.h"

namespace tarmelon {

struct KeyString {
  std::string bytes;
  InputEvent event;
};

class InputDecoder {
 public:
  // The longest sequence kept while it is incomplete; a longer one is discarded.
  static constexpr std::size_t kMaxPending = 64;

  // `keyStrings` that do not start with Esc are ignored: single bytes have fixed meanings.
  InputDecoder(std::vector<KeyString> keyStrings, bool utf8, std::int64_t escDelayMs);

  void Feed(std::string_view bytes, std::int64_t nowMs, std::vector<InputEvent>& out);
  // Resolves what waits for more bytes once the escape delay has passed without any.
  void Expire(std::int64_t nowMs, std::vector<InputEvent>& out);
  // When Expire has something to resolve; -1 when nothing waits.
  std::int64_t DeadlineMs() const;

  // Where the page's top-left cell lies on the terminal: mouse reports are taken to the
  // page's cells. Outside the page the pointer stays where it left the page, and a button
  // pressed there is no press of the page's until it is released.
  void SetPageOrigin(int left, int top) {
    left_ = left;
    top_ = top;
  }

  std::size_t PendingBytes() const { return pending_.size(); }
  std::uint8_t HeldButtons() const { return held_; }

 private:
  enum class Skip { None, Csi, String };

  void Decode(bool expired, std::vector<InputEvent>& out);
  std::size_t DecodeOne(std::vector<InputEvent>& out);
  std::size_t Resolve(std::vector<InputEvent>& out);
  std::size_t DecodeText(std::vector<InputEvent>& out);
  std::size_t DecodeEscape(std::vector<InputEvent>& out);
  std::size_t DecodeCsi(std::vector<InputEvent>& out);
  std::size_t DecodeSs3(std::vector<InputEvent>& out);
  std::size_t MatchKeyString(std::vector<InputEvent>& out, bool& wait) const;
  void CsiKey(std::string_view params, char final, std::vector<InputEvent>& out);
  void Ss3Key(std::string_view params, char final, std::vector<InputEvent>& out);
  void SgrMouse(std::string_view params, char final, std::vector<InputEvent>& out);
  void X10Mouse(std::string_view report, std::vector<InputEvent>& out);
  void Mouse(int code, int column, int row, bool release, std::vector<InputEvent>& out);
  void SkipByte(char c);

  std::vector<KeyString> keyStrings_;  // longest first
  bool utf8_;
  std::int64_t escDelayMs_;
  std::string pending_;
  Skip skip_ = Skip::None;
  bool stringEsc_ = false;
  std::int64_t lastByteMs_ = 0;
  std::uint8_t held_ = 0;
  int left_ = 0, top_ = 0;
  std::uint8_t pressedOutside_ = 0;
  std::uint8_t reported_ = 0;
  int column_ = 1, row_ = 1;  // the page's cell last reported
};

}  // namespace tarmelon
