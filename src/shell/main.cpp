// Tarmelon: the desktop on the controlling terminal.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "Machine.h"
#include "Program.h"
#include "Settings.h"
#include "TerminalBackend.h"
#include "dos/DriveSettings.h"

int main(int argc, char** argv) {
  using namespace tarmelon;
  // Answered before anything else is read or the terminal is touched.
  if (const auto answer = AnswerCommandLine({argv + 1, argv + argc})) {
    if (answer->refused) {
      std::fputs(answer->text.c_str(), stderr);
      return 2;
    }
    std::fputs(answer->text.c_str(), stdout);
    // Output is buffered, so a failed write, to a full disk for instance, may show only at the
    // flush; it then ends with 2.
    return std::fflush(stdout) == 0 ? 0 : 2;
  }
  const auto getenv = [](const char* name) { return std::getenv(name); };
  auto parsed = ParseSettings(getenv);
  if (auto* message = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "%s\n", message->c_str());
    return 2;
  }
  std::string cwd;
  // With a null buffer getcwd allocates the text itself, hence the free. If it fails, cwd stays
  // empty and the start goes on.
  if (char* here = getcwd(nullptr, 0)) {
    cwd = here;
    std::free(here);
  }
  auto drives = dos::ParseDriveSettings(getenv, cwd);
  if (auto* message = std::get_if<std::string>(&drives)) {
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
    // The machine works on the terminal, so this block ends its life before the terminal is
    // closed.
    Machine machine(*terminal, std::get<Settings>(parsed),
                    std::vector<std::string>(argv + 1, argv + argc),
                    std::move(std::get<dos::DriveTable>(drives)));
    // RunProgram does not return: the normal end arrives as ProgramExit. It is caught inside the
    // block because LeftText still needs the machine's video.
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
