// The DOS services the file and directory commands call: the machine's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dos/DosServices.h"

namespace tarmelon {

dos::DosServices& Dos();

// Closes the handle; a failure is shown in its error box once and not offered again, as a
// failed close has let the handle go all the same. True when the close succeeded.
bool CloseReported(int handle);

// Writes all `count` bytes, with the retry question after a failure; a write that stores
// less than it was given is a failure, and trying again writes only what is still missing,
// so no byte is stored twice. False when given up.
bool WriteAllWithRetry(int handle, const std::uint8_t* data, std::size_t count);

}  // namespace tarmelon
