/*
 * Wraps libvterm so that tests can read back a screen as code page 437 characters and CGA colour
 * numbers. Feed drives it: while bytes are parsed, libvterm calls back with mode changes, bells
 * and replies, which the object stores. Cells are not cached; At asks the emulator each time, and
 * the row, text and search functions build on it.
 */
#include "VtScreen.h"

#include <vterm.h>

#include "ColourMap.h"
#include "Cp437.h"

namespace tarmelon::e2e {
namespace {

VTermColor Rgb(std::uint32_t rgb) {
  VTermColor c;
  vterm_color_rgb(&c, static_cast<std::uint8_t>(rgb >> 16),
                  static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
                  static_cast<std::uint8_t>(rgb & 0xFF));
  return c;
}

// Default and palette colours are first resolved to RGB, then matched exactly; a shade even
// slightly off gives -1.
int CgaOf(const VTermScreen* screen, VTermColor c) {
  vterm_screen_convert_color_to_rgb(screen, &c);
  const std::uint32_t rgb =
      (std::uint32_t{c.rgb.red} << 16) | (std::uint32_t{c.rgb.green} << 8) | c.rgb.blue;
  for (int i = 0; i < 16; ++i) {
    if (kVgaRgb[static_cast<std::size_t>(i)] == rgb) return i;
  }
  return -1;
}

int SetProp(VTermProp prop, VTermValue* value, void* user) {
  // VTermValue is a union, so the member read must suit the property: a number for these two, a
  // boolean for the others OnProp keeps.
  const int v =
      prop == VTERM_PROP_CURSORSHAPE || prop == VTERM_PROP_MOUSE ? value->number : value->boolean;
  static_cast<VtScreen*>(user)->OnProp(prop, v);
  return 1;
}

int Bell(void* user) {
  static_cast<VtScreen*>(user)->OnBell();
  return 1;
}

void Output(const char* bytes, size_t length, void* user) {
  static_cast<VtScreen*>(user)->OnOutput({bytes, length});
}

// The entries are positional, in the order of libvterm's struct; null ones are not called.
const VTermScreenCallbacks kCallbacks = {
    nullptr, nullptr, nullptr, &SetProp, &Bell, nullptr, nullptr, nullptr,
};

}  // namespace

VtScreen::VtScreen(int columns, int rows)
    : vt_(vterm_new(rows, columns)),
      screen_(vterm_obtain_screen(vt_)),
      columns_(columns),
      rows_(rows) {
  vterm_set_utf8(vt_, 1);
  // libvterm keeps this pointer, so the object must stay at its address.
  vterm_output_set_callback(vt_, &Output, this);
  VTermState* state = vterm_obtain_state(vt_);
  for (int ansi = 0; ansi < 16; ++ansi) {
    // ANSI and CGA numbers swap the red and blue bits, so one mapping serves both ways: ANSI 1,
    // red, is CGA 4.
    const VTermColor c = Rgb(kVgaRgb[static_cast<std::size_t>(AnsiFromCga(ansi))]);
    vterm_state_set_palette_color(state, ansi, &c);
  }
  VTermColor fg = Rgb(kVgaRgb[7]), bg = Rgb(kVgaRgb[0]);
  vterm_state_set_default_colors(state, &fg, &bg);
  vterm_screen_set_callbacks(screen_, &kCallbacks, this);
  // Without a second buffer, the normal screen could not be read again after the program leaves
  // the alternate one.
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

VtScreen::~VtScreen() {
  vterm_free(vt_);
}

void VtScreen::Feed(std::string_view bytes) {
  // Kept as received, with the repeats that may be dropped below.
  received_ += bytes;
  if (ignoreRepeats_) {
    const std::string kept = WithoutRepeats(bytes);
    vterm_input_write(vt_, kept.data(), kept.size());
    return;
  }
  vterm_input_write(vt_, bytes.data(), bytes.size());
}

std::string VtScreen::WithoutRepeats(std::string_view bytes) {
  // A sequence may be split between two calls. "A ESC[1" gives "A" and holds "ESC[1"; a following
  // "2bC" completes ESC[12b, which is dropped, and gives "C".
  const std::string in = held_ + std::string(bytes);
  held_.clear();
  std::string out;
  for (std::size_t i = 0; i < in.size();) {
    if (in[i] != '\x1b') {
      out += in[i++];
      continue;
    }
    std::size_t j = i + 1;
    if (j < in.size() && in[j] == '[') {
      for (++j; j < in.size() && in[j] >= '0' && in[j] <= '9';) ++j;
    }
    if (j == in.size()) {
      held_ = in.substr(i);
      break;
    }
    if (in[i + 1] == '[' && in[j] == 'b') {
      i = j + 1;  // the repeat, ignored
      continue;
    }
    // Only the part scanned so far is copied; the byte at j goes through the loop again, as it may
    // itself be an escape.
    out.append(in, i, j - i);
    i = j;
  }
  return out;
}

void VtScreen::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(vt_, rows, columns);
}

VtCell VtScreen::At(int column, int row) const {
  VTermScreenCell c{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &c);
  VtCell out;
  const std::uint32_t cp = c.chars[0];
  // An empty cell holds 0 and reads as a blank. The right half of a wide character holds a value
  // beyond Unicode and, like a character outside the code page, becomes '?'.
  const int b = cp == 0 ? ' ' : cp > 0x10FFFF ? -1 : Cp437FromUnicode(cp);
  out.ch = static_cast<std::uint8_t>(b < 0 ? '?' : b);
  out.defaultColours = VTERM_COLOR_IS_DEFAULT_FG(&c.fg) && VTERM_COLOR_IS_DEFAULT_BG(&c.bg);
  // Default colours get numbers too, 7 on 0 from the constructor, so defaultColours is what tells
  // them from colours set explicitly.
  out.fg = CgaOf(screen_, c.fg);
  out.bg = CgaOf(screen_, c.bg);
  out.bold = c.attrs.bold != 0;
  out.blink = c.attrs.blink != 0;
  out.reverse = c.attrs.reverse != 0;
  out.underline = c.attrs.underline != 0;
  return out;
}

std::string VtScreen::Cells(int column, int row, int length) const {
  // Row has one byte per column, so column 1 is offset 0; a length past the right edge is cut
  // short.
  return Row(row).substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(length));
}

