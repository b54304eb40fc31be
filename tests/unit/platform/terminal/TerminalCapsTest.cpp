#include <gtest/gtest.h>

#include "TerminalCaps.h"

namespace tarmelon {
namespace {

TEST(TerminalCaps, PaddingIsDroppedAndEverythingElseKept) {
  const struct {
    std::string_view in, out;
  } cases[] = {
      {"\x1b[H\x1b[J$<50>", "\x1b[H\x1b[J"},
      {"\x1b(0$<2>", "\x1b(0"},
      {"$<5>\x1b[%i%p1%dA$<2.5*/>x", "\x1b[%i%p1%dAx"},
      {"$<.5>", ""},
      // Not padding: a key or a string may hold these characters.
      {"$<>", "$<>"},
      {"$<x>", "$<x>"},
      {"$<5", "$<5"},
      {"$$<5>", "$"},
      {"a$", "a$"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WithoutPadding(c.in), c.out) << testing::PrintToString(std::string(c.in));
  }
}

}  // namespace
}  // namespace tarmelon
