/*
 * Builds the menu as nested circular lists: titles, the items under each, and the sub-items under
 * a header. Parents are looked up by label, so a title must be added before its items and a
 * submenu before its sub-items. MenuInit comes first, because records copy their colours and
 * derive their rows from the shared settings it fills. The handle keeps the heap blocks, while the
 * lists link the records inside them by plain pointers.
 */
#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "BarMenuParts.h"
#include "Machine.h"
#include "Mouse.h"
#include "Screen.h"

namespace tarmelon {
namespace {

constexpr char kSubmenuArrow = '\x1A';

// Records are plain data placed in their heap blocks; nothing needs destroying.
static_assert(std::is_trivially_destructible_v<MenuTitle>);
static_assert(std::is_trivially_destructible_v<MenuItem>);

template <class Record>
Record* NewRecord(MenuHandle& menu, std::size_t heapTest) {
  // Tested before allocating; items ask for four bytes more than their record takes.
  if (!HeapHas(static_cast<std::int32_t>(heapTest))) HeapExhausted();
  HeapBlock block = TheMachine().heap.Allocate(sizeof(Record));
  Record* record = new (block.Data()) Record{};
  menu.records.push_back(std::move(block));
  return record;
}

std::string Help80(std::string_view help) {
  std::string text(help);
  PadTo80(text);
  return text;
}

// Goes once round the ring from the title the menu opens on. The match is exact, the first of two
// equal labels wins, and an empty menu or an unknown label throws.
MenuTitle& FindTitle(const MenuHandle& menu, std::string_view label) {
  if (menu.first != nullptr) {
    MenuTitle* t = menu.first->currentTitle;
    do {
      if (t->label.View() == label) return *t;
      t = t->next;
    } while (t != menu.first->currentTitle);
  }
  throw std::logic_error("no menu title " + std::string(label));
}

MenuItem& FindHeader(const MenuTitle& title, std::string_view headerLabel) {
  // Callers pass the bare text, but the stored label ends in the arrow. The text must stay within
  // 79 characters for the arrow to fit in the record.
  const std::string shown = std::string(headerLabel) + kSubmenuArrow;
  if (MenuItem* i = title.items) {
    do {
      if (i->label.View() == shown) return *i;
      i = i->next;
    } while (i != title.items);
  }
  throw std::logic_error("no submenu " + std::string(headerLabel));
}

MenuItem* NewItem(MenuHandle& menu, std::string_view label, std::string_view help,
                  std::uint8_t code) {
  MenuItem* item = NewRecord<MenuItem>(menu, sizeof(MenuItem) + 4);
  item->help.Assign(Help80(help));
  item->label.Assign(label);
  item->colours = Menu().colours;
  item->code = code;
  return item;
}

// Links `item` in as the last of the circular list entered at `entry`.
void Append(MenuItem*& entry, MenuItem* item) {
  if (entry == nullptr) {
    // A lone item is its own neighbour both ways, so entry->previous is the last item from the
    // start.
    item->next = item->previous = item;
    entry = item;
    return;
  }
  MenuItem* last = entry->previous;
  item->previous = last;
  item->next = entry;
  last->next = item;
  entry->previous = item;
  // Only later items get their place here, one row below the last; the caller places the first.
  item->column = last->column;
  item->row = last->row + 1;
}

void AddToTitle(MenuHandle& menu, std::string_view titleLabel, MenuItem* item) {
  MenuTitle& title = FindTitle(menu, titleLabel);
  const bool firstItem = title.items == nullptr;
  Append(title.items, item);
  if (firstItem) {
    // With the bar on row 1 and the title at column 5, the first item lands at column 4, row 3.
    item->column = title.column - 1;
    item->row = Menu().barRow + 2;
  }
  // A header's arrow counts in the width, since it is part of the label.
  title.width = std::max<int>(title.width, item->label.length);
  ++title.count;
}

}  // namespace

void MenuText::Assign(std::string_view text) {
  // Text beyond 80 characters is dropped, so the length fits its byte.
  length = static_cast<std::uint8_t>(std::min<std::size_t>(text.size(), sizeof bytes));
  std::copy_n(text.begin(), length, bytes);
}

// One object shared by all menus: another MenuInit changes what later records copy, not those
// already built.
MenuSettings& Menu() {
  static MenuSettings settings;
  return settings;
}

void MenuInit(MenuHandle& menu, int barRow, int normalForeground, int normalBackground,
              int selectedForeground, int selectedBackground) {
  BreakOff();
  // Cleared together with the records, as it points into one of their blocks.
  menu.first = nullptr;
  menu.records.clear();
  MouseInit();
  MenuSettings& s = Menu();
  s.barRow = barRow >= 1 && barRow <= 10 ? barRow : 1;
  // In mono mode the caller's colours are ignored: normal is 0 on 7, selected 7 on 0.
  if (TheMachine().video.ModeByte() == kModeMono) {
    s.colours = {0, 7, 7, 0};
  } else {
    s.colours = {static_cast<std::uint8_t>(normalForeground),
                 static_cast<std::uint8_t>(normalBackground),
                 static_cast<std::uint8_t>(selectedForeground),
                 static_cast<std::uint8_t>(selectedBackground)};
  }
}

void AddTitle(MenuHandle& menu, std::string_view label, std::string_view help) {
  BreakOff();
  HideCursor();
  MenuTitle* title = NewRecord<MenuTitle>(menu, sizeof(MenuTitle));
  title->help.Assign(Help80(help));
  title->label.Assign(label);
  title->colours = Menu().colours;
  title->row = Menu().barRow;
  if (menu.first == nullptr) {
    title->column = 5;
    title->next = title->previous = title->currentTitle = title;
    menu.first = title;
    return;
  }
  MenuTitle* last = menu.first->previous;
  // Leaves one blank column between titles: after a label of 8 characters at column 5, the next
  // starts at 14.
  title->column = last->column + last->label.length + 1;
  title->previous = last;
  title->next = menu.first;
  last->next = title;
  menu.first->previous = title;
}

void AddItem(MenuHandle& menu, std::string_view titleLabel, std::string_view itemLabel,
             std::string_view help, std::uint8_t code) {
  BreakOff();
  AddToTitle(menu, titleLabel, NewItem(menu, itemLabel, help, code));
}

void AddSubmenu(MenuHandle& menu, std::string_view titleLabel, std::string_view headerLabel,
                std::string_view help) {
  BreakOff();
  AddToTitle(menu, titleLabel, NewItem(menu, std::string(headerLabel) + kSubmenuArrow, help, 0));
}

void AddSubItem(MenuHandle& menu, std::string_view titleLabel, std::string_view headerLabel,
                std::string_view itemLabel, std::string_view help, std::uint8_t code) {
  BreakOff();
  MenuItem* item = NewItem(menu, itemLabel, help, code);
  MenuItem& header = FindHeader(FindTitle(menu, titleLabel), headerLabel);
  const bool firstItem = header.subItems == nullptr;
  Append(header.subItems, item);
  if (firstItem) {
    header.firstSubItem = item;
    // The submenu opens level with its header: for one at column 4, row 3, the sub-items stand at
    // column 9 on rows 3, 4 and so on.
    item->column = header.column + 5;
    item->row = header.row;
  }
  header.subWidth = std::max<int>(header.subWidth, item->label.length);
  ++header.subCount;
}

}  // namespace tarmelon
