// The window that shows the file a search found, with one line for each attribute.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarmelon {

// Waits for Enter, Esc or a click on "<ENTER>" or the close box; gives the screen back.
void FoundFileWindow(std::string_view path, std::uint8_t attributes);

}  // namespace tarmelon
