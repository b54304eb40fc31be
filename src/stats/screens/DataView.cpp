// The table as it stands, paged like the file viewer.
#include <algorithm>
#include <string>
#include <vector>

#include "Entries.h"
#include "Host.h"
#include "NumberText.h"
#include "Pager.h"
#include "Table.h"

namespace tarmelon::statistics {
namespace {

// Columns as wide as the longest value allows, the values in entry order along each line.
std::vector<std::string> TableLines(const std::vector<double>& values) {
  std::vector<std::string> texts;
  std::size_t widest = 0;
  for (double v : values) {
    texts.push_back(ValueText(v));
    widest = std::max(widest, texts.back().size());
  }
  const std::size_t width = 7 + widest + 2;
  const std::size_t columns = std::max<std::size_t>(1, 80 / width);
  std::vector<std::string> lines = {" Tabla de datos: " + ValuesText(values.size()), ""};
  for (std::size_t i = 0; i < texts.size(); i += columns) {
    std::string line;
    for (std::size_t j = i; j < std::min(texts.size(), i + columns); ++j) {
      std::string cell = RightAligned(std::to_string(j + 1), 5) + ": " + texts[j];
      if (j + 1 < std::min(texts.size(), i + columns)) cell.resize(width, ' ');
      line += cell;
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

void ShowData() {
  const std::vector<double> values = TableValues();
  if (values.empty()) {
    Message("La Tabla Está Vacía"_cp, {"Introduzca Los Datos O Cárguelos De Un Archivo."_cp});
    return;
  }
  ShowPaged(TableLines(values));
}

}  // namespace tarmelon::statistics
