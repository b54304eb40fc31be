// The Spanish descriptions of the graphics library's result codes, as the graphics error box
// draws them.
#pragma once

#include <cstdint>
#include <span>

#include "ErrorCatalogue.h"

namespace tarmelon {

// The lines of a graphics result code, or the single "ERROR DESCONOCIDO" line.
std::span<const MessageLine> GraphMessage(std::int16_t code);

}  // namespace tarmelon
