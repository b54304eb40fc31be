/*
 * Paints the desktop from back to front: the background fill, the bar strip, then the title box,
 * so that each later layer covers the one beneath.
 */
#include "TitleScreen.h"

#include <string>

#include "Cp437.h"
#include "InformationWindows.h"
#include "Program.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

constexpr auto kTitleLine1 = "    Tarmelon   "_cp;
constexpr auto kTitleLine2 = " Ostrelia "_cp;

}  // namespace

void PaintBarStrip(int row) {
  // Eighty full blocks span the row; a full block shows only its foreground colour, white or light
  // grey here.
  const std::string strip(80, '\xDB');
  if (MonoScreen()) {
    WriteAt(1, row, 15, 0, strip);
  } else {
    WriteAt(1, row, 7, 15, strip);
  }
  SetTextColours(1, 7);
}

void ShowTitleScreen() {
  BreakOff();
  HideCursor();
  const int fillForeground = MonoScreen() ? 0 : 1;
  ClearScreen();
  FillBackground(fillForeground, 7, '\xB0');
  MenuRow() = 1;
  CheckMenuRow(MenuRow());
  PaintBarStrip(MenuRow());
  const int boxForeground = MonoScreen() ? 0 : 15;
  const int boxBackground = MonoScreen() ? 7 : 4;
  TwoLineBox(19, 5, boxForeground, boxBackground, true, 15, 2, kTitleLine2, kTitleLine1);
}

}  // namespace tarmelon
