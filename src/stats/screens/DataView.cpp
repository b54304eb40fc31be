// The table as it stands, paged like the file viewer.
#include <algorithm>
#include <string>
#include <vector>

#include "Entries.h"
#include "Host.h"
#include "NumberText.h"
#include "Pager.h"
#include "PairTable.h"
#include "Table.h"
#include "TableChoice.h"

namespace tarmelon::statistics {
namespace {

// Columns as wide as the longest value allows, the values along each line, each after its
// label: its row in the typed order, its rank in the sorted one.
std::vector<std::string> TableLines(std::string heading, const std::vector<std::string>& labels,
                                    const std::vector<double>& values) {
  std::vector<std::string> texts;
  std::size_t widest = 0;
  for (double v : values) {
    texts.push_back(ValueText(v));
    widest = std::max(widest, texts.back().size());
  }
  const std::size_t width = 7 + widest + 2;
  const std::size_t columns = std::max<std::size_t>(1, 80 / width);
  std::vector<std::string> lines = {std::move(heading), ""};
  for (std::size_t i = 0; i < texts.size(); i += columns) {
    std::string line;
    for (std::size_t j = i; j < std::min(texts.size(), i + columns); ++j) {
      std::string cell = RightAligned(labels[j], 5) + ": " + texts[j];
      if (j + 1 < std::min(texts.size(), i + columns)) cell.resize(width, ' ');
      line += cell;
    }
    lines.push_back(line);
  }
  return lines;
}

// " Tabla de datos: 3 valores", with the key that shows the other order on its right.
std::string Heading(std::string_view title, std::size_t count, std::string_view other) {
  std::string heading = Join({title, ValuesText(count)});
  heading.resize(std::max<std::size_t>(heading.size() + 2, 42), ' ');
  return Join({heading, "<O> ", other});
}

std::vector<std::string> TypedLines(const std::vector<double>& values) {
  std::vector<std::string> rows;
  for (std::size_t i = 1; i <= values.size(); ++i) rows.push_back(std::to_string(i));
  return TableLines(Heading(" Tabla de datos: ", values.size(), "ordenados, con su rango"), rows,
                    values);
}

// From the smallest up, each with its rank; equal values share the mean of their places.
std::vector<std::string> SortedLines(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<std::string> ranks;
  for (std::size_t first = 0; first < values.size();) {
    std::size_t last = first;
    while (last + 1 < values.size() && values[last + 1] == values[first]) ++last;
    const std::string rank = ValueText(static_cast<double>(first + last + 2) / 2);
    ranks.insert(ranks.end(), last - first + 1, rank);
    first = last + 1;
  }
  std::vector<std::string> lines = TableLines(
      Heading(" Ordenados: ", values.size(), "en el orden en que se escribieron"), ranks, values);
  lines[1] = " Cada valor tras su rango; los iguales comparten la media de sus puestos.";
  return lines;
}

// One pair a cell, x and y each in a column as wide as its longest value, as many cells a
// line as fit.
std::vector<std::string> PairLines(const std::vector<Pair>& pairs) {
  std::vector<std::pair<std::string, std::string>> texts;
  std::size_t widestX = 1, widestY = 1;
  for (const Pair& p : pairs) {
    texts.emplace_back(ValueText(p.x), ValueText(p.y));
    widestX = std::max(widestX, texts.back().first.size());
    widestY = std::max(widestY, texts.back().second.size());
  }
  const std::size_t width = 7 + widestX + 2 + widestY + 4;
  const std::size_t columns = std::max<std::size_t>(1, 80 / width);
  auto cell = [&](std::string number, const std::string& x, const std::string& y) {
    std::string text = RightAligned(std::move(number), 5) + "  " + x;
    text.resize(7 + widestX + 2, ' ');
    return text + y;
  };
  std::vector<std::string> lines = {
      " Tabla de pares (x, y): " + CountText(TableKind::kPairs, pairs.size()), ""};
  std::string heading;
  for (std::size_t j = 0; j < std::min(columns, texts.size()); ++j) {
    std::string head = cell("", "x", "y");
    if (j + 1 < std::min(columns, texts.size())) head.resize(width, ' ');
    heading += head;
  }
  lines.push_back(heading);
  for (std::size_t i = 0; i < texts.size(); i += columns) {
    std::string line;
    const std::size_t end = std::min(texts.size(), i + columns);
    for (std::size_t j = i; j < end; ++j) {
      std::string text = cell(std::to_string(j + 1) + ":", texts[j].first, texts[j].second);
      if (j + 1 < end) text.resize(width, ' ');
      line += text;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void ShowData() {
  const std::optional<TableKind> kind = TableWithData(" Visualizar Datos Actuales ");
  if (!kind) return;
  if (*kind == TableKind::kPairs) return ShowPaged(PairLines(PairValues()));
  const std::vector<double> values = TableValues();
  if (values.empty()) {
    Message("La Tabla Está Vacía"_cp, {"Introduzca Los Datos O Cárguelos De Un Archivo."_cp});
    return;
  }
  ShowPaged(TypedLines(values), SortedLines(values), 'O');
}

}  // namespace tarmelon::statistics
