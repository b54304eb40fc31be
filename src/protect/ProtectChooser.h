// The window both protection choosers show: a frame with its close mark, the status panel of
// the current drive, two choices, and the wait for one of them by key or click.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarmelon {

enum class ChooserChoice { First, Second, Close };

// Draws the window and fills the panel; false when the current drive failed and the user
// gave up (the chooser then closes).
bool DrawChooserWindow(std::string_view title, std::string& dirText, std::uint8_t& driveValid);

// Writes the prompt and the choices ("[1]=..." at column 32, "[2]" at `secondColumn`) and
// waits for "1", "2", Esc or a one-button click on "[1]", "[2]" or "[X]".
ChooserChoice WaitForChoice(std::string_view choices, int secondColumn);

}  // namespace tarmelon
