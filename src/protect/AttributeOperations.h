// Showing the attributes of the first entry that matches a name, and setting a file's.
#pragma once

#include <cstdint>
#include <string_view>

namespace tarmelon {

// The name as typed, between blanks, on row 6 of the tool's windows.
void WriteTypedName(std::string_view name);

// Lists read-only, hidden, system, volume label and directory, and waits for Enter, Esc or a
// click. `shown` ends as 1 when they were displayed, 0 after the error box.
void ShowFileAttributes(std::string_view name, std::uint8_t& shown);

// Writes exactly the attributes asked for (every other of read-only, hidden, system and
// archive is cleared). `failed` ends as 1 after any error shown; a volume label is refused.
void ApplyFileAttributes(std::string_view name, bool readOnly, bool hidden, bool system,
                         bool archive, std::uint8_t& failed);

}  // namespace tarmelon
