// Pages turned both ways: text on the whole screen, 22 lines at a time, as the file viewer
// shows a file, and the screens that draw pages of their own.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "Input.h"

namespace tarmelon::statistics {

inline constexpr int kPageLines = 22;

// Enter, AvPág or ↓ turn to the next page, RePág or ↑ to the one before, Inicio and Fin to
// the first and the last; Esc stops anywhere, Enter on the last page too. Row 24 prompts
// and says which page shows, row 25 names the keys. Lines are code page 437, at most 80
// characters. The screen is given back as it was.
void ShowPaged(std::span<const std::string> lines);
// The same over `count` lines that `line` makes on demand: only the page shown is made,
// so a text too long to build at once pages as fast as a short one.
void ShowPaged(std::size_t count, const std::function<std::string(std::size_t)>& line);

// Two texts in turn, starting with `first`: `key` shows the other one at the page of the same
// number, or at its last page if it has fewer.
void ShowPaged(std::span<const std::string> first, std::span<const std::string> second, int key);

// For a screen that draws pages of its own, numbered from 1 to `count`: the page the keys
// from `readKey` turn to from `page`, as in ShowPaged, read until one changes the page; 0
// when one leaves.
int TurnPage(int page, int count, const std::function<int()>& readKey);
// The page one key leads to from `page`, as TurnPage turns them; 0 when it leaves.
int PageAfterKey(int key, int page, int count);
// For TurnPage on a screen with buttons: the key of a button pressed (flashed) or clicked,
// or a key that turns pages; other keys and clicks are ignored.
int ButtonOrPageKey(std::span<const Button> buttons);

// "Página 3 de 72".
std::string PageNumberText(int page, int count);

}  // namespace tarmelon::statistics
