#include "Overlay.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "Machine.h"
#include "OverlayImage.h"
#include "dos/DosName.h"

namespace tarmelon {
namespace {

namespace fs = std::filesystem;

struct OpenOverlay {
  void* handle = nullptr;
  const StatisticsModule* module = nullptr;

  void Close() {
    if (handle != nullptr) dlclose(handle);
    handle = nullptr;
    module = nullptr;
  }
  ~OpenOverlay() { Close(); }
};

OpenOverlay& Current() {
  static OpenOverlay overlay;
  return overlay;
}

// DOS names know no case: the exact name first, then any spelling of it.
fs::path FindIn(const fs::path& folder, std::string_view name) {
  std::error_code ec;
  fs::path exact = folder / fs::path(name);
  // The link itself is tested, not its target, so a dangling link counts as found and Load then
  // answers an I/O error instead of not found.
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (dos::EqualsIgnoringCase(it->path().filename().string(), name)) return it->path();
  }
  return {};
}

// The whole file, or none when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWhole(const fs::path& file) {
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  bool read = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  std::vector<std::uint8_t> bytes;
  if (read) bytes.reserve(static_cast<std::size_t>(st.st_size));
  std::array<std::uint8_t, 65536> block;
  while (read) {
    const ssize_t n = ::read(fd, block.data(), block.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      read = n == 0;
      break;
    }
    bytes.insert(bytes.end(), block.begin(), block.begin() + n);
  }
  close(fd);
  if (!read) return std::nullopt;
  return bytes;
}

std::int16_t Load(const fs::path& file) {
  // A file that is no regular one or cannot be read is refused by the read itself.
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWhole(file);
  if (!bytes) return kOverlayIoError;
  if (!TheMachine().heap.Has(kOverlayBufferBytes)) return kOverlayNoMemory;
  // The loader maps what the headers say without looking: a file cut short or damaged would
  // end the program with a signal instead of this code.
  if (!OverlayImageSound(*bytes)) return kOverlayIoError;
  std::error_code ec;
  void* handle = dlopen(fs::absolute(file, ec).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return kOverlayIoError;
  auto query = reinterpret_cast<StatisticsModuleQuery>(dlsym(handle, kStatisticsSymbol));
  const StatisticsModule* module = query != nullptr ? query() : nullptr;
  if (module == nullptr || module->version != kStatisticsAbiVersion) {
    dlclose(handle);
    return kOverlayIoError;
  }
  Current().handle = handle;
  Current().module = module;
  TheMachine().overlayBuffer = TheMachine().heap.Allocate(kOverlayBufferBytes);
  return kOverlayOk;
}

fs::path ProgramFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path();
}

}  // namespace

std::int16_t OverlayInitFrom(std::string_view name, std::span<const fs::path> folders) {
  // Closing comes first, so a failed call leaves no module open, and pointers from an earlier
  // OverlayModule call are no longer valid.
  Current().Close();
  if (name.empty() || name.find('/') != std::string_view::npos) return kOverlayError;
  for (const fs::path& folder : folders) {
    if (folder.empty()) continue;
    const fs::path file = FindIn(folder, name);
    // The first folder with a match decides; a load failure there does not move on to the next.
    if (!file.empty()) return Load(file);
  }
  return kOverlayNotFound;
}

std::int16_t OverlayInit(std::string_view name) {
  // The module is code: it is taken only from where the program itself was installed,
  // never from the current folder, where anyone's file could stand in for it.
  const fs::path program = ProgramFolder();
  const std::array<fs::path, 2> folders = {
      program, program.empty() ? fs::path() : program / TARMELON_OVERLAY_FROM_PROGRAM};
  return OverlayInitFrom(name, folders);
}

const StatisticsModule* OverlayModule() {
  return Current().module;
}

}  // namespace tarmelon
