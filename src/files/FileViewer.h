// The paged file viewer: a name typed in the operation window, the file's lines on the whole
// screen 22 at a time, again until Esc in the name field.
#pragma once

#include "RetryQuestion.h"

namespace tarmelon {

// `stop` ends the program when a file cannot be closed and the user gives up.
void FileViewer(ProgramStop stop);

}  // namespace tarmelon
