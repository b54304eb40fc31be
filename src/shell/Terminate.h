// The one way the program ends through its own choice.
#pragma once

#include <string_view>

namespace tarmelon {

// Gives the screen back cleared with the message at the top-left and, unless the DOS shell
// was used, the elapsed time below it; ends with status 0. Never returns.
[[noreturn]] void Terminate(std::string_view message);

// "GRACIAS POR USAR ESTE PROGRAMA DE: " and the credit setting.
[[noreturn]] void TerminateWithFarewell();

}  // namespace tarmelon
