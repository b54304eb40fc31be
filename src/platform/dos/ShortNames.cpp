#include "ShortNames.h"

#include <dirent.h>

#include <algorithm>
#include <memory>

#include "DosName.h"

namespace tarmelon::dos {
namespace {

// The characters of a name that may go into an alias: blanks dropped, the ones short names
// cannot hold (the "?" of a character code page 437 lacks among them) turned into '_'.
std::string AliasChars(std::string_view cp437) {
  std::string out;
  for (char c : cp437) {
    if (c == ' ') continue;
    const char up = UpperCp437(c);
    out += IsShortNameChar(up) ? up : '_';
  }
  return out;
}

struct Basis {
  std::string base;  // up to 6 characters
  std::string ext;   // up to 3 characters, without the dot
};

Basis MakeBasis(std::string_view s) {
  while (!s.empty() && (s.front() == '.' || s.front() == ' ')) s.remove_prefix(1);
  const auto dot = s.rfind('.');
  std::string base;
  std::string ext;
  if (dot == std::string_view::npos) {
    base = AliasChars(s);
  } else {
    std::string head(s.substr(0, dot));
    head.erase(std::remove(head.begin(), head.end(), '.'), head.end());
    base = AliasChars(head);
    ext = AliasChars(s.substr(dot + 1)).substr(0, 3);
  }
  if (base.empty()) base = "_";
  return {base.substr(0, 6), ext};
}

std::string Candidate(const Basis& b, int n) {
  const std::string tail = "~" + std::to_string(n);
  std::string alias = b.base.substr(0, 8 - tail.size()) + tail;
  if (!b.ext.empty()) alias += "." + b.ext;
  return alias;
}

}  // namespace

ShortNames::ShortNames(std::vector<std::string> names) : names_(std::move(names)) {
  std::sort(names_.begin(), names_.end());
  names_.erase(std::unique(names_.begin(), names_.end()), names_.end());
  aliases_.resize(names_.size());
  indexOfAlias_.reserve(names_.size());
  std::vector<std::uint32_t> longNames;
  // Names that already fit 8.3 keep them, the first in byte order winning a clash of case.
  for (std::uint32_t i = 0; i < names_.size(); ++i) {
    const std::string& name = names_[i];
    // Plain ASCII is its own code page 437 form; only other names need converting.
    const bool fits =
        IsAscii(name) ? IsShortName(name) && Claim(UpperCp437(name), i) : ClaimConverted(i);
    if (!fits) longNames.push_back(i);
  }
  std::unordered_map<std::string, int> nextNumber;  // by basis, to keep long runs linear
  for (const std::uint32_t i : longNames) {
    const Basis b =
        IsAscii(names_[i]) ? MakeBasis(names_[i]) : MakeBasis(ShowHostName(names_[i]).cp437);
    int& n = nextNumber.try_emplace(b.base + "." + b.ext, 1).first->second;
    while (n <= 999999 && !Claim(Candidate(b, n), i)) ++n;
    ++n;
  }
}

bool ShortNames::ClaimConverted(std::uint32_t index) {
  const ShownName shown = ShowHostName(names_[index]);
  return shown.exact && IsShortName(shown.cp437) && Claim(UpperCp437(shown.cp437), index);
}

bool ShortNames::Claim(std::string alias, std::uint32_t index) {
  if (!indexOfAlias_.try_emplace(alias, index).second) return false;
  aliases_[index] = std::move(alias);
  return true;
}

ShortNames ShortNames::OfDirectory(const std::string& hostDir) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(hostDir.c_str()), closedir);
  if (dir) {
    while (const dirent* e = readdir(dir.get())) {
      const std::string_view n = e->d_name;
      if (n != "." && n != "..") names.emplace_back(n);
    }
  }
  return ShortNames(std::move(names));
}

std::string ShortNames::AliasOf(std::string_view hostName) const {
  const auto it = std::lower_bound(names_.begin(), names_.end(), hostName);
  if (it == names_.end() || *it != hostName) return {};
  return aliases_[static_cast<std::size_t>(it - names_.begin())];
}

std::string ShortNames::NameOf(std::string_view alias) const {
  const auto it = indexOfAlias_.find(UpperCp437(alias));
  return it == indexOfAlias_.end() ? std::string() : names_[it->second];
}

}  // namespace tarmelon::dos
