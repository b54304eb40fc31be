/*
 * Builds one candidate path after another and asks DOS for its attributes, so the earliest match
 * wins.
 */
#include "FindInDirs.h"

#include <cstdint>

#include "FileServices.h"
#include "dos/DosErrors.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

bool NamesAFile(const std::string& path) {
  std::uint8_t attributes = 0;
  // A failed call counts as no file, so a bad directory is passed over without an error box.
  return Dos().GetAttributes(path, attributes) == dos::kOk &&
         (attributes & (dos::kDirectory | dos::kVolumeLabel)) == 0;
}

}  // namespace

std::string FindInDirs(std::string_view name, std::string_view dirList) {
  if (std::string typed(name); NamesAFile(typed)) return typed;
  while (!dirList.empty()) {
    const std::size_t semicolon = dirList.find(';');
    std::string candidate(dirList.substr(0, semicolon));
    dirList =
        semicolon == std::string_view::npos ? std::string_view() : dirList.substr(semicolon + 1);
    // An empty entry is the current drive's root, as "\\name".
    if (candidate.empty() || (candidate.back() != ':' && candidate.back() != '\\')) {
      // "C:\DOS" gains a backslash, while "A:" stays as it is and gives "A:name", in that drive's
      // current directory.
      candidate += '\\';
    }
    candidate += name;
    if (NamesAFile(candidate)) return candidate;
  }
  return {};
}

}  // namespace tarmelon
