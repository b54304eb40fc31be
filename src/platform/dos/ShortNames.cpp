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
    out += IsShortName(std::string_view(&up, 1)) ? up : '_';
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

ShortNames::ShortNames(std::vector<std::string> names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  std::vector<const std::string*> longNames;
  // Names that already fit 8.3 keep them, the first in byte order winning a clash of case.
  for (const std::string& name : names) {
    const ShownName shown = ShowHostName(name);
    if (shown.exact && IsShortName(shown.cp437)) {
      std::string alias = UpperCp437(shown.cp437);
      if (nameOfAlias_.emplace(alias, name).second) {
        aliasOfName_.emplace(name, std::move(alias));
        continue;
      }
    }
    longNames.push_back(&name);
  }
  std::unordered_map<std::string, int> nextNumber;  // by basis, to keep long runs linear
  for (const std::string* name : longNames) {
    const Basis b = MakeBasis(ShowHostName(*name).cp437);
    const std::string key = b.base + "." + b.ext;
    int& n = nextNumber.try_emplace(key, 1).first->second;
    for (; n <= 999999; ++n) {
      std::string alias = Candidate(b, n);
      if (nameOfAlias_.emplace(alias, *name).second) {
        aliasOfName_.emplace(*name, std::move(alias));
        ++n;
        break;
      }
    }
  }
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
  const auto it = aliasOfName_.find(std::string(hostName));
  return it == aliasOfName_.end() ? std::string() : it->second;
}

std::string ShortNames::NameOf(std::string_view alias) const {
  const auto it = nameOfAlias_.find(UpperCp437(alias));
  return it == nameOfAlias_.end() ? std::string() : it->second;
}

}  // namespace tarmelon::dos
