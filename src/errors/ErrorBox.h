// The error box: a framed window with the description of a code, a siren, an "OK" button,
// and the screen given back exactly as it was.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ErrorCatalogue.h"
#include "Screen.h"

namespace tarmelon {

class ErrorBox {
 public:
  ErrorBox() = default;
  virtual ~ErrorBox() = default;
  ErrorBox(const ErrorBox&) = delete;
  ErrorBox& operator=(const ErrorBox&) = delete;

  // The constructor of the object type: clears Result and LastKey and sets ErrorColours.
  void Init();
  // Waits for "K", Enter, Esc or a one-button press over the button; returns Result.
  virtual std::uint8_t Wait();
  // Draws the box for a code, sounds the siren, waits through Wait and restores the screen.
  virtual void Show(std::int16_t code, std::int16_t sirenCount);
  // The same with lines of the caller's own in place of a code's.
  void ShowMessage(std::span<const MessageLine> lines, std::int16_t sirenCount);

 protected:
  // The box's steps around its title and lines; descendants bring their own of both.
  void ShowLines(std::string_view title, std::span<const MessageLine> lines,
                 std::int16_t sirenCount);

 private:
  ScreenSnapshot screenSave_;
  ScreenSnapshot buttonSave_;
  std::uint8_t result_ = 0;
  std::uint8_t lastKey_ = 0;
  std::int32_t mouseX_ = 0;
  std::int32_t mouseY_ = 0;
  std::int32_t mouseButtons_ = 0;
};

}  // namespace tarmelon
