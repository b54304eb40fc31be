// The directory listing on the whole screen: every entry that matches a specification, 22
// to a page, then the total, the DOS version and the credit line.
#pragma once

#include <string_view>

namespace tarmelon {

// 1 when it listed at least one entry, 0 when it reported an error in the error box.
int ListFiles(std::string_view specification);

}  // namespace tarmelon
