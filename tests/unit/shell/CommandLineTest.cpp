/*
 * Pins down the three outcomes of AnswerCommandLine: no value when the arguments are only words,
 * an answer with refused false for a known option, and one with refused true for an unknown
 * option. The wording of the answers is checked too, so a change to the usage text must be made
 * here as well.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "CommandLine.h"

namespace tarmelon {
namespace {

std::optional<CommandLineAnswer> Answer(std::initializer_list<const char*> arguments) {
  return AnswerCommandLine({arguments.begin(), arguments.size()});
}

TEST(CommandLineTest, HelpAndVersionAreAnswered) {
  for (const char* help : {"--help", "-h"}) {
    const auto answer = Answer({help});
    ASSERT_TRUE(answer.has_value()) << help;
    EXPECT_FALSE(answer->refused);
    // rfind limited to position 0 can match only at the very start, so 0 means the text begins
    // with this usage line.
    EXPECT_EQ(answer->text.rfind("Uso: tarmelon [NO_RATON]\n", 0), 0u) << help;
    EXPECT_NE(answer->text.find("man tarmelon"), std::string::npos);
  }
  const auto version = Answer({"--version"});
  ASSERT_TRUE(version.has_value());
  EXPECT_FALSE(version->refused);
  EXPECT_EQ(version->text.rfind("Tarmelon " TARMELON_VERSION " (Versión I)\n", 0), 0u)
      << version->text;
  EXPECT_NE(version->text.find("GPL, versión 3 o cualquier versión posterior"), std::string::npos)
      << version->text;
}

TEST(CommandLineTest, WordsAreTheDesktops) {
  // Its switch in any case, and whatever else a DOS program would ignore.
  for (const char* word : {"NO_RATON", "no_raton", "", "/?", "raton-no", "x-"}) {
    EXPECT_FALSE(Answer({word}).has_value()) << word;
    EXPECT_FALSE(Answer({"NO_RATON", word}).has_value()) << word;
  }
  EXPECT_FALSE(Answer({}).has_value());
}

TEST(CommandLineTest, AnyOtherOptionIsRefusedOnOneLine) {
  // Near misses of the real options: matching is exact in case, hyphens and length, and a hyphen
  // turns even NO_RATON into an option.
  for (const char* option : {"-", "--", "-v", "-H", "--HELP", "--help=1", "-help", "--versión",
                             "--no_raton", "-NO_RATON"}) {
    // The second list puts a valid --help after the bad option: a scan that skipped what it did
    // not know would answer with help instead of refusing.
    for (const auto& arguments : {std::vector<const char*>{option},
                                  std::vector<const char*>{"NO_RATON", option, "--help"}}) {
      const auto answer = AnswerCommandLine(arguments);
      ASSERT_TRUE(answer.has_value()) << option;
      EXPECT_TRUE(answer->refused) << option;
      EXPECT_EQ(answer->text, std::string("tarmelon: opción desconocida «") + option +
                                  "». Uso: tarmelon [NO_RATON] | -h | --help | --version\n");
    }
  }
  // The first option decides, as it would stop any other program there.
  const auto help = Answer({"NO_RATON", "--help", "-x"});
  ASSERT_TRUE(help.has_value());
  EXPECT_FALSE(help->refused);
}

}  // namespace
}  // namespace tarmelon
