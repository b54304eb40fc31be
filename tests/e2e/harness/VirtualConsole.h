// A spare virtual terminal of the Linux console, claimed for one test and given back: its
// screen read from the kernel's own copy (/dev/vcsaN: font glyph numbers, which with the
// default font are the code page 437 bytes, and VGA attributes, which are CGA ones), its
// input typed with TIOCSTI. Never switched to: the user's console stays as it is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarmelon::e2e {

struct ConsoleCell {
  std::uint8_t glyph = ' ';
  std::uint8_t attribute = 0x07;
};

class VirtualConsole {
 public:
  // A free console, made 80x25, or nothing and why not (no console, not root, none
  // free, TIOCSTI refused): a reason to skip the test.
  static std::unique_ptr<VirtualConsole> Claim(std::string& whyNot);
  ~VirtualConsole();
  VirtualConsole(const VirtualConsole&) = delete;
  VirtualConsole& operator=(const VirtualConsole&) = delete;

  const std::string& Device() const { return device_; }

  // Takes a fresh copy of the screen; false when the kernel gives none.
  bool Read();
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // 1-based, in the copy last read.
  ConsoleCell At(int column, int row) const;
  // The glyphs of `length` cells from `column`.
  std::string Glyphs(int column, int row, int length) const;
  // The row's glyphs read as code page 437, as UTF-8 without trailing blanks.
  std::string Text(int row) const;

  // Puts the bytes into the console's input, as if typed.
  bool Type(std::string_view bytes);

 private:
  VirtualConsole() = default;

  int number_ = -1;
  int fd_ = -1;
  bool made_ = false;  // by the kernel, for this test
  std::string device_;
  std::string folder_;  // holds the vcsa node the test made
  std::string screenNode_;
  unsigned short oldColumns_ = 0, oldRows_ = 0;
  int columns_ = 0, rows_ = 0;
  std::vector<ConsoleCell> cells_;
};

// Every row as text, one a line: for the message of a failed wait.
std::string Rows(const VirtualConsole& console);

}  // namespace tarmelon::e2e
