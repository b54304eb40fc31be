#include "BarMenuParts.h"
#include "Machine.h"
#include "Mouse.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// In use while the menu runs: the bar, the lists that open under it and the help line on row
// 24. A list's window is no window of its own: its title on the bar stays in sight.
void FocusOnMenu() {
  FocusRows(Menu().barRow, 24);
}

bool BarKey(std::uint8_t key) {
  return key == 13 || key == 27 || key == 72 || key == 75 || key == 77 || key == 80;
}

void DrawLabels(const MenuItem* entry) {
  const MenuItem* i = entry;
  do {
    DrawNormal(*i);
    i = i->next;
  } while (i != entry);
}

// Moves through an open list until a key leaves it: Enter with `item` still highlighted, or
// Esc, left or right with it drawn normal again.
std::uint8_t WalkList(MenuItem*& item, const ListArea& area) {
  for (;;) {
    HelpLine(item->help, item->colours);
    DrawSelected(*item);
    std::uint8_t key = 0;
    do {
      key = ReadListKey(area, item);
    } while (!BarKey(key));
    if (key == 72 || key == 80) {
      DrawNormal(*item);
      item = key == 72 ? item->previous : item->next;
      continue;
    }
    if (key != 13) DrawNormal(*item);
    return key;
  }
}

// A header's submenu. A header without sub-items gives 0, which leaves its pull-down open.
std::uint8_t RunSubmenu(MenuItem& header, bool& chosen) {
  BreakOff();
  HideCursor();
  MenuItem* item = header.subItems;
  if (item == nullptr) return 0;
  MouseHide();
  StatusLine(item->colours);
  const MenuItem& f = *header.firstSubItem;
  DrawWindow(f.column - 2, f.row - 1, f.column + header.subWidth + 1, f.row + header.subCount,
             f.colours.normalForeground, f.colours.normalBackground, true, 0, ' ', 2, "");
  FocusOnMenu();
  DrawLabels(header.subItems);
  // The click that opened the header may still be held; it is not a click in the submenu.
  MouseIgnoreHeld();
  // Shown again for the submenu's own reads: the pull-down's read hid it already, and a
  // second hide would keep the pointer invisible for as long as the submenu is open.
  MouseShow();
  const ListArea area{f.column - 1, f.column + header.subWidth - 1, f.row,
                      f.row + header.subCount - 1};
  std::uint8_t key = WalkList(item, area);
  if (key == 13) {
    DrawNormal(*item);
    chosen = true;
    key = item->code;
  }
  header.subItems = item;
  return key;
}

std::uint8_t RunPullDown(MenuTitle& title, bool& chosen) {
  BreakOff();
  HideCursor();
  MouseHide();
  MenuItem* item = title.items;
  StatusLine(item->colours);
  const int bar = Menu().barRow;
  DrawWindow(item->column - 2, bar + 1, item->column + title.width + 1, bar + 2 + title.count,
             item->colours.normalForeground, item->colours.normalBackground, true, 0, ' ', 2, "");
  FocusOnMenu();
  DrawLabels(title.items);
  // A press that opened the pull-down (on a title, <ENTER> or an arrow) may still be held:
  // on the bar row it would read as a click outside the list.
  MouseIgnoreHeld();
  const ListArea area{title.column - 1, title.column + title.width - 1, bar + 2,
                      bar + title.count + 1};
  std::uint8_t key = WalkList(item, area);
  if (key == 13 && item->code == 0) {
    key = RunSubmenu(*item, chosen);
  } else if (key == 13) {
    DrawNormal(*item);
    chosen = true;
    key = item->code;
  }
  title.items = item;
  return key;
}

// Erases the open pull-down and submenu: rows 2 to 25 as they were when the menu opened. The
// snapshot is put back whole and taken again, so row 1 is kept as it is now.
void EraseLists(ScreenSnapshot& snapshot) {
  VideoPage& video = TheMachine().video;
  auto cli = video.InterruptsOff();
  PageBytes now;
  video.CopyOut(now);
  RestoreScreen(snapshot);
  SaveScreen(snapshot);
  for (int offset = 0; offset < kColumns * 2; ++offset) {
    video.Set(offset, now[static_cast<std::size_t>(offset)]);
  }
}

}  // namespace

std::uint8_t RunMenu(MenuHandle& menu) {
  if (menu.first == nullptr) return 0;
  MenuTitle* current = menu.first;
  do {
    DrawNormal(*current);
    current = current->next;
  } while (current != menu.first);
  HideCursor();
  MouseHide();
  FocusOnMenu();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  current = menu.first->currentTitle;
  StatusLine(current->colours);
  // A press held from the screen before (the click that chose the last command) is no click.
  MouseIgnoreHeld();
  bool open = false;
  bool chosen = false;
  std::uint8_t key = 0;
  do {
    HelpLine(current->help, current->colours);
    DrawSelected(*current);
    do {
      MouseShow();
      key = open ? RunPullDown(*current, chosen) : ReadBarKey(current);
    } while (!chosen && !BarKey(key));
    if (chosen || key == 27) {
      DrawNormal(*current);
    } else if (key == 75 || key == 77) {
      DrawNormal(*current);
      current = key == 75 ? current->previous : current->next;
      if (open) {
        MouseHide();
        EraseLists(snapshot);
        MouseShow();
        open = current->items != nullptr;
        // The erased rows took the status line with them; a title without items has no
        // pull-down to draw it again, and the line still answers clicks.
        if (!open) StatusLine(current->colours);
      }
    } else if (current->items != nullptr) {
      open = true;
    }
  } while (!chosen && key != 27);
  menu.first->currentTitle = current;
  RestoreScreen(snapshot);
  return key;
}

}  // namespace tarmelon
