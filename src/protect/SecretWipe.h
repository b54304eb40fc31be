// Secrets do not outlive their use: the memory that held them is overwritten with zeros in
// a way the compiler may not leave out.
#pragma once

#include <cstddef>
#include <string>

namespace tarmelon {

void WipeBytes(void* bytes, std::size_t count);

// The whole buffer, not only the part in use, then the text emptied.
void WipeText(std::string& text);

}  // namespace tarmelon
