// The machine the program runs on: what it took from DOS, the BIOS, the mouse driver and its
// run-time, in one place. One machine is installed at a time; the program reaches it
// through TheMachine().
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "Backend.h"
#include "Crt.h"
#include "DosClock.h"
#include "EventPump.h"
#include "Heap.h"
#include "Keyboard.h"
#include "MachineProfile.h"
#include "MouseDriver.h"
#include "Settings.h"
#include "Speaker.h"
#include "Timer.h"
#include "VideoPage.h"
#include "WorkCount.h"
#include "dos/DosServices.h"
#include "dos/DriveTable.h"

namespace tarmelon {

class Machine {
 public:
  // `arguments` are the command-line parameters, without the program name.
  Machine(Backend& backend, const Settings& settings, std::vector<std::string> arguments = {},
          dos::DriveTable drives = {});
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Backend& backend;
  const Settings settings;
  const std::vector<std::string> arguments;
  // Draws, tones, pauses and file calls add to it themselves; a computation that tests the
  // keyboard adds each of its steps, or its tests are taken for a program that waits.
  WorkCount work;
  VideoPage video{work};
  EventPump pump;
  Keyboard keyboard;
  MouseDriver mouse;
  Speaker speaker;
  Crt crt;
  DosClock clock;
  Heap heap;
  HeapBlock overlayBuffer;  // taken from the heap for the run once the overlay file is open
  dos::DosServices dos;
  Timer timer;  // last: its ticks may start at once

  // DOS break checking (service 33h); this program keeps it off.
  bool breakChecking = false;

  // The program's environment (COMSPEC, SHELL); tests put their own in its place.
  Getenv environment = [](const char* name) { return std::getenv(name); };

  // The BIOS's equipment word (int 11h): TARMELON_EQUIPMENT, else our profile of the host.
  std::uint16_t EquipmentWord() const;
  // The BIOS's count of conventional memory in kilobytes (int 12h).
  std::uint16_t MemorySizeKb() const { return kConventionalMemoryKb; }

  // The command interpreter with the terminal given back, the page's text (to the cursor)
  // left on the normal screen for it; the next frame goes out whole. A DOS code, as
  // DosServices::RunInterpreter gives it.
  int RunInterpreter();

  int DosMajor() const { return settings.dosMajor; }
  int DosMinor() const { return settings.dosMinor; }
};

Machine& TheMachine();

// Ends the program with an exit status: unwinds to main, which gives the terminal back.
struct ProgramExit {
  int status;
};
[[noreturn]] void EndProgram(int status);

// The text the program leaves on its screen for the user, as UTF-8 lines: the rows from the
// top to the cursor's row, without trailing blanks.
std::string LeftText(const VideoPage& video);

}  // namespace tarmelon
