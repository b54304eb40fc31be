/*
 * Compares two cell styles and writes one escape sequence with the parameters for what differs.
 * AppendSgr collects them in Params through Flag for the attributes and ColourParam for the
 * colours.
 */
#include "TerminalSgr.h"

#include <charconv>

namespace tarmelon {
namespace {

// Parameters of one sequence, joined by ';'.
class Params {
 public:
  void Add(int value) {
    if (!text_.empty()) text_.push_back(';');
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text_.append(digits, end);
  }
  bool Empty() const { return text_.empty(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// A negative colour selects the terminal's default, 39 or 49. In Direct depth 0xAA5500 as
// foreground becomes 38;2;170;85;0. Otherwise ANSI colours 8 to 15 use the bright range: 12 as
// background gives 100 + 12 - 8 = 104.
void ColourParam(Params& params, int colour, bool background, ColourDepth depth) {
  if (colour < 0) {
    params.Add(background ? 49 : 39);
    return;
  }
  if (depth == ColourDepth::Direct) {
    const std::uint32_t rgb = kVgaRgb[static_cast<std::size_t>(colour)];
    params.Add(background ? 48 : 38);
    params.Add(2);
    params.Add(static_cast<int>(rgb >> 16));
    params.Add(static_cast<int>((rgb >> 8) & 0xFF));
    params.Add(static_cast<int>(rgb & 0xFF));
    return;
  }
  const int ansi = AnsiFromCga(colour);
  params.Add(ansi < 8 ? (background ? 40 : 30) + ansi : (background ? 100 : 90) + ansi - 8);
}

void Flag(Params& params, bool was, bool is, int on, int off) {
  if (was != is) params.Add(is ? on : off);
}

}  // namespace

void AppendSgr(const CellStyle* from, const CellStyle& to, ColourDepth depth, std::string& out) {
  // Stands for the state after parameter 0, so a default CellStyle has to describe a terminal just
  // reset.
  static const CellStyle kReset;
  Params params;
  if (from == nullptr) {
    params.Add(0);
    from = &kReset;
  }
  Flag(params, from->bold, to.bold, 1, 22);
  Flag(params, from->underline, to.underline, 4, 24);
  Flag(params, from->blink, to.blink, 5, 25);
  Flag(params, from->reverse, to.reverse, 7, 27);
  if (from->fg != to.fg) ColourParam(params, to.fg, false, depth);
  if (from->bg != to.bg) ColourParam(params, to.bg, true, depth);
  // Must return here: a sequence without parameters means a full reset, not "no change".
  if (params.Empty()) return;
  out.append("\x1b[");
  out.append(params.Text());
  out.push_back('m');
}

}  // namespace tarmelon
