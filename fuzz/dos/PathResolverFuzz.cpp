// Any DOS path, against a small real drive: no crash, and never a host path outside the
// drive's folder (nor one with "." or ".." in it).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "dos/DriveState.h"

namespace {

using tarmelon::dos::DriveState;
using tarmelon::dos::DriveTable;
using tarmelon::dos::Resolved;

std::string MakeDrive() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarmelon-fuzz-XXXXXX").string();
  const std::string root = mkdtemp(pattern.data());
  for (const char* dir : {"/Sub", "/sub", "/Mis documentos", "/Mis documentos/Más", "/dír☃"}) {
    mkdir((root + dir).c_str(), 0755);
  }
  for (const char* file : {"/a.txt", "/A.TXT", "/Sub/Informe anual.docx", "/dír☃/x"}) {
    std::ofstream(root + file) << "x";
  }
  std::filesystem::create_symlink("..", root + "/Sub/up");  // a link is followed, not a path
  // The fuzzer ends through exit(): the drive goes with it.
  static std::string made;
  made = root;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(made, ignored);
  });
  return root;
}

bool Inside(const std::string& root, const std::string& path) {
  if (path.find('\0') != std::string::npos) return false;
  if (path != root && path.rfind(root + "/", 0) != 0) return false;
  const std::string rest = path.substr(root.size());
  return rest.find("/../") == std::string::npos && rest.find("/./") == std::string::npos &&
         !rest.ends_with("/..") && !rest.ends_with("/.") && rest.find("//") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string root = MakeDrive();
  static DriveState drives = [] {
    DriveTable t;
    t.drives[2] = {tarmelon::dos::Drive::Kind::Folder, root, "FUZZ"};
    t.drives[0].kind = tarmelon::dos::Drive::Kind::NoMedium;
    return DriveState(t);
  }();
  const std::string_view path(reinterpret_cast<const char*>(data), size);
  for (auto want : {DriveState::Want::Existing, DriveState::Want::Parent}) {
    Resolved r;
    if (drives.Resolve(path, want, r) == 0 && r.device == tarmelon::dos::Device::None &&
        !Inside(root, r.hostPath)) {
      std::abort();
    }
  }
  return 0;
}
