// The paged file viewer: a name typed in the operation window, the file's lines on the whole
// screen 22 at a time, again until Esc in the name field.
#pragma once

#include <functional>
#include <string_view>

namespace tarmelon {

// How the program ends when a file cannot be closed and the user gives up: the shell's
// common end, given the message.
using FatalStop = void (*)(std::string_view message);

void FileViewer(FatalStop stop);

// Closes through `close` (a DOS result code) until it succeeds; after each failure shows
// the error box and asks "¿Intentar De Nuevo? ", and on "N" ends through `stop`.
void CloseWithRetry(const std::function<int()>& close, FatalStop stop);

}  // namespace tarmelon
