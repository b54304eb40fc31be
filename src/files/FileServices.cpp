#include "FileServices.h"

#include <cassert>

namespace tarmelon {
namespace {
dos::DosServices* services = nullptr;
}  // namespace

dos::DosServices& Dos() {
  assert(services != nullptr && "the DOS services are handed over at start-up");
  return *services;
}

void UseDosServices(dos::DosServices& s) { services = &s; }

}  // namespace tarmelon
