/*
 * Fills a TerminalCaps from the terminfo entry that setupterm makes current, so no lookup may come
 * before that call has succeeded. String capabilities go through Str, which strips padding and
 * turns a missing one into an empty string. Or then puts a fixed sequence where an empty one won't
 * do, and KeyStrings pairs the key sequences with their events.
 */
#include "TerminalCaps.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <cwchar>

namespace tarmelon {
namespace {

std::string Str(const char* name) {
  const char* s = tigetstr(name);
  // tigetstr returns null for an absent capability and -1 for a name that is no string capability;
  // both become empty.
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return WithoutPadding(s);
}

std::string Or(std::string s, const char* fallback) {
  return s.empty() ? fallback : s;
}

std::string WithNumber(const std::string& format, int n) {
  // The result lies in a buffer that curses reuses, so it is copied at once. With n = 3,
  // "\x1b[%p1%d q" gives "\x1b[3 q".
  const char* s = tiparm(format.c_str(), n);
  return s != nullptr ? WithoutPadding(s) : std::string();
}

std::vector<KeyString> KeyStrings() {
  struct Cap {
    const char* name;
    InputEvent event;
  };
  const Cap caps[] = {
      {"kcuu1", InputEvent::Extended(72)},  {"kcud1", InputEvent::Extended(80)},
      {"kcub1", InputEvent::Extended(75)},  {"kcuf1", InputEvent::Extended(77)},
      {"khome", InputEvent::Extended(71)},  {"kend", InputEvent::Extended(79)},
      {"kpp", InputEvent::Extended(73)},    {"knp", InputEvent::Extended(81)},
      {"kich1", InputEvent::Extended(82)},  {"kdch1", InputEvent::Extended(83)},
      {"kLFT5", InputEvent::Extended(115)}, {"kRIT5", InputEvent::Extended(116)},
      {"kcbt", InputEvent::Extended(15)},   {"kent", InputEvent::Char(13)},
      {"kf1", InputEvent::Extended(59)},    {"kf2", InputEvent::Extended(60)},
      {"kf3", InputEvent::Extended(61)},    {"kf4", InputEvent::Extended(62)},
      {"kf5", InputEvent::Extended(63)},    {"kf6", InputEvent::Extended(64)},
      {"kf7", InputEvent::Extended(65)},    {"kf8", InputEvent::Extended(66)},
      {"kf9", InputEvent::Extended(67)},    {"kf10", InputEvent::Extended(68)},
  };
  std::vector<KeyString> keys;
  for (const Cap& c : caps) {
    std::string s = Str(c.name);
    if (!s.empty()) keys.push_back({std::move(s), c.event});
  }
  return keys;
}

}  // namespace

std::string WithoutPadding(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.substr(i, 2) == "$<") {
      // $<digits[.digit][*][/]>
      std::size_t j = i + 2;
      bool number = false;
      for (bool point = false; j < s.size(); ++j) {
        if (s[j] >= '0' && s[j] <= '9') {
          number = true;
        } else if (s[j] == '.' && !point) {
          point = true;
        } else {
          break;
        }
      }
      while (j < s.size() && (s[j] == '*' || s[j] == '/')) ++j;
      // Without a digit or the closing ">", as in "$<x>" or "$<1.2.3>", only the "$" is copied
      // below and the scan goes on from "<".
      if (number && j < s.size() && s[j] == '>') {
        i = j + 1;
        continue;
      }
    }
    out.push_back(s[i++]);
  }
  return out;
}

bool LoadTerminalCaps(int fd, bool utf8, TerminalCaps& caps, std::string& error) {
  int status = 0;
  // With a null status pointer setupterm would print its own message and exit the process.
  if (setupterm(nullptr, fd, &status) != OK) {
    const char* term = std::getenv("TERM");
    error = std::string("Tarmelon no conoce la terminal \"") + (term ? term : "") +
            "\" (variable TERM).";
    return false;
  }
  if (Str("cup").empty()) {
    error = "Tarmelon necesita una terminal que pueda mover el cursor; esta no puede.";
    return false;
  }
  RenderCaps& r = caps.render;
  r.depth =
      ChooseColourDepth(tigetnum("colors"), std::getenv("COLORTERM"), std::getenv("NO_COLOR"));
  r.lineSetOn = Str("smacs");
  r.lineSetOff = Str("rmacs");
  if (utf8) {
    // wcwidth follows the process's LC_CTYPE, so the locale must be set before this runs.
    r.glyphs = Utf8Glyphs([](char32_t cp) { return wcwidth(static_cast<wchar_t>(cp)); });
  } else {
    // Both switches are needed: without the second the terminal would stay in its line set.
    const bool hasLineSet = !r.lineSetOn.empty() && !r.lineSetOff.empty();
    r.glyphs = FallbackGlyphs(hasLineSet ? Str("acsc") : std::string());
  }
  // With xenl the wrap waits for the next character, so filling the last cell doesn't scroll.
  r.scrollsAtLastCell = tigetflag("am") > 0 && tigetflag("xenl") <= 0;
  // Only in their standard forms, which the renderer writes itself.
  const std::string rep = Str("rep"), ech = Str("ech");
  // "%p1%c\x1b[%p2%{1}%-%db" passes: the character, then CSI n-1 b.
  r.repeat = rep.find("\x1b[") != std::string::npos && rep.ends_with("db");
  r.eraseInBackground = tigetflag("bce") > 0;
  // Without bce, erased cells would get the default background instead of the current one.
  r.eraseBlanks = ech == "\x1b[%p1%dX" && r.eraseInBackground;
  r.cursorHide = Or(Str("civis"), "\x1b[?25l");
  r.cursorShow = Or(Str("cnorm"), "\x1b[?25h");
  r.cursorVeryVisible = Str("cvvis");
  // The blinking shapes, as the adapter's cursor blinks.
  if (const std::string ss = Str("Ss"); !ss.empty()) {
    r.shapeBlock = WithNumber(ss, 1);
    r.shapeUnderline = WithNumber(ss, 3);
    caps.shapeReset = Or(Str("Se"), "\x1b[0 q");
  }
  caps.keys = KeyStrings();
  caps.enterScreen = Str("smcup");
  caps.leaveScreen = Str("rmcup");
  // The fallback homes first, because J erases only from the cursor on.
  caps.clearScreen = Or(Str("clear"), "\x1b[H\x1b[J");
  caps.keypadOn = Str("smkx");
  caps.keypadOff = Str("rmkx");
  caps.lineSetEnable = Str("enacs");
  caps.ringBell = Or(Str("bel"), "\a");
  return true;
}

}  // namespace tarmelon
