/*
 * Wraps the program's toolkit so that the screens work with strings, optionals and colour pairs
 * instead of buffers and return codes. Whatever draws, asks or reads here goes through Kit(),
 * which dereferences the single pointer kept by Toolkit(), so that pointer must be set first.
 * SavedScreen ties a screen snapshot to a scope, and nested ones unwind in reverse order.
 */
#include "Host.h"

#include <algorithm>
#include <vector>

namespace tarmelon::statistics {

// Returns a reference to the pointer itself, so that initialisation can assign the toolkit through
// it.
const StatisticsToolkit*& Toolkit() {
  static const StatisticsToolkit* toolkit = nullptr;
  return toolkit;
}

const StatisticsToolkit& Kit() {
  return *Toolkit();
}

Colours WindowColours() {
  return Kit().monoScreen() != 0 ? Colours{0, 7} : Colours{14, 4};
}

Colours FigureColours() {
  return Kit().monoScreen() != 0 ? Colours{0, 7} : Colours{15, 4};
}

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts) out += part;
  return out;
}

std::string ValuesText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " valor" : " valores");
}

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

void Write(int column, int row, Colours colours, std::string_view text) {
  Kit().writeAt(column, row, colours.foreground, colours.background, text.data(), text.size());
}

void Window(int x1, int y1, int x2, int y2, Colours colours, std::string_view title) {
  Kit().drawWindow(x1, y1, x2, y2, colours.foreground, colours.background, 1, 0, ' ', 2,
                   title.data(), title.size());
}

// `length` must not be negative, as the cast would turn it into an enormous count.
void Blank(int column, int row, int length, Colours colours) {
  Write(column, row, colours, std::string(static_cast<std::size_t>(length), ' '));
}

void ClearPage() {
  for (int row = 1; row <= 25; ++row) Blank(1, row, 80, kPageColours);
}

std::optional<std::string> EditField(int column, int row, int width, std::string_view text) {
  char buffer[256] = {};
  // Starting text is cut to 255 characters, which leaves a zero at the end of the buffer. `length`
  // goes in as the text's size and comes back as the size of the edited text.
  std::size_t length = std::min<std::size_t>(text.size(), 255);
  std::copy_n(text.data(), length, buffer);
  const int accepted =
      Kit().lineInput(column, row, kFieldColours.foreground, kFieldColours.background, buffer,
                      &length, width, text.empty() ? 0 : 2);
  Kit().hideCursor();
  // Esc gives no value at all, whereas Enter on an empty field gives an empty string; callers rely
  // on the difference to tell leaving from skipping.
  if (accepted == 0) return std::nullopt;
  return std::string(buffer, length);
}

std::string CurrentFolder() {
  char text[256];
  const std::size_t length = Kit().currentFolder(text, sizeof text);
  // Caps the reported length at the buffer's 256 bytes, so the copy never reads beyond them.
  return std::string(text, std::min(length, sizeof text));
}

void Message(std::string_view heading, std::initializer_list<std::string_view> lines) {
  // The box's interior is columns 12 to 70.
  auto centred = [](int row, std::string_view text) {
    // The interior is 59 columns wide: a text of 21 characters starts at 12 + 38 / 2 = 31.
    const int column = 12 + (59 - static_cast<int>(text.size())) / 2;
    return StatisticsLine{row, column, text.data(), text.size()};
  };
  // Kept in a local because the line is built from its pointer and length, which must stay valid
  // until messageBox returns.
  const std::string quoted = "\" " + std::string(heading) + " \"";
  std::vector<StatisticsLine> shown = {centred(12, quoted)};
  int row = 14;
  for (std::string_view line : lines) shown.push_back(centred(row++, line));
  Kit().messageBox(shown.data(), shown.size(), 3);
}

bool ReportAndAskRetry(int code) {
  Kit().errorBox(static_cast<std::int16_t>(code), 3);
  return AskYesNo("¿Intentar De Nuevo? "_cp);
}

bool AskYesNo(std::string_view question) {
  // Any answer other than S counts as no.
  return Kit().askChoice(28, 12, 14, 1, question.data(), question.size(), 'S', 'N', 1) == 'S';
}

SavedScreen::SavedScreen() : snapshot_(Kit().saveScreen()) {
  Kit().hideCursor();
}

SavedScreen::~SavedScreen() {
  Kit().restoreScreen(snapshot_);
}

}  // namespace tarmelon::statistics
