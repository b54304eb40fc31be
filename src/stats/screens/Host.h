// The module's side of the toolkit the program hands it: the only way it draws, reads keys
// and the mouse, and reaches files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Cp437.h"
#include "OverlayAbi.h"

namespace tarmelon::statistics {

// Null until a section's initialisation hands over a toolkit of this version; the entries
// do nothing without one.
const StatisticsToolkit*& Toolkit();
// The toolkit, inside an entry.
const StatisticsToolkit& Kit();

struct Colours {
  int foreground, background;
};
// The module's pair: 14 on 4, or 0 on 7 on a monochrome screen.
Colours WindowColours();
// Figures that stand out in a window: white on red, or the window's colours in monochrome.
Colours FigureColours();
inline constexpr Colours kFieldColours{14, 1};
inline constexpr Colours kButtonColours{0, 7};
inline constexpr Colours kPressedButtonColours{0, 1};

// Texts one after the other.
std::string Join(std::initializer_list<std::string_view> parts);
// "1 valor", "2 valores".
std::string ValuesText(std::size_t count);
// Blanks before `text` up to `width`; a longer text as it stands.
std::string RightAligned(std::string text, std::size_t width);

void Write(int column, int row, Colours colours, std::string_view text);
void Window(int x1, int y1, int x2, int y2, Colours colours, std::string_view title);
// A row of `length` blanks.
void Blank(int column, int row, int length, Colours colours);
// The text pages' colours, light grey on black, and the whole page blank in them.
inline constexpr Colours kPageColours{7, 0};
void ClearPage();

// The line editor on a field of `width` at (column, row); the field starts with `text`
// (empty for a fresh field), the cursor after it. Empty after Esc.
std::optional<std::string> EditField(int column, int row, int width, std::string_view text);

// The current drive and folder, "C:\\DATOS".
std::string CurrentFolder();

// The error box with the module's own heading (shown in quotes on row 12) and up to three
// lines of explanation (rows 14 to 16), each centred in the box; the siren sounds 3 times.
void Message(std::string_view heading, std::initializer_list<std::string_view> lines);

// The error box for a DOS code, then "¿Intentar De Nuevo? ": true for S.
bool ReportAndAskRetry(int code);
// A question with S and N at the place of the retry question: true for S.
bool AskYesNo(std::string_view question);

// The screen as it was when made, given back when gone.
class SavedScreen {
 public:
  SavedScreen();
  ~SavedScreen();
  SavedScreen(const SavedScreen&) = delete;
  SavedScreen& operator=(const SavedScreen&) = delete;

 private:
  void* snapshot_;
};

}  // namespace tarmelon::statistics
