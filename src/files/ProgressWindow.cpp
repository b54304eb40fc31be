/*
 * Draws the window once, then repaints the bar and the percentage on each ShowProgress call. The
 * bar's text lives on between calls, so OpenProgressWindow must come first in a new run: it
 * empties what the last run left.
 */
#include "ProgressWindow.h"

#include <string>

#include "Cp437.h"
#include "FileTexts.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr char kFullBlock = static_cast<char>(219);

std::string& ProgressBar() {
  static std::string bar;
  return bar;
}

}  // namespace

void OpenProgressWindow(std::string_view title, std::string_view firstLabel, int sourceColumn,
                        int stripLength, std::string_view source, std::string_view destination) {
  DrawWindow(10, 10, 72, 16, 15, 7, true, 0, ' ', 2, title);
  WriteAt(13, 12, 0, 7, firstLabel);
  WriteAt(13, 13, 0, 7, "A Archivo Destino En:");
  WriteAt(13, 14, 0, 7, "Progreso:");
  WriteAt(sourceColumn, 12, 14, 1, source);
  WriteAt(39, 13, 14, 1, destination);
  WriteAt(37, 14, 15, 1, std::string(static_cast<std::size_t>(stripLength), kLightShade));
  WriteAt(37, 15, 15, 1, "0%                     100%");
  ProgressBar().clear();
}

void ShowProgress(int percentage) {
  std::string& bar = ProgressBar();
  // Integer division: on a fresh bar 50 gives 12 blocks and 100 gives 25, while 0 to 3 give none
  // and leave the strip untouched.
  PadText(bar, kFullBlock, percentage / 4, static_cast<int>(PadMode::Right));
  if (!bar.empty()) WriteAt(37, 14, 0, 0, bar);
  WriteAt(48, 15, 15, 1, IntToText(percentage, 0) + "%");
}

}  // namespace tarmelon
