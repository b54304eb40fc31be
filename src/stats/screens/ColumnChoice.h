// Which of a file's columns a table takes: asked only when the file has more than the table
// needs, showing the header's names.
#pragma once

#include <optional>

#include "DataFile.h"
#include "TableChoice.h"

namespace tarmelon::statistics {

// The values table asks for its column and, if any, the column of frequencies; the pairs
// table for its columns of x and y. None after Esc.
std::optional<ColumnChoice> AskColumns(const DataFileTable& table, TableKind kind);

}  // namespace tarmelon::statistics
