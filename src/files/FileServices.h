// The DOS services the file and directory commands call. The program hands over the
// machine's services once at start-up; tests hand over their own, over temporary folders.
#pragma once

#include "dos/DosServices.h"

namespace tarmelon {

dos::DosServices& Dos();
void UseDosServices(dos::DosServices& services);

}  // namespace tarmelon
