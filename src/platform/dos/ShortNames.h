// The 8.3 aliases of one host directory, NAME~N.EXT in the Windows way. The assignment
// depends only on the set of names, never on the order the host lists them in.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tarmelon::dos {

class ShortNames {
 public:
  // Host names (UTF-8 bytes), "." and ".." excluded.
  explicit ShortNames(std::vector<std::string> hostNames);
  // Reads the names of a host directory; an unreadable one gives an empty table.
  static ShortNames OfDirectory(const std::string& hostDir);

  // The alias of a host name of the directory (code page 437, upper case); empty when the
  // name is not in the table or no alias was left for it.
  std::string AliasOf(std::string_view hostName) const;
  // The host name an alias stands for (compared without regard to case); empty if none.
  std::string NameOf(std::string_view alias) const;

 private:
  std::unordered_map<std::string, std::string> aliasOfName_;
  std::unordered_map<std::string, std::string> nameOfAlias_;
};

}  // namespace tarmelon::dos
