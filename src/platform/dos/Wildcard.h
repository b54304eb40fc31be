// DOS wildcards on code page 437 names, without regard to case.
#pragma once

#include <string_view>

namespace tarmelon::dos {

bool HasWildcards(std::string_view pattern);

// '*' stands for any run of characters, dots included; '?' for one character, or for none
// at a dot or at the end (so FOO?????.??? matches FOO.TXT and FOO). "*.*" and "*" match
// every name; a name without a dot also matches as if it ended in one ("FOO.*", "*.").
bool MatchesWildcard(std::string_view pattern, std::string_view name);

}  // namespace tarmelon::dos
