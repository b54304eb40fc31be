// The names of one host directory and their 8.3 aliases, NAME~N.EXT in the Windows way. The
// assignment depends only on the set of names, never on the order the host lists them in.
#pragma once

#include <cstdint>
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

  // The names in byte order, with their aliases.
  std::size_t Count() const { return names_.size(); }
  const std::string& NameAt(std::size_t i) const { return names_[i]; }
  const std::string& AliasAt(std::size_t i) const { return aliases_[i]; }

 private:
  bool Claim(std::string alias, std::uint32_t index);
  bool ClaimConverted(std::uint32_t index);

  std::vector<std::string> names_;    // sorted
  std::vector<std::string> aliases_;  // by the index of names_; short, so held inline
  std::unordered_map<std::string, std::uint32_t> indexOfAlias_;
};

}  // namespace tarmelon::dos
