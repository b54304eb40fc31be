/*
 * Translates one name at a time between DOS and a host directory. Towards the host it tries the
 * exact spelling, then a scan ignoring case, then the aliases; towards DOS it takes the name
 * itself where that converts exactly, else its alias.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "Cp437.h"
#include "DriveState.h"
#include "ShortNames.h"

namespace tarmelon::dos {

std::string JoinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string MatchHostName(const std::string& hostDir, std::string_view dosName) {
  const std::string exact = Cp437ToUtf8(dosName);
  struct stat st {};
  if (lstat(JoinHost(hostDir, exact).c_str(), &st) == 0) return exact;

  std::string best;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(hostDir.c_str()), closedir);
  if (!dir) return best;
  while (const dirent* e = readdir(dir.get())) {
    const std::string_view name = e->d_name;
    if (name == "." || name == "..") continue;
    // readdir promises no order, so the smallest match in byte order wins: of "Readme" and
    // "README", "README" is taken whichever is listed first.
    if (!best.empty() && name >= best) continue;
    const ShownName shown = ShowHostName(name);
    if (shown.exact && EqualsIgnoringCase(shown.cp437, dosName)) best = name;
  }
  if (best.empty() && dosName.find('~') != std::string_view::npos) {
    best = ShortNames::OfDirectory(hostDir).NameOf(dosName);
  }
  return best;
}

std::string DosNameOf(const std::string& hostDir, const std::string& hostName) {
  ShownName shown = ShowHostName(hostName);
  if (shown.exact) return shown.cp437;
  return ShortNames::OfDirectory(hostDir).AliasOf(hostName);
}

}  // namespace tarmelon::dos
