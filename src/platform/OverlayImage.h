// The check of an overlay file before the dynamic loader maps it: the loader trusts the
// file's headers, so a file cut short is mapped beyond its end (a bus error at the first
// touch) and damaged headers send it to places the file does not hold.
#pragma once

#include <cstdint>
#include <span>

namespace tarmelon {

// Whether `file`, the whole overlay file, is a shared object of this machine that holds
// everything its headers say it holds, with headers that agree with each other: segments
// inside the file, in order and without holes, the tables the loader reads inside them, and
// every section where its segment puts it.
bool OverlayImageSound(std::span<const std::uint8_t> file);

}  // namespace tarmelon
