/*
 * Counts the entries of either table and settles which one to work on. TableWithData opens the
 * question only when both counts are above zero; AskWhichTable then reads input until a button or
 * Esc ends it.
 */
#include "TableChoice.h"

#include "Host.h"
#include "Input.h"
#include "PairTable.h"
#include "Table.h"

namespace tarmelon::statistics {

std::string CountText(TableKind kind, std::size_t count) {
  if (kind == TableKind::kValues) return ValuesText(count);
  return std::to_string(count) + (count == 1 ? " par" : " pares");
}

std::size_t CountOf(TableKind kind) {
  return kind == TableKind::kValues ? TableValues().size() : PairValues().size();
}

std::optional<TableKind> AskWhichTable(std::string_view title) {
  static constexpr Button kButtons[] = {{19, 12, " 1 ", '1'}, {19, 15, " 2 ", '2'}};
  const SavedScreen saved;
  const Colours c = WindowColours();
  Window(14, 8, 67, 19, c, title);
  Write(31, 10, c, "¿Con qué tabla?"_cp);
  Write(25, 12, c, "Valores de una variable");
  Write(25, 15, c, "Pares (x, y)");
  Write(50, 12, FigureColours(),
        RightAligned(CountText(TableKind::kValues, CountOf(TableKind::kValues)), 12));
  Write(50, 15, FigureColours(),
        RightAligned(CountText(TableKind::kPairs, CountOf(TableKind::kPairs)), 12));
  Write(25, 18, c, "Pulse 1 ó 2; <Esc> para salir."_cp);
  DrawButtons(kButtons);
  for (;;) {
    const Input input = NextInput();
    if (input.key == kEscape) return std::nullopt;
    // Enter is looked up as the key 1, so it flashes that button and returns the values; input
    // that matches no button is dropped and the next is read.
    const Button* button = ButtonFor(kButtons, input.key == kEnter ? Input{'1'} : input);
    if (button == nullptr) continue;
    Flash(*button);
    return button->key == '1' ? TableKind::kValues : TableKind::kPairs;
  }
}

std::optional<TableKind> TableWithData(std::string_view title) {
  const bool values = CountOf(TableKind::kValues) > 0, pairs = CountOf(TableKind::kPairs) > 0;
  if (values && pairs) return AskWhichTable(title);
  // 0 values and 3 pairs give kPairs; 5 and 0, or 0 and 0, give kValues, with no window opened.
  return pairs ? TableKind::kPairs : TableKind::kValues;
}

}  // namespace tarmelon::statistics
