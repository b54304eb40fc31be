/*
 * Reads and writes the table through one static pointer, which UseArea moves and the other
 * functions follow.
 */
#include "Table.h"

#include "DataArea.h"

namespace tarmelon::statistics {
namespace {

StatisticsArea& OwnArea() {
  static StatisticsArea area{};
  return area;
}

StatisticsArea*& Current() {
  static StatisticsArea* area = &OwnArea();
  return area;
}

}  // namespace

void UseArea(StatisticsArea* area) {
  if (area == nullptr || area == Current()) return;
  // Values move only on leaving the own area: a target already holding some keeps them, and the
  // own ones stay behind.
  if (Current() == &OwnArea() && ReadTable(*area).empty()) {
    WriteTable(*area, ReadTable(OwnArea()));
    WriteTable(OwnArea(), {});
  }
  Current() = area;
}

std::vector<double> TableValues() {
  return ReadTable(*Current());
}

void StoreTable(std::span<const double> values) {
  WriteTable(*Current(), values);
}

}  // namespace tarmelon::statistics
