// Any bytes as an overlay file: the check never reads outside them, and what it lets through
// is at least a whole ELF header and segment table of this machine.
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "OverlayImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!tarmelon::OverlayImageSound(std::span(data, size))) return 0;
  ElfW(Ehdr) header;
  if (size < sizeof header) std::abort();
  std::memcpy(&header, data, sizeof header);
  if (header.e_phoff + header.e_phnum * sizeof(ElfW(Phdr)) > size) std::abort();
  return 0;
}
