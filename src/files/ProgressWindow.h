// The progress window of the copy, cipher and decoder engines: the two names, a bar of
// full blocks over a light-shade strip, and the percentage.
#pragma once

#include <string_view>

namespace tarmelon {

void OpenProgressWindow(std::string_view title, std::string_view firstLabel, int sourceColumn,
                        int stripLength, std::string_view source, std::string_view destination);

// 0..100; the bar grows by one block every 4 %.
void ShowProgress(int percentage);

}  // namespace tarmelon
