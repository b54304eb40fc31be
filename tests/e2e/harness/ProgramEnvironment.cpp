/*
 * Builds what execve needs as environment: the inherited variables minus those that affect
 * drawing, then fixed values, then the caller's, and turns string lists into null-ended pointer
 * arrays.
 */
#include "ProgramEnvironment.h"

#include <algorithm>
#include <string_view>

extern char** environ;

namespace tarmelon::e2e {

std::vector<std::string> ProgramEnvironment(
    const std::string& term, const std::vector<std::pair<std::string, std::string>>& settings) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view v(*e);
    const std::string_view name = v.substr(0, v.find('='));
    if (name == "TERM" || name == "COLORTERM" || name == "NO_COLOR" || name == "ESCDELAY" ||
        name == "LANG" || name.starts_with("LC_") || name.starts_with("TARMELON_") ||
        name == "COLUMNS" || name == "LINES") {
      continue;
    }
    env.emplace_back(v);
  }
  env.push_back("TERM=" + term);
  env.push_back("LC_ALL=C.UTF-8");
  for (const auto& [name, value] : settings) {
    // Erasing first keeps one entry per name, so a later setting wins. The "=" stops PATH from
    // also removing PATHEXT.
    std::erase_if(env, [&](const std::string& e) { return e.starts_with(name + "="); });
    env.push_back(name + "=" + value);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  // These point into the strings themselves, so the vector must outlive them unchanged.
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace tarmelon::e2e
