// Private temporary folders that must not outlive the program. Their owner removes each when
// done with it; an end by a termination signal removes those still there, as one of the
// fatal-signal actions.
#pragma once

#include <string>

namespace tarmelon::private_folders {

void Add(const std::string& path);
// Removes the folder, with everything in it.
void Remove(const std::string& path);

}  // namespace tarmelon::private_folders
