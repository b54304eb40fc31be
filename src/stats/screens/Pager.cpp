/*
 * Shows a long text page by page and works out where each key leads. PageAfterKey turns a key into
 * a page number, with 0 meaning leave, and the loops redraw only when that number changes. Text is
 * fetched line by line as a page is drawn, and the screen beneath comes back when the pager
 * returns.
 */
#include "Pager.h"

#include <algorithm>

#include "Host.h"

namespace tarmelon::statistics {
namespace {

// Lists the same keys that PageAfterKey handles. A key added there must be added here too, or the
// loops filter it out before it gets that far.
bool TurnsPages(int key) {
  switch (key) {
    case kEnter:
    case kEscape:
    case kPageDown:
    case kDown:
    case kPageUp:
    case kUp:
    case kHome:
    case kEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Turning past either end stays on the end page: only Enter and Esc leave.
int PageAfterKey(int key, int page, int count) {
  switch (key) {
    case kEscape:
      return 0;
    case kEnter:
      // On page 3 of 3 Enter gives 0 and leaves, while PageDown stays on 3.
      return page == count ? 0 : page + 1;
    case kPageDown:
    case kDown:
      return std::min(page + 1, count);
    case kPageUp:
    case kUp:
      return std::max(page - 1, 1);
    case kHome:
      return 1;
    case kEnd:
      return count;
    default:
      return page;
  }
}

namespace {

void DrawTextPage(int page, int pages, std::size_t count,
                  const std::function<std::string(std::size_t)>& line) {
  ClearPage();
  // kPageLines must stay below 24, because rows 24 and 25 hold the key hints.
  const auto first = static_cast<std::size_t>(page - 1) * kPageLines;
  const std::size_t end = std::min(count, first + kPageLines);
  for (std::size_t at = first; at < end; ++at) {
    Write(1, static_cast<int>(at - first) + 1, kPageColours,
          std::string_view(line(at)).substr(0, 80));
  }
  Write(1, 24, kPageColours,
        page == pages ? " Pulse [ENTER] Para Continuar..."_cp
                      : " Pulse [ENTER] Para Continuar...[Esc] Para Salir..."_cp);
  const std::string number = PageNumberText(page, pages) + " ";
  // Ends the number in column 80: "Página 2 de 9 " has 14 characters and starts at 67.
  Write(81 - static_cast<int>(number.size()), 24, kPageColours, number);
  Write(1, 25, kPageColours,
        " [RePág] [↑] Anterior   [AvPág] [↓] Siguiente   [Inicio] Primera   [Fin] Ultima"_cp);
}

// An empty text is one empty page.
int PagesOf(std::size_t count) {
  // Rounds up, so one line more than a full page makes two pages.
  return static_cast<int>(std::max<std::size_t>(1, (count + kPageLines - 1) / kPageLines));
}

}  // namespace

void ShowPaged(std::span<const std::string> lines) {
  ShowPaged(lines.size(), [&](std::size_t at) { return lines[at]; });
}

void ShowPaged(std::span<const std::string> first, std::span<const std::string> second, int key) {
  const SavedScreen saved;
  const std::span<const std::string> texts[] = {first, second};
  std::size_t shown = 0;
  for (int page = 1; page != 0;) {
    const std::span<const std::string> text = texts[shown];
    const int pages = PagesOf(text.size());
    DrawTextPage(page, pages, text.size(), [&](std::size_t at) { return text[at]; });
    for (;;) {
      const int pressed = ReadKeyCode();
      // Compared before the paging keys, so the switching key wins if it is also one of them.
      // Letters arrive in upper case, and `key` must be given that way.
      if (pressed == key) {
        shown = 1 - shown;
        // The other text may be shorter: from page 5, a text of 3 pages opens on its page 3.
        page = std::min(page, PagesOf(texts[shown].size()));
        break;
      }
      // A key that leaves the page number as it was waits for another without redrawing.
      const int next = TurnsPages(pressed) ? PageAfterKey(pressed, page, pages) : page;
      if (next != page) {
        page = next;
        break;
      }
    }
  }
}

void ShowPaged(std::size_t count, const std::function<std::string(std::size_t)>& line) {
  const SavedScreen saved;
  const int pages = PagesOf(count);
  auto readKey = [] {
    for (;;) {
      const int key = ReadKeyCode();
      if (TurnsPages(key)) return key;
    }
  };
  for (int page = 1; page != 0; page = TurnPage(page, pages, readKey)) {
    DrawTextPage(page, pages, count, line);
  }
}

int TurnPage(int page, int count, const std::function<int()>& readKey) {
  for (;;) {
    // Reads on until the page changes, so on a single page only Enter or Esc gets out.
    const int next = PageAfterKey(readKey(), page, count);
    if (next != page) return next;
  }
}

int ButtonOrPageKey(std::span<const Button> buttons) {
  for (;;) {
    const Input input = NextInput();
    // Buttons come first, so a paging key that also belongs to a button flashes it.
    if (const Button* pressed = ButtonFor(buttons, input)) {
      Flash(*pressed);
      return pressed->key;
    }
    // A click outside the buttons has key 0, which turns no page, and the wait goes on.
    if (TurnsPages(input.key)) return input.key;
  }
}

std::string PageNumberText(int page, int count) {
  return Join({"Página "_cp, std::to_string(page), " de ", std::to_string(count)});
}

}  // namespace tarmelon::statistics
