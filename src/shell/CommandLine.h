// What the program answers without a terminal, before anything else, when an argument is an
// option: `--help`, `-h` and `--version` are answered on the standard output, any other
// option is refused. Words (NO_RATON among them) are the desktop's.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace tarmelon {

struct CommandLineAnswer {
  std::string text;      // UTF-8
  bool refused = false;  // the text goes to the standard error and the status is 2
};

// The answer to the first argument that begins with '-'; nothing when none does.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const char* const> arguments);

}  // namespace tarmelon
