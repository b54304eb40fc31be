// The search for a file by name along a typed list of directories.
#pragma once

#include <string>
#include <string_view>

namespace tarmelon {

// The first of these that names an existing file (neither a directory nor a volume label):
// the name as typed, then the name in each directory of the list, in order, separated by
// semicolons. Each entry is taken as typed, blanks included; an empty one is the current
// drive's root. Empty when none does. Subdirectories are not searched.
std::string FindInDirs(std::string_view name, std::string_view dirList);

}  // namespace tarmelon
