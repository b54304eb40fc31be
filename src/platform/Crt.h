// The run-time's cursor-based text output: a text window, a text attribute and a cursor,
// writing into the page with bell, backspace, line feed and carriage return acted on.
#pragma once

#include <cstdint>
#include <string_view>

#include "Speaker.h"
#include "VideoPage.h"

namespace tarmelon {

class Crt {
 public:
  // The attribute in effect at program start: light grey on black.
  static constexpr std::uint8_t kStartAttribute = 0x07;

  Crt(VideoPage& video, Speaker& speaker) : video_(video), speaker_(speaker) {}

  std::uint8_t TextAttr() const { return attr_; }
  void SetTextAttr(std::uint8_t attr) { attr_ = attr; }
  void TextColor(int colour);
  void TextBackground(int colour);
  void HighVideo() { attr_ = static_cast<std::uint8_t>(attr_ | 0x08); }
  void LowVideo() { attr_ = static_cast<std::uint8_t>(attr_ & 0xF7); }
  void NormVideo() { attr_ = kStartAttribute; }

  // 1-based screen coordinates; an invalid window is ignored.
  void Window(int x1, int y1, int x2, int y2);
  // Relative to the window; a position outside it is ignored.
  void GotoXY(int x, int y);
  int WhereX() const;
  int WhereY() const;

  void Write(std::string_view cp437);
  void WriteLn(std::string_view cp437 = {});
  void ClrScr();
  void ClrEol();
  void DelLine();
  // Re-establishes a text mode: whole-screen window, normal attribute, cleared screen.
  void TextMode(std::uint8_t mode);
  std::uint8_t LastMode() const { return lastMode_; }

 private:
  void Put(char c);
  void LineFeed();
  void ScrollUp(int fromRow);
  void BlankRow(int row);

  VideoPage& video_;
  Speaker& speaker_;
  std::uint8_t attr_ = kStartAttribute;
  std::uint8_t lastMode_ = kModeColour;
  int left_ = 1, top_ = 1, right_ = kColumns, bottom_ = kRows;
};

}  // namespace tarmelon
