/*
 * Fills the table of plain function pointers through which the statistics module reaches the
 * program's screen, keyboard, mouse, error boxes and files. The entries are thin adapters: text
 * arrives as pointer and length and becomes a string_view, flags travel as int, and results go out
 * through pointers. Screen snapshots cross the interface as opaque handles, which stay in a list
 * of live ones until the module gives them back.
 */
#include "StatisticsToolkit.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "GraphErrorBox.h"
#include "LineInput.h"
#include "Machine.h"
#include "Mouse.h"
#include "Screen.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// Borrows the module's bytes without copying them; no closing zero is needed, but the text must
// outlive the view.
std::string_view View(const char* text, std::size_t length) {
  return {text, length};
}

// The snapshots handed to the module and not given back yet: restoring anything else (none,
// or one already restored) does nothing.
std::vector<void*>& LiveSnapshots() {
  static std::vector<void*> live;
  return live;
}

void* SaveForModule() {
  auto snapshot = std::make_unique<ScreenSnapshot>();
  SaveScreen(*snapshot);
  // Listed while the unique_ptr still owns the snapshot: if the list cannot grow, the snapshot is
  // freed and no handle gets out.
  LiveSnapshots().push_back(snapshot.get());
  return snapshot.release();
}

void RestoreForModule(void* handle) {
  std::vector<void*>& live = LiveSnapshots();
  // The handle is compared as a bare address and not followed until it is found, so a stale one
  // does no harm here.
  const auto found = std::find(live.begin(), live.end(), handle);
  if (handle == nullptr || found == live.end()) return;
  live.erase(found);
  // Ownership comes back from the module here; the snapshot is freed on return, even if restoring
  // it throws.
  const std::unique_ptr<ScreenSnapshot> snapshot(static_cast<ScreenSnapshot*>(handle));
  RestoreScreen(*snapshot);
}

// The text buffer serves both ways. Up to 255 bytes are read from it and up to 255 written back,
// however short the text was on entry, so the module must provide that room; no closing zero is
// written. A keep of 0 passes false for both flags, 1 sets the first, and 2 sets both.
int LineInputForModule(int column, int row, int fg, int bg, char* text, std::size_t* length,
                       int width, int keep) {
  std::string field(text, std::min<std::size_t>(*length, 255));
  std::uint8_t accepted = 0;
  LineInput(column, row, fg, bg, field, width, keep != 0, accepted, '\0', keep == 2);
  *length = std::min<std::size_t>(field.size(), 255);
  std::memcpy(text, field.data(), *length);
  return accepted;
}

void MessageForModule(const StatisticsLine* lines, std::size_t count, std::int16_t sirenCount) {
  std::vector<MessageLine> shown;
  for (std::size_t i = 0; i < count; ++i) {
    // The row goes before the column here, the reverse of WriteAt's order.
    shown.push_back({0, lines[i].row, lines[i].column, View(lines[i].text, lines[i].length)});
  }
  WithErrorBox<ErrorBox>([&](ErrorBox& box) { box.ShowMessage(shown, sirenCount); });
}

// The entries are matched to the fields of StatisticsToolkit by position, so a new or moved field
// needs the same change here. The version comes first: the module's Initialise compares it with
// its own and keeps no toolkit when they differ.
const StatisticsToolkit kToolkit = {
    kStatisticsAbiVersion,
    [](int column, int row, int fg, int bg, const char* text, std::size_t length) {
      WriteAt(column, row, fg, bg, View(text, length));
    },
    [](int x1, int y1, int x2, int y2, int fg, int bg, int shadow, int delayMs, char fill,
       int style, const char* title, std::size_t length) {
      DrawWindow(x1, y1, x2, y2, fg, bg, shadow != 0, delayMs, fill, style, View(title, length));
    },
    [](int x, int y, int fg, int bg, const char* text, std::size_t length, int shadow) {
      LabelBox(x, y, fg, bg, View(text, length), shadow != 0);
    },
    [](int x, int y, int fg, int bg, const char* question, std::size_t length, char letter1,
       char letter2, int shadow) {
      return AskChoice(x, y, fg, bg, View(question, length), letter1, letter2, shadow != 0);
    },
    [] { HideCursor(); },
    SaveForModule,
    RestoreForModule,
    [] { return MonoScreen() ? 1 : 0; },
    [] { return TheMachine().keyboard.KeyPressed() ? 1 : 0; },
    [] { return TheMachine().keyboard.ReadKey(); },
    LineInputForModule,
    [] { MouseReset(); },
    [] { MouseShow(); },
    [] { MouseHide(); },
    [](std::int32_t* x, std::int32_t* y, std::int32_t* buttons) { MouseStatus(*x, *y, *buttons); },
    [](int milliseconds) { Pause(milliseconds); },
    [](std::int16_t code, std::int16_t sirenCount) { ReportError<ErrorBox>(code, sirenCount); },
    [](std::int16_t code, std::int16_t sirenCount) {
      ReportError<GraphErrorBox>(code, sirenCount);
    },
    MessageForModule,
    [](const char* name, std::size_t length, std::uint8_t* attributes) {
      // In the file services the out pointers are turned into references, so the module may not
      // pass null for them.
      return Dos().GetAttributes(View(name, length), *attributes);
    },
    [](const char* name, std::size_t length, int accessMode, int* handle) {
      return Dos().Open(View(name, length), accessMode, *handle);
    },
    [](const char* name, std::size_t length, int* handle) {
      return Dos().Create(View(name, length), *handle);
    },
    [](int handle, void* buffer, std::size_t count, std::size_t* done) {
      return Dos().Read(handle, buffer, count, *done);
    },
    [](int handle, const void* buffer, std::size_t count, std::size_t* done) {
      return Dos().Write(handle, buffer, count, *done);
    },
    [](int handle) { return Dos().Close(handle); },
    [](const char* name, std::size_t length) { return Dos().Erase(View(name, length)); },
    [](int handle) { return Dos().Commit(handle); },
    [](const char* from, std::size_t fromLength, const char* to, std::size_t toLength) {
      return Dos().Replace(View(from, fromLength), View(to, toLength));
    },
    [](char* text, std::size_t capacity) {
      std::string folder;
      Dos().GetDir(0, folder);
      // Copies what fits, without a closing zero, but returns the full length: a folder of 70
      // characters with a capacity of 64 copies 64 and returns 70, which tells the module that it
      // was cut.
      std::memcpy(text, folder.data(), std::min(capacity, folder.size()));
      return folder.size();
    },
};

}  // namespace

// The module stores this address at initialisation, so the table has to be a static object and not
// a temporary.
const StatisticsToolkit& HostToolkit() {
  return kToolkit;
}

}  // namespace tarmelon
