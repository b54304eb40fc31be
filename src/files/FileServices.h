// The DOS services the file and directory commands call: the machine's.
#pragma once

#include "dos/DosServices.h"

namespace tarmelon {

dos::DosServices& Dos();

// Closes the handle; a failure is shown in its error box once and not offered again, as a
// failed close has let the handle go all the same. True when the close succeeded.
bool CloseReported(int handle);

}  // namespace tarmelon
