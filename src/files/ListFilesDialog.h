// The command that lists a directory with wildcards ([1]) or looks for a file along a list
// of directories ([2]), chosen by key or by a click with either button.
#pragma once

namespace tarmelon {

void ListFilesDialog();

}  // namespace tarmelon
