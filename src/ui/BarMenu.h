// The bar menu: titles on one row, a pull-down under each, one level of submenus. Built once
// from the catalogue, run by RunMenu, which answers the command the user chose.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Heap.h"

namespace tarmelon {

// A label or help text as a record holds it: at most 80 code page 437 characters.
struct MenuText {
  std::uint8_t length = 0;
  char bytes[80] = {};

  void Assign(std::string_view text);
  std::string_view View() const { return {bytes, length}; }
};

struct MenuColours {
  std::uint8_t normalForeground = 0, normalBackground = 7;
  std::uint8_t selectedForeground = 0, selectedBackground = 2;
};

// A pull-down item, a submenu header (code 0, label ending in character 26) or a sub-item.
struct MenuItem {
  MenuText label, help;
  MenuColours colours;
  int column = 0, row = 0;
  std::uint8_t code = 0;
  int subWidth = 0, subCount = 0;
  MenuItem* next = nullptr;
  MenuItem* previous = nullptr;
  MenuItem* subItems = nullptr;      // headers: the sub-item last highlighted
  MenuItem* firstSubItem = nullptr;  // headers: fixes where the submenu opens
};

struct MenuTitle {
  MenuText label, help;
  MenuColours colours;
  int column = 0, row = 0;
  int width = 0;  // longest item label as displayed
  int count = 0;
  MenuTitle* currentTitle = nullptr;  // first title only: where the menu opens
  MenuTitle* next = nullptr;
  MenuTitle* previous = nullptr;
  MenuItem* items = nullptr;  // the item last highlighted, null while there are none
};

// The whole menu: its first title (null while empty) and the heap blocks its records live in.
// The records stay for the life of the handle; the blocks go back to the heap with it, so a
// handle must not outlive the machine it was built on.
struct MenuHandle {
  MenuTitle* first = nullptr;
  std::vector<HeapBlock> records;
};

// Codes the menu keeps for itself; no item may carry them.
constexpr bool ReservedMenuCode(std::uint8_t code) {
  return code == 0 || code == 13 || code == 27 || code == 72 || code == 75 || code == 77 ||
         code == 80;
}

void MenuInit(MenuHandle& menu, int barRow, int normalForeground, int normalBackground,
              int selectedForeground, int selectedBackground);
void AddTitle(MenuHandle& menu, std::string_view label, std::string_view help);
void AddItem(MenuHandle& menu, std::string_view titleLabel, std::string_view itemLabel,
             std::string_view help, std::uint8_t code);
void AddSubmenu(MenuHandle& menu, std::string_view titleLabel, std::string_view headerLabel,
                std::string_view help);
void AddSubItem(MenuHandle& menu, std::string_view titleLabel, std::string_view headerLabel,
                std::string_view itemLabel, std::string_view help, std::uint8_t code);

// The chosen command code, 27 when the user left with Esc, 0 for an empty menu.
std::uint8_t RunMenu(MenuHandle& menu);

}  // namespace tarmelon
