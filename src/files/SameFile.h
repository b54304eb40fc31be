// Whether the destination of a copy is the source itself under another name.
#pragma once

#include <string_view>

namespace tarmelon {

// `sourceHandle` is the source, open for reading and writing. True when `destination` is
// the same file: the same full name, or another name of it (a link). Leaves both files as
// they were and the source's position at its start.
bool IsSameFile(int sourceHandle, std::string_view source, std::string_view destination);

}  // namespace tarmelon
