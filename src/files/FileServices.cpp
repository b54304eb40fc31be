#include "FileServices.h"

#include "Machine.h"

namespace tarmelon {

dos::DosServices& Dos() {
  return TheMachine().dos;
}

}  // namespace tarmelon