std::string VtScreen::Row(int row) const {
  std::string out;
  for (int column = 1; column <= columns_; ++column) {
    out.push_back(static_cast<char>(At(column, row).ch));
  }
  return out;
}

std::string VtScreen::Text(int row) const {
  std::string line = Row(row);
  const auto end = line.find_last_not_of(' ');
  // On a blank row nothing is found and the whole line is erased.
  line.erase(end == std::string::npos ? 0 : end + 1);
  return Cp437ToUtf8(line, true);
}

int VtScreen::CursorColumn() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.col + 1;
}

int VtScreen::CursorRow() const {
  VTermPos pos;
  vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
  return pos.row + 1;
}

void VtScreen::OnProp(int prop, int value) {
  switch (prop) {
    case VTERM_PROP_CURSORVISIBLE:
      cursorVisible_ = value != 0;
      break;
    case VTERM_PROP_CURSORSHAPE:
      cursorShape_ = value;
      break;
    case VTERM_PROP_ALTSCREEN:
      altScreen_ = value != 0;
      break;
    case VTERM_PROP_MOUSE:
      mouseMode_ = value;
      break;
    default:
      break;
  }
}

std::string VtScreen::TakeReplies() {
  // The swap empties the store, so each reply is handed out once.
  std::string out;
  out.swap(replies_);
  return out;
}

std::string Rows(const VtScreen& vt) {
  std::string out;
  for (int row = 1; row <= vt.Rows(); ++row) out += vt.Text(row) + "\n";
  return out;
}

bool Shows(const VtScreen& vt, std::string_view utf8) {
  for (int row = 1; row <= vt.Rows(); ++row) {
    // Rows are searched one by one, so text that wraps onto the next row is not found.
    if (vt.Text(row).find(utf8) != std::string::npos) return true;
  }
  return false;
}

}  // namespace tarmelon::e2e
