/*
 * Writes the shortest step from one cell style to the next as a single SGR escape sequence.
 * AppendSgr compares the two styles, the helpers collect a parameter for each difference, and the
 * sequence is added to the output only at the end.
 */
#include "TerminalSgr.h"

namespace tarmelon {
namespace {

void Param(std::string& params, const char* text) {
  // No separator may lead the list, because an empty SGR parameter counts as 0 and would reset
  // everything.
  if (!params.empty()) params.push_back(';');
  params += text;
}

void Param(std::string& params, int value) { Param(params, std::to_string(value).c_str()); }

void ColourParam(std::string& params, int colour, bool background, ColourDepth depth) {
  // A negative colour stands for the terminal's own default.
  if (colour < 0) {
    Param(params, background ? 49 : 39);
    return;
  }
  if (depth == ColourDepth::Direct) {
    // The value is packed as 0xRRGGBB: 0xAA5500 in the foreground gives 38;2;170;85;0.
    const std::uint32_t rgb = kVgaRgb[static_cast<std::size_t>(colour)];
    Param(params, background ? "48;2" : "38;2");
    Param(params, static_cast<int>(rgb >> 16));
    Param(params, static_cast<int>((rgb >> 8) & 0xFF));
    Param(params, static_cast<int>(rgb & 0xFF));
    return;
  }
  // Colours 0 to 7 and 8 to 15 have separate code ranges: 1 gives 31 or 41, 9 gives 91 or 101.
  const int ansi = AnsiFromCga(colour);
  if (ansi < 8) {
    Param(params, (background ? 40 : 30) + ansi);
  } else {
    Param(params, (background ? 100 : 90) + ansi - 8);
  }
}

void Flag(std::string& params, bool was, bool is, int on, int off) {
  if (was != is) Param(params, is ? on : off);
}

}  // namespace

void AppendSgr(const CellStyle* from, const CellStyle& to, ColourDepth depth, std::string& out) {
  static const CellStyle kReset;
  std::string params;
  // With no known earlier style, reset first and then state only what differs from the default
  // style.
  if (from == nullptr) {
    params = "0";
    from = &kReset;
  }
  Flag(params, from->bold, to.bold, 1, 22);
  Flag(params, from->underline, to.underline, 4, 24);
  Flag(params, from->blink, to.blink, 5, 25);
  Flag(params, from->reverse, to.reverse, 7, 27);
  if (from->fg != to.fg) ColourParam(params, to.fg, false, depth);
  if (from->bg != to.bg) ColourParam(params, to.bg, true, depth);
  // An escape sequence without parameters would be a reset, so equal styles must write nothing.
  if (params.empty()) return;
  out += "\x1b[";
  out += params;
  out += 'm';
}

}  // namespace tarmelon
