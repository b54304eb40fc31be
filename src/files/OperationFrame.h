// The opening and closing steps every file dialog performs around its own work.
#pragma once

#include <string_view>

#include "Screen.h"

namespace tarmelon {

// The common window (columns 10..71, rows 10..21) with its title, the "[Esc]" hint and the
// status labels with the dialog's own two.
void DrawOperationWindow(std::string_view title, std::string_view firstLabel,
                         std::string_view secondLabel = {});

// The window of a chooser between two commands: the same frame with its close mark "[X]"
// instead of the hint, and the status labels alone.
void DrawChooserWindow(std::string_view title);

// Break checking off, the resident clock paused, the screen saved: for a dialog that draws
// its own window.
void EnterOperationFrame(ScreenSnapshot& snapshot);

// Entered, and the common window drawn.
void OpenOperationFrame(ScreenSnapshot& snapshot, std::string_view title,
                        std::string_view firstLabel, std::string_view secondLabel = {});

// The screen given back and the clock shown again when it was showing.
void CloseOperationFrame(ScreenSnapshot& snapshot);

}  // namespace tarmelon
