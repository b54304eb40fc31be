// Text on the whole screen, 22 lines at a time, as the file viewer shows a file.
#pragma once

#include <span>
#include <string>

namespace tarmelon::statistics {

inline constexpr int kPageLines = 22;

// Enter turns the page, Esc stops; after the last page Enter (or Esc) returns. Lines are
// code page 437, at most 80 characters. The screen is given back as it was.
void ShowPaged(std::span<const std::string> lines);

}  // namespace tarmelon::statistics
