/*
 * Checks which names a DOS pattern matches, how accented letters are folded, and how a long run of
 * stars is handled. A table of pattern, name and answer drives the first test.
 */
#include <gtest/gtest.h>

#include <string>

#include "Cp437.h"
#include "dos/Wildcard.h"

namespace tarmelon::dos {
namespace {

TEST(Wildcard, MatchesAsDosDoes) {
  struct Case {
    const char* pattern;
    const char* name;
    bool match;
  };
  const Case cases[] = {
      {"*.*", "README", true},
      {"*.*", ".", true},
      {"*", "a.b.c", true},
      {"*.txt", "NOTAS.TXT", true},
      {"*.txt", "notas.txt.bak", false},
      {"*.txt", "a.b.txt", true},
      {"n?tas.*", "NOTAS.TXT", true},
      {"FOO?????.???", "FOO.TXT", true},
      {"FOO?????.???", "FOO", true},
      {"FOO?????.???", "FOOBARBAZ1.TXT", false},
      {"?", "", true},
      {"?", "ab", false},
      {"FOO.*", "FOO", true},
      {"*.", "FOO", true},
      {"*.", "FOO.C", false},
      {"a*b*c", "aXbYc", true},
      {"a*b*c", "aXbY", false},
      {"*.txt", ".", false},
      {"foo", "FOO", true},
      {"foo", "foo2", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.match) << c.pattern << " vs " << c.name;
  }
}

TEST(Wildcard, FoldsCodePage437LettersOfBothCases) {
  EXPECT_TRUE(MatchesWildcard("*ñ*"_cp, "ESPAÑA"_cp));
  EXPECT_TRUE(MatchesWildcard("canción.*"_cp, "CANCIóN.TXT"_cp));
  EXPECT_FALSE(MatchesWildcard("á"_cp, "A"));  // á has no capital in code page 437
}

TEST(Wildcard, LongPatternsStayQuick) {
  // A matcher that tried every way of sharing the name among 200 stars would practically never
  // return, so slowness shows as a hang.
  const std::string pattern = std::string(200, '*') + "b";
  const std::string name(255, 'a');
  EXPECT_FALSE(MatchesWildcard(pattern, name));
  EXPECT_FALSE(HasWildcards("plain.txt"));
  EXPECT_TRUE(HasWildcards("a?.txt"));
}

}  // namespace
}  // namespace tarmelon::dos
