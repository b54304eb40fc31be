/*
 * Asks which columns of a data file to load, either values with optional frequencies or x and y.
 * AskColumns settles the cases without a choice itself; otherwise it sets up a form, lists the
 * file's columns on it and lets AskTwo read the two fields. People see columns numbered from 1,
 * while the ColumnChoice returned counts from 0.
 */
#include "ColumnChoice.h"

#include <cmath>
#include <limits>
#include <string>

#include "FormulaScreen.h"

namespace tarmelon::statistics {
namespace {

// 66 / 22 makes three cells to a line, so five lines hold 15.
constexpr int kListLines = 5, kListWidth = 66, kCellWidth = 22;

// "1: Peso", "2: Altura", ... three to a line; the columns that do not fit are counted.
void ListColumns(FormulaScreen& screen, const DataFileTable& table) {
  const std::size_t perLine = kListWidth / kCellWidth, room = perLine * kListLines;
  std::string line;
  int row = 0;
  for (std::size_t c = 0; c < table.columns; ++c) {
    // When there are more columns than places, the last place goes to the count: with 20 columns,
    // 14 are listed and the fifteenth place reads "... y 6 más". Exactly 15 are listed in full.
    if (c + 1 == room && table.columns > room) {
      line += Join({"... y ", std::to_string(table.columns - c), " más"_cp});
      break;
    }
    std::string cell = std::to_string(c + 1) + ": ";
    cell += c < table.names.size() ? table.names[c] : "(sin nombre)";
    // Pads short names and cuts long ones to 21 characters; the blank added next keeps neighbours
    // apart.
    cell.resize(kCellWidth - 1, ' ');
    line += cell + ' ';
    if ((c + 1) % perLine == 0) {
      screen.Result(row++, line);
      line.clear();
    }
  }
  // Writes a last line that did not fill up, including one that ends in the count.
  if (!line.empty()) screen.Result(row, line);
}

// Asks the two fields until they name different columns.
std::optional<ColumnChoice> AskTwo(FormulaScreen& screen, const FieldRule& first,
                                   const FieldRule& second, bool frequencies) {
  if (!screen.Ask(0, first)) return std::nullopt;
  // A clash asks just for the second field again; the first answer stands. For pairs, x = 2 with y
  // left empty (2) is such a clash.
  for (;;) {
    if (!screen.Ask(1, second)) return std::nullopt;
    const double a = screen.Values()[0], b = screen.Values()[1];
    const auto column = [](double v) { return static_cast<std::size_t>(v) - 1; };
    // NaN marks the empty frequency field. It has to be caught before the comparison below, since
    // NaN differs from any number and would go on to be converted to a column index.
    if (frequencies && std::isnan(b)) return ColumnChoice{{column(a)}, std::nullopt};
    if (a != b) {
      return frequencies ? ColumnChoice{{column(a)}, column(b)}
                         : ColumnChoice{{column(a), column(b)}, std::nullopt};
    }
    Message("Elija Dos Columnas Distintas",
            {frequencies ? "Los Valores Y Sus Frecuencias Van En Columnas Distintas."
                         : "x E y Van En Columnas Distintas."});
  }
}

}  // namespace

std::optional<ColumnChoice> AskColumns(const DataFileTable& table, TableKind kind) {
  const bool values = kind == TableKind::kValues;
  const std::size_t needed = values ? 1 : 2;
  // With no more columns than are needed there is nothing to choose, and after a failed read
  // nothing to list; the first column or the first two are returned without asking.
  if (table.failure.error != DataFileError::kNone || table.columns <= needed) {
    return values ? ColumnChoice{{0}, std::nullopt} : ColumnChoice{{0, 1}, std::nullopt};
  }
  const double last = static_cast<double>(table.columns);
  const std::string formula = Join(
      {"El archivo tiene ", std::to_string(table.columns), " columnas: elija las que se cargan."});
  if (values) {
    FormulaScreen screen(" Cargar Datos De Un Archivo ", formula,
                         {"Columna de los valores (vacío: 1):"_cp, "Columna de las frecuencias:"});
    ListColumns(screen, table);
    screen.Result(6, "Sin columna de frecuencias (vacío), cada fila es un valor."_cp);
    // The last number of a rule is what an empty field yields: column 1 for the values, and NaN
    // for the frequencies, which AskTwo takes as none.
    return AskTwo(
        screen, {FieldRule::Kind::kWhole, "La Columna", 1, last, 1.0},
        {FieldRule::Kind::kWhole, "La Columna", 1, last, std::numeric_limits<double>::quiet_NaN()},
        true);
  }
  FormulaScreen screen(" Cargar Datos De Un Archivo: Pares (x, y) ", formula,
                       {"Columna de x (vacío: 1):"_cp, "Columna de y (vacío: 2):"_cp});
  ListColumns(screen, table);
  return AskTwo(screen, {FieldRule::Kind::kWhole, "La Columna", 1, last, 1.0},
                {FieldRule::Kind::kWhole, "La Columna", 1, last, 2.0}, false);
}

}  // namespace tarmelon::statistics
