// Private temporary folders that must not outlive the program. Their owner removes each when
// done with it; an end by a termination signal, which runs no owner's clean-up, removes those
// still there.
#pragma once

#include <string>

namespace tarmelon::private_folders {

void Add(const std::string& path);
// Removes the folder, with everything in it.
void Remove(const std::string& path);
// For the thread that ends the program on a signal.
void RemoveAll();

}  // namespace tarmelon::private_folders
