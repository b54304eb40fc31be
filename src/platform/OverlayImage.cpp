#include "OverlayImage.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>
#include <vector>

namespace tarmelon {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Header = ElfW(Ehdr);
using Segment = ElfW(Phdr);
using Section = ElfW(Shdr);

constexpr unsigned char kClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char kData =
    std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
#if defined(__x86_64__)
constexpr std::uint16_t kMachine = EM_X86_64;
#elif defined(__i386__)
constexpr std::uint16_t kMachine = EM_386;
#elif defined(__aarch64__)
constexpr std::uint16_t kMachine = EM_AARCH64;
#elif defined(__arm__)
constexpr std::uint16_t kMachine = EM_ARM;
#elif defined(__riscv)
constexpr std::uint16_t kMachine = EM_RISCV;
#elif defined(__powerpc64__)
constexpr std::uint16_t kMachine = EM_PPC64;
#elif defined(__s390x__)
constexpr std::uint16_t kMachine = EM_S390;
#else
#error "the ELF machine of this host is not known"
#endif

// The smallest page a loader maps with.
constexpr std::uint64_t kPage = 4096;

bool Fits(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
  return offset <= limit && size <= limit - offset;
}

template <class T>
std::optional<std::vector<T>> Table(Bytes file, std::uint64_t offset, std::size_t count) {
  if (!Fits(offset, count * sizeof(T), file.size())) return std::nullopt;
  std::vector<T> out(count);
  std::memcpy(out.data(), file.data() + offset, count * sizeof(T));
  return out;
}

bool HeaderSound(const Header& h) {
  const unsigned char* id = h.e_ident;
  return std::memcmp(id, ELFMAG, SELFMAG) == 0 && id[EI_CLASS] == kClass && id[EI_DATA] == kData &&
         id[EI_VERSION] == EV_CURRENT &&
         (id[EI_OSABI] == ELFOSABI_SYSV || id[EI_OSABI] == ELFOSABI_GNU) && h.e_type == ET_DYN &&
         h.e_machine == kMachine && h.e_version == EV_CURRENT && h.e_ehsize == sizeof(Header) &&
         h.e_phentsize == sizeof(Segment) && h.e_phnum > 0 && h.e_phnum < PN_XNUM &&
         (h.e_shoff == 0 ? h.e_shnum == 0
                         : h.e_shentsize == sizeof(Section) && h.e_shnum > 0 &&
                               h.e_shnum < SHN_LORESERVE && h.e_shstrndx < h.e_shnum);
}

std::uint64_t End(const Segment& s) {
  return s.p_vaddr + s.p_memsz;
}

// A loaded segment inside the file, readable, its file part in its memory, mapped at an
// address that agrees with its place in the file.
bool LoadSound(const Segment& s, std::uint64_t fileSize) {
  const std::uint64_t align = s.p_align;
  return (s.p_flags & PF_R) != 0 && s.p_filesz <= s.p_memsz &&
         Fits(s.p_offset, s.p_filesz, fileSize) && Fits(s.p_vaddr, s.p_memsz, UINT64_MAX) &&
         (align <= 1 || (std::has_single_bit(align) && s.p_offset % align == s.p_vaddr % align)) &&
         s.p_offset % kPage == s.p_vaddr % kPage;
}

// In ascending order and not overlapping; the first maps the headers, which the loader
// reads from the image.
bool LoadsSound(const std::vector<Segment>& loads, const Header& h, std::uint64_t fileSize) {
  if (loads.empty() || loads.front().p_offset != 0 ||
      loads.front().p_filesz < h.e_phoff + h.e_phnum * sizeof(Segment)) {
    return false;
  }
  for (std::size_t i = 0; i < loads.size(); ++i) {
    if (!LoadSound(loads[i], fileSize)) return false;
    if (i > 0 && loads[i].p_vaddr < End(loads[i - 1])) return false;
  }
  return true;
}

// The loaded segment that holds `size` bytes from `address`, whose file part is `fileSize`
// bytes from `offset`; null when none does.
const Segment* Holder(const std::vector<Segment>& loads, std::uint64_t address, std::uint64_t size,
                      std::uint64_t offset, std::uint64_t fileSize) {
  for (const Segment& l : loads) {
    if (address < l.p_vaddr || !Fits(address - l.p_vaddr, size, l.p_memsz)) continue;
    if (fileSize == 0) return &l;
    if (offset >= l.p_offset && offset - l.p_offset == address - l.p_vaddr &&
        Fits(offset - l.p_offset, fileSize, l.p_filesz)) {
      return &l;
    }
  }
  return nullptr;
}

// What the loader reads or protects in the image once it is mapped: each table once (the
// notes excepted), inside the loaded segments, as large in the file as in memory; the one
// dynamic table, and the table of segments where the header puts it.
bool TablesSound(const std::vector<Segment>& all, const std::vector<Segment>& loads,
                 const Header& h) {
  constexpr std::uint32_t kOnce[] = {PT_DYNAMIC,      PT_INTERP,       PT_PHDR,     PT_TLS,
                                     PT_GNU_EH_FRAME, PT_GNU_PROPERTY, PT_GNU_RELRO};
  for (std::uint32_t type : kOnce) {
    const auto count = std::ranges::count(all, type, &Segment::p_type);
    if (count > 1 || (type == PT_DYNAMIC && count == 0)) return false;
  }
  for (const Segment& s : all) {
    if (s.p_type == PT_LOAD || s.p_type == PT_GNU_STACK) continue;
    if (s.p_type == PT_TLS) {  // its uninitialised part takes no room in the image
      if (!Holder(loads, s.p_vaddr, s.p_filesz, s.p_offset, s.p_filesz)) return false;
      continue;
    }
    if (s.p_filesz != s.p_memsz || !Holder(loads, s.p_vaddr, s.p_memsz, s.p_offset, s.p_filesz)) {
      return false;
    }
    if (s.p_type == PT_DYNAMIC && s.p_filesz == 0) return false;
    if (s.p_type == PT_PHDR &&
        (s.p_offset != h.e_phoff || s.p_filesz != h.e_phnum * sizeof(Segment))) {
      return false;
    }
  }
  return true;
}

// Every section inside the file, and each one that is loaded where a segment of the right
// kind puts it: a damaged segment header maps other bytes than its sections, a damaged
// section header no longer matches its segment.
bool SectionsSound(const std::vector<Section>& sections, const std::vector<Segment>& loads,
                   std::uint64_t fileSize) {
  for (const Section& s : sections) {
    const bool inFile = s.sh_type != SHT_NOBITS && s.sh_type != SHT_NULL;
    if (inFile && !Fits(s.sh_offset, s.sh_size, fileSize)) return false;
    if ((s.sh_flags & SHF_ALLOC) == 0 || s.sh_size == 0) continue;
    if (s.sh_type == SHT_NOBITS && (s.sh_flags & SHF_TLS) != 0) continue;
    const Segment* l = Holder(loads, s.sh_addr, s.sh_size, s.sh_offset, inFile ? s.sh_size : 0);
    if (l == nullptr || ((s.sh_flags & SHF_EXECINSTR) != 0 && (l->p_flags & PF_X) == 0) ||
        ((s.sh_flags & SHF_WRITE) != 0 && (l->p_flags & PF_W) == 0)) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool OverlayImageSound(Bytes file) {
  const auto header = Table<Header>(file, 0, 1);
  if (!header || !HeaderSound(header->front())) return false;
  const Header& h = header->front();
  const auto segments = Table<Segment>(file, h.e_phoff, h.e_phnum);
  const auto sections = Table<Section>(file, h.e_shoff, h.e_shnum);
  if (!segments || !sections) return false;
  // The table of section names is one of strings: a table read from the wrong place, such
  // as a run of zeros, seldom gives one.
  if (!sections->empty() && (*sections)[h.e_shstrndx].sh_type != SHT_STRTAB) return false;
  std::vector<Segment> loads;
  for (const Segment& s : *segments) {
    if (s.p_type == PT_LOAD) loads.push_back(s);
  }
  return LoadsSound(loads, h, file.size()) && TablesSound(*segments, loads, h) &&
         SectionsSound(*sections, loads, file.size());
}

}  // namespace tarmelon
