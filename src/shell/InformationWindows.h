// The shell's small modal windows: About, the live time, the date in words, and the notice
// of a menu row out of range. Each saves the screen first and gives it back when it closes.
#pragma once

namespace tarmelon {

// Shown once at start-up and by the menu; closes on K, Enter, Esc or a click on OK.
void AboutBox();
// The time running in a small window until Enter.
void TimeWindow();
// Today's date in words until Enter.
void DateWindow();

// Explains that `value` is no row for the menu bar; closes on Enter, Esc, or a click on
// <ENTER> or [X].
void MenuRowNotice(int value);
// A row outside 1..10 is shown in the notice and replaced by 1.
void CheckMenuRow(int& row);

}  // namespace tarmelon
