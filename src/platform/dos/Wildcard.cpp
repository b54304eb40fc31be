/*
 * Compares DOS patterns with names by a table of prefixes, kept as two rows. MatchesWildcard
 * answers the match-all patterns at once, then tries the name as it is and, if it has no dot, with
 * one added.
 */
#include "Wildcard.h"

#include <string>
#include <vector>

#include "DosName.h"

namespace tarmelon::dos {
namespace {

// Pattern prefixes against name prefixes, one pattern character at a time: O(m*n), so no
// pattern can make it take exponential time.
bool Match(std::string_view p, std::string_view n) {
  // row[j] tells whether the pattern so far matches the first j characters. For "A*" and "AB" it
  // goes from 1,0,0 to 0,1,0 to 0,1,1.
  std::vector<char> row(n.size() + 1, 0);
  std::vector<char> next(n.size() + 1, 0);
  row[0] = 1;
  for (char pc : p) {
    std::fill(next.begin(), next.end(), 0);
    for (std::size_t j = 0; j <= n.size(); ++j) {
      if (pc == '*') {
        // The star takes nothing (row[j]) or one character more (next[j - 1]).
        next[j] = static_cast<char>(row[j] || (j > 0 && next[j - 1]));
        continue;
      }
      if (!row[j]) continue;
      if (pc == '?') {
        if (j == n.size() || n[j] == '.') next[j] = 1;
        if (j < n.size()) next[j + 1] = 1;
      } else if (j < n.size() && UpperCp437(pc) == UpperCp437(n[j])) {
        next[j + 1] = 1;
      }
    }
    row.swap(next);
  }
  return row[n.size()] != 0;
}

}  // namespace

bool HasWildcards(std::string_view pattern) {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

bool MatchesWildcard(std::string_view pattern, std::string_view name) {
  if (pattern == "*" || pattern == "*.*") return true;
  if (Match(pattern, name)) return true;
  return name.find('.') == std::string_view::npos && Match(pattern, std::string(name) + ".");
}

}  // namespace tarmelon::dos
