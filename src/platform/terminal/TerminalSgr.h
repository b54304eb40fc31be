// Select Graphic Rendition sequences: only the parts of the style that change are sent.
#pragma once

#include <string>

#include "ColourMap.h"

namespace tarmelon {

// Appends the sequence that takes the terminal from `from` (nullptr: unknown, so the
// attributes are reset first) to `to`. Appends nothing when they look the same.
void AppendSgr(const CellStyle* from, const CellStyle& to, ColourDepth depth, std::string& out);

}  // namespace tarmelon
