// A real terminal emulator (libvterm) to read back what the program drew: cells as code
// page 437 bytes and CGA colours (its palette is the VGA one, so indexed and direct colours
// both map back exactly), the cursor, the modes and the bell.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct VTerm;
struct VTermScreen;

namespace tarmelon::e2e {

struct VtCell {
  std::uint8_t ch = ' ';
  int fg = -1, bg = -1;  // CGA colour numbers; -1 when not a VGA colour
  bool defaultColours = true;
  bool bold = false, blink = false, reverse = false, underline = false;
};

class VtScreen {
 public:
  // The emulator's default colours are light grey on black, as a DOS screen's.
  VtScreen(int columns, int rows);
  ~VtScreen();
  VtScreen(const VtScreen&) = delete;
  VtScreen& operator=(const VtScreen&) = delete;

  // A terminal that ignores the repeat (CSI n b), as many older ones do.
  void IgnoreRepeats() { ignoreRepeats_ = true; }

  void Feed(std::string_view bytes);
  void Resize(int columns, int rows);

  // 1-based, as the program counts. Once the program has left the alternate screen, these
  // are the normal screen's cells: what it left for the user.
  VtCell At(int column, int row) const;
  // The row's characters as code page 437 bytes, the whole width.
  std::string Row(int row) const;
  // `length` characters of the row from `column`, as code page 437 bytes.
  std::string Cells(int column, int row, int length) const;
  // The row as UTF-8 without trailing blanks.
  std::string Text(int row) const;

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int CursorColumn() const;
  int CursorRow() const;
  bool CursorVisible() const { return cursorVisible_; }
  bool CursorBlock() const { return cursorShape_ == 1; }
  bool CursorUnderline() const { return cursorShape_ == 2; }
  bool AltScreen() const { return altScreen_; }
  bool MouseReporting() const { return mouseMode_ != 0; }
  bool MouseAnyMotion() const { return mouseMode_ == 3; }
  int Bells() const { return bells_; }

  // What the emulator answers to the program's queries, to be written back to it.
  std::string TakeReplies();
  // Everything fed so far.
  const std::string& Received() const { return received_; }

  // Callbacks from libvterm.
  void OnProp(int prop, int value);
  void OnBell() { ++bells_; }
  void OnOutput(std::string_view bytes) { replies_ += bytes; }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
  int columns_, rows_;
  bool cursorVisible_ = true;
  int cursorShape_ = 1;
  bool altScreen_ = false;
  int mouseMode_ = 0;
  int bells_ = 0;
  // The bytes with every repeat taken out; a sequence cut short waits in `held_`.
  std::string WithoutRepeats(std::string_view bytes);

  std::string replies_;
  std::string received_;
  bool ignoreRepeats_ = false;
  std::string held_;
};

// Every row as text, one a line: for the message of a failed wait.
std::string Rows(const VtScreen& vt);
// Whether `utf8` stands on any row.
bool Shows(const VtScreen& vt, std::string_view utf8);

}  // namespace tarmelon::e2e
