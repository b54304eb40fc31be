// What the program answers on its standard output, without a terminal, when its first
// parameter asks for help or for its version. Any other first parameter (NO_RATON among
// them) is the desktop's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarmelon {

// The UTF-8 text for `--help`, `-h` or `--version`; nothing for any other parameter.
std::optional<std::string> CommandLineAnswer(std::string_view first);

}  // namespace tarmelon
