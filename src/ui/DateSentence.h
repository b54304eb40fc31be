// Today's date as a Spanish sentence: VIERNES 2 DE MARZO DE 2001.
#pragma once

namespace tarmelon {

// Writes the sentence at (column, row) and leaves the colours set for ordinary output too.
// Nothing happens unless 1 <= column <= 44 and 1 <= row <= 25: the longest sentence has
// 34 characters.
void DateSentence(int column, int row, int foreground, int background);

}  // namespace tarmelon
