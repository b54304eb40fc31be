// The window both protection choosers show: a frame with its close mark, the status panel of
// the current drive, two choices, and the wait for one of them by key or click.
#pragma once

#include <functional>
#include <string_view>

namespace tarmelon {

enum class ChooserChoice { First, Second, Close };

// What tells the two choosers apart: their texts, where "[2]" stands ("[1]=..." is at
// column 32) and how long each press is shown.
struct ChooserLayout {
  std::string_view title;
  std::string_view choices;
  int secondColumn;
  int closeMs;    // the close mark shown pressed before the chooser closes
  int toneMs;     // the tone of a chosen mark
  int pressedMs;  // the chosen mark back in its colours before its form opens
};

// The chooser in the frame of the file dialogs, open until "[X]" or Esc (or at once closed
// when the current drive fails and the user gives up): `form` runs for each choice of "[1]"
// (First) or "[2]" (Second), by key or one-button click, over a screen given back after it.
void RunChooser(const ChooserLayout& layout, const std::function<void(ChooserChoice)>& form);

}  // namespace tarmelon
