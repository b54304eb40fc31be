// Splits a typed file specification into drive, directory, name and extension, the way the
// engines find the drive a destination lands on.
#pragma once

#include <string>
#include <string_view>

namespace tarmelon {

struct PathParts {
  char driveLetter = ' ';  // upper case; a blank when none could be determined
  std::string dirPart;     // up to 70, upper case, normally starting with a backslash
  std::string namePart;    // up to 8, upper case
  std::string extPart;     // up to 4 with its dot, upper case; "." when there is none
};

// The cleaning before the split: colons after the first go, runs of dots and of backslashes
// shrink to one, trailing blanks and backslashes and leading blanks go.
std::string CleanPathSpec(std::string_view spec);

// Splits and completes from the current directories of the drives. A directory that cannot
// be read is reported with the retry question; given up, the parts stay as the split left
// them.
void SplitPath(std::string_view spec, PathParts& parts);

}  // namespace tarmelon
