// Tarmelon: the desktop on the controlling terminal.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "Machine.h"
#include "Program.h"
#include "Settings.h"
#include "TerminalBackend.h"

int main(int argc, char** argv) {
  using namespace tarmelon;
  auto parsed = ParseSettings([](const char* name) { return std::getenv(name); });
  if (auto* message = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }
  std::string error;
  auto terminal = TerminalBackend::Open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  int status = 0;
  std::string left;
  {
    Machine machine(*terminal, std::get<Settings>(parsed),
                    std::vector<std::string>(argv + 1, argv + argc));
    try {
      RunProgram();
    } catch (const ProgramExit& e) {
      status = e.status;
    }
    left = LeftText(machine.video);
  }
  terminal->Close(left);
  return status;
}
