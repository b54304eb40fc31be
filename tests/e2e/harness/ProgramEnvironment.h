// The environment a program under test starts with: the tests' own without what would change
// how it draws or paces (TERM, locale, colours, ESCDELAY, TARMELON_*, the size), then `term`,
// a UTF-8 locale and `settings` over them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tarmelon::e2e {

std::vector<std::string> ProgramEnvironment(
    const std::string& term, const std::vector<std::pair<std::string, std::string>>& settings);

// For execve: the strings' pointers, then a null.
std::vector<char*> Pointers(std::vector<std::string>& strings);

}  // namespace tarmelon::e2e
