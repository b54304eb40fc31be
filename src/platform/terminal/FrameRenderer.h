// Turns frames into the bytes that make the terminal show them. It keeps a shadow of what
// the terminal shows, so that only changed cells, the moves between them and the changes of
// attributes go out.
#pragma once

#include <array>
#include <string>

#include "Backend.h"
#include "ColourMap.h"
#include "TerminalGlyphs.h"

namespace tarmelon {

struct RenderCaps {
  ColourDepth depth = ColourDepth::Sixteen;
  GlyphSet glyphs;
  std::string lineSetOn, lineSetOff;
  std::string cursorHide, cursorShow;
  std::string cursorVeryVisible;  // stands in for the block shape where there are no shapes
  std::string shapeBlock, shapeUnderline;
  // Writing the bottom-right cell scrolls the screen (automatic margins without the
  // VT100's delayed wrap): that one cell is left blank.
  bool scrollsAtLastCell = false;
  // Runs of one cell in fewer bytes: CSI n b repeats the character before it (rep), and
  // CSI n X blanks n cells in the current colours without moving (ech, where erasing takes
  // the background colour: bce).
  bool repeat = false;
  bool repeatAny = false;  // beyond ASCII: not every terminal that repeats does (TerminalProbe)
  bool eraseBlanks = false;
  bool eraseInBackground = false;  // erasing takes the current background colour (bce)
};

class FrameRenderer {
 public:
  explicit FrameRenderer(RenderCaps caps);

  // The terminal's size. Forgets what it shows: the next frame is painted whole, the page in
  // the middle of a larger terminal. A terminal one row short shows a view of the page that
  // follows each frame's focus and cursor.
  void SetSize(int columns, int rows);
  // How far the page's top-left cell lies from the terminal's: columns and rows before it;
  // rows above the view count as negative.
  int PageLeft() const { return left_; }
  int PageTop() const { return top_ - (firstRow_ - 1); }
  // False while the terminal is too small for the page and shows the notice instead.
  bool ShowsPage() const { return columns_ >= kColumns && rows_ >= kMinRows; }
  static constexpr int kMinRows = kRows - 1;
  // The terminal's screen, attributes and cursor are unknown (a child process had it).
  void Invalidate();
  // What the terminal was found to repeat, whatever its description says.
  void SetRepeats(bool ascii, bool any) {
    caps_.repeat = ascii;
    caps_.repeatAny = any;
  }

  // Appends what takes the terminal from what it shows to `frame`.
  void Render(const Frame& frame, std::string& out);
  // Renders the last frame again, as after SetSize or Invalidate.
  void RenderLast(std::string& out);
  bool HasFrame() const { return hasFrame_; }

 private:
  struct Cell {
    std::uint8_t ch = ' ';
    CellStyle style;
    bool operator==(const Cell&) const = default;
  };
  enum class CursorLook { Unknown, Hidden, Underline, Block };

  void Paint(std::string& out);
  void PaintNotice(std::string& out);
  void PaintSurround(const CellStyle& black, std::string& out);
  void PaintSurroundRow(int row, const CellStyle& black, std::string& out);
  CellStyle SurroundStyle() const;
  // Moves the view to what the frame must show, scrolling what stays in it.
  void FollowFocus(std::string& out);
  // What the terminal shows goes up `lines` rows (down where negative).
  void Scroll(int lines, std::string& out);
  void PaintCells(std::string& out);
  void PlaceCursor(std::string& out);
  void SetLook(CursorLook look, std::string& out);
  void MoveTo(int column, int row, std::string& out);
  void SetStyle(const CellStyle& style, std::string& out);
  void Put(std::uint8_t ch, std::string& out);
  // Writes `count` cells alike from the cursor on, in fewer bytes where the terminal can.
  void PutRun(const Cell& cell, int count, std::string& out);
  // Blanks the terminal; around a centred page, in black.
  void ClearScreen(std::string& out);

  RenderCaps caps_;
  int columns_ = kColumns, rows_ = kRows;
  int left_ = 0, top_ = 0;
  int viewRows_ = kRows;  // the page's rows the terminal shows
  int firstRow_ = 1;      // the first of them

  PageBytes page_{};
  Frame frame_;
  bool hasFrame_ = false;

  // What the terminal shows, by rows of the view; false where it is unknown.
  bool screenKnown_ = false;
  bool noticeShown_ = false;
  std::array<Cell, kColumns * kRows> shadow_{};
  int cursorColumn_ = 0, cursorRow_ = 0;  // the terminal's cell; 0: unknown
  bool styleKnown_ = false;
  CellStyle style_;
  bool lineSet_ = false;
  CursorLook look_ = CursorLook::Unknown;
};

}  // namespace tarmelon
