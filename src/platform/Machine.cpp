/*
 * Assembles the emulated machine around one backend and installs it as the one TheMachine()
 * returns until it is destroyed. The constructor sets the screen mode from the backend's colour
 * support. RunInterpreter and LeftText join the parts: the page becomes plain text before a child
 * takes the terminal, and the screen and mouse state are reset after it.
 */
#include "Machine.h"

#include <cassert>

#include "Cp437.h"

namespace tarmelon {
namespace {
Machine* current = nullptr;
}

Machine::Machine(Backend& backend_, const Settings& settings_, std::vector<std::string> args,
                 dos::DriveTable drives)
    : backend(backend_),
      settings(settings_),
      arguments(std::move(args)),
      pump(backend_, video, work, settings_.delayScale),
      keyboard(pump),
      mouse(pump),
      speaker(backend_, work),
      crt(video, speaker),
      clock(backend_, settings_.clockStart),
      heap(settings_.heapBytes),
      dos(std::move(drives), clock, backend_, work, settings_.dosMajor, settings_.dosMinor),
      timer(backend_, video) {
  assert(current == nullptr);
  const std::uint8_t mode = backend.Colour() ? kModeColour : kModeMono;
  video.SetModeByte(mode);
  crt.TextMode(mode);  // the mode in effect at start, and a blank page
  // Set last: if construction throws, the destructor does not run, and no pointer to a dead
  // machine may remain.
  current = this;
}

std::uint16_t Machine::EquipmentWord() const {
  // A configured word wins outright; otherwise the host's ports are counted anew at each call.
  if (settings.equipmentWord) return *settings.equipmentWord;
  return ProfileEquipmentWord(video.ModeByte(), CountHostPorts());
}

int Machine::RunInterpreter() {
  const int code = dos.RunInterpreter(environment, LeftText(video));
  pump.Invalidate();
  mouse.ForgetButtons();
  return code;
}

Machine::~Machine() {
  // Comes before any member is destroyed, while what a tick may use still exists.
  backend.StopTicks();
  current = nullptr;
}

Machine& TheMachine() {
  assert(current != nullptr);
  return *current;
}

void EndProgram(int status) {
  throw ProgramExit{status};
}

std::string LeftText(const VideoPage& video) {
  PageBytes page;
  video.CopyOut(page);
  const CursorState cur = video.Cursor();
  // A cursor at column 0 leaves its own row out: row 4 gives rows 1 to 4 at column 0, but 1 to 5
  // at column 10.
  const int lastRow = cur.column > 0 ? cur.row + 1 : cur.row;
  std::string out;
  for (int row = 1; row <= lastRow && row <= kRows; ++row) {
    std::string line;
    for (int col = 1; col <= kColumns; ++col) {
      line.push_back(static_cast<char>(page[static_cast<std::size_t>(CellOffset(col, row))]));
    }
    const auto end = line.find_last_not_of(' ');
    // A row of spaces finds no end and is erased whole, yet still gives a newline, so the rows
    // below keep their places.
    line.erase(end == std::string::npos ? 0 : end + 1);
    for (char& c : line) {
      if (c == '\0') c = ' ';
    }
    out += Cp437ToUtf8(line, true);
    out += '\n';
  }
  return out;
}

}  // namespace tarmelon
