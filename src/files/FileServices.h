// The DOS services the file and directory commands call: the machine's.
#pragma once

#include "dos/DosServices.h"

namespace tarmelon {

dos::DosServices& Dos();

}  // namespace tarmelon
