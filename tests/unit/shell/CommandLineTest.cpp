#include <gtest/gtest.h>

#include "CommandLine.h"

namespace tarmelon {
namespace {

TEST(CommandLineTest, OnlyHelpAndVersionAreAnswered) {
  for (const char* help : {"--help", "-h"}) {
    const auto text = CommandLineAnswer(help);
    ASSERT_TRUE(text.has_value()) << help;
    EXPECT_EQ(text->rfind("Uso: tarmelon [NO_RATON]\n", 0), 0u) << help;
    EXPECT_NE(text->find("man tarmelon"), std::string::npos);
  }
  const auto version = CommandLineAnswer("--version");
  ASSERT_TRUE(version.has_value());
  EXPECT_EQ(version->rfind("Tarmelon " TARMELON_VERSION " (Versión I)\n", 0), 0u) << *version;
  EXPECT_NE(version->find("GPL, versión 3 o cualquier versión posterior"), std::string::npos)
      << *version;
  // The desktop's: its switch in any case, and whatever else a DOS program would ignore.
  for (const char* other :
       {"NO_RATON", "no_raton", "", "--HELP", "--help=1", "-help", "/?", "--versión", "-v"}) {
    EXPECT_FALSE(CommandLineAnswer(other).has_value()) << other;
  }
}

}  // namespace
}  // namespace tarmelon
