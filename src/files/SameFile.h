// Whether the destination of a copy is the source itself under another name.
#pragma once

#include <string_view>

namespace tarmelon {

// True when `destination` is the source itself: the same full name, or another name of the
// same file (a link, a path through another drive). Reads nothing of either file.
bool IsSameFile(std::string_view source, std::string_view destination);

// The same typed text in any case, or IsSameFile: a name that does not resolve still counts
// as the source itself when it is the source's own text.
bool NamesSameFile(std::string_view source, std::string_view destination);

}  // namespace tarmelon
