// The module's two tables, the values and the pairs (x, y), and the question of the entries
// that work on either: which one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarmelon::statistics {

enum class TableKind { kValues, kPairs };

// "1 valor", "2 valores"; "1 par", "2 pares".
std::string CountText(TableKind kind, std::size_t count);
// How many values, or pairs, the table holds now.
std::size_t CountOf(TableKind kind);

// Asked on a window of its own under the entry's title: 1 (or Enter) the values, 2 the
// pairs, by key or click; none after Esc.
std::optional<TableKind> AskWhichTable(std::string_view title);
// For the entries that need data: asked only when both tables hold some; otherwise the one
// that does, or the values when neither does (their entry then says the table is empty).
std::optional<TableKind> TableWithData(std::string_view title);

}  // namespace tarmelon::statistics
