#include "LineInput.h"

#include <algorithm>
#include <iterator>

#include "Machine.h"
#include "Screen.h"

namespace tarmelon {
namespace {

void TrimTrailingBlanks(std::string& text) {
  // For a text of blanks only, the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
}

// A field being edited: exactly `width` characters, the first `length` of them typed.
class Field {
 public:
  // Holds a reference: `text` must already be padded to `width` and must outlive the field.
  Field(std::string& text, int width) : text_(text), width_(width) {}

  int Width() const { return width_; }
  // 1-based; the cursor may stand one place behind the field, where nothing is stored.
  std::uint8_t At(int p) const {
    return p >= 1 && p <= width_ ? static_cast<std::uint8_t>(text_[Index(p)]) : ' ';
  }
  bool Word(int p) const { return WordCharacter(At(p)); }

  void Remove(int p) {
    text_.erase(Index(p), 1);
    text_.push_back(' ');
  }
  // The last character goes first to keep the width; in a full field that is a typed one, and it
  // is lost.
  void Insert(int p, char c) {
    text_.pop_back();
    text_.insert(Index(p), 1, c);
  }
  void Replace(int p, char c) { text_[Index(p)] = c; }

 private:
  static std::size_t Index(int p) { return static_cast<std::size_t>(p - 1); }
  std::string& text_;
  int width_;
};

// The start of the next word, or p when no word follows.
int WordRight(const Field& f, int p, int length) {
  // Finds the first separator from p on, then the next word character: in "UNO DOS", p = 1 meets
  // the blank at 4 and gives 5.
  for (int i = p; i <= length; ++i) {
    if (f.Word(i)) continue;
    for (int j = i; j <= length; ++j) {
      if (f.Word(j)) return j;
    }
    return p;
  }
  return p;
}

// The start of the previous word, also from inside a word; p when there is none.
int WordLeft(const Field& f, int p) {
  // Leaves the word under the cursor, crosses the separators, then runs to the start of the word
  // before: in "UNO DOS", p = 6 gives 1.
  int i = p;
  while (i >= 1 && f.Word(i)) --i;
  if (i < 1) return p;
  while (i >= 1 && !f.Word(i)) --i;
  if (i < 1) return p;
  while (i >= 1 && f.Word(i)) --i;
  return i + 1;
}

}  // namespace

bool AskTyped(int column, int row, int width, std::string& text, std::uint8_t& accepted,
              char mask) {
  do {
    // Each round starts empty because `keep` is false. Blanks alone are trimmed to nothing and
    // asked for again.
    LineInput(column, row, 14, 1, text, width, false, accepted, mask);
  } while (accepted == 1 && text.empty());
  return accepted == 1;
}

bool AskTyped(int column, int row, int width, std::string& text) {
  std::uint8_t accepted = 0;
  return AskTyped(column, row, width, text, accepted);
}

bool WordCharacter(std::uint8_t c) {
  // é É á í ó ú ñ Ñ, and where the code page is 850, Á Í Ó Ú.
  static constexpr std::uint8_t kAccented[] = {130, 144, 160, 161, 162, 163,
                                               164, 165, 181, 214, 224, 233};
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  return std::find(std::begin(kAccented), std::end(kAccented), c) != std::end(kAccented);
}

void LineInput(int column, int row, int foreground, int background, std::string& text, int width,
               bool keep, std::uint8_t& accepted, char mask, bool cursorAfter) {
  accepted = 1;
  bool insert = true;
  width = std::clamp(width, 1, 255);
  if (keep) {
    text.resize(std::min(text.size(), static_cast<std::size_t>(width)));
    TrimTrailingBlanks(text);
  } else {
    text.clear();
  }
  int length = static_cast<int>(text.size());
  text.resize(static_cast<std::size_t>(width), ' ');
  Field field(text, width);
  const auto redraw = [&] {
    if (mask == '\0') return WriteAt(column, row, foreground, background, text);
    std::string shown(static_cast<std::size_t>(width), ' ');
    shown.replace(0, static_cast<std::size_t>(length), static_cast<std::size_t>(length), mask);
    WriteAt(column, row, foreground, background, shown);
  };

  redraw();
  int p = cursorAfter ? std::min(length + 1, width) : 1;
  SetCursor('P');
  Keyboard& keyboard = TheMachine().keyboard;
  for (;;) {
    MoveCursor(column + p - 1, row);
    const int typed = keyboard.ReadTypedKey();
    if (typed == Keyboard::kUntypable) {
      // Kept, it would be a name other than the one typed: refused, the field unchanged.
      TheMachine().speaker.Beep();
      continue;
    }
    const auto key = static_cast<std::uint8_t>(typed);
    if (key == 0) {
      switch (keyboard.ReadKey()) {
        case 82:
          insert = !insert;
          SetCursor(insert ? 'P' : 'G');
          break;
        case 83:
          if (length >= p) {
            field.Remove(p);
            --length;
            redraw();
          }
          break;
        case 71:
          p = 1;
          break;
        case 79:
          p = length + 1;
          break;
        case 75:
          if (p > 1) --p;
          break;
        case 77:
          if (p < width && p <= length) ++p;
          break;
        case 116:
          p = WordRight(field, p, length);
          break;
        case 115:
          p = WordLeft(field, p);
          break;
        default:
          break;
      }
      continue;
    }
    switch (key) {
      case 8:
        if (p > 1) {
          --p;
          field.Remove(p);
          --length;
          redraw();
        }
        break;
      case 27:
        text.clear();
        accepted = 0;
        return;
      case 13:
        TrimTrailingBlanks(text);
        accepted = 1;
        return;
      default:
        if (p > width) break;
        if (insert) {
          field.Insert(p, static_cast<char>(key));
          if (length < width) ++length;
        } else {
          field.Replace(p, static_cast<char>(key));
          if (p > length) ++length;
        }
        redraw();
        ++p;
        break;
    }
  }
}

}  // namespace tarmelon
