/*
 * Feeds made-up environment variables to the settings parser and checks what it returns, either a
 * Settings or a message as a string. Parse replaces the real environment with a map, so the tests
 * depend on nothing set on the host. They cover the defaults, the accepted and refused forms of
 * each variable, and the values that reach the settings.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Settings.h"

namespace tarmelon {
namespace {

std::variant<Settings, std::string> Parse(const std::map<std::string, std::string>& env) {
  return ParseSettings([&env](const char* name) -> const char* {
    const auto it = env.find(name);
    // Null stands for a variable that is not set, which differs from one set to an empty string:
    // the defaults apply to the first, while an empty TARMELON_HEAP is refused. The pointer
    // belongs to the map, which lives until the parser has returned.
    return it == env.end() ? nullptr : it->second.c_str();
  });
}

TEST(Settings, DefaultsWithoutAnyVariable) {
  const auto parsed = Parse({});
  ASSERT_TRUE(std::holds_alternative<Settings>(parsed));
  const Settings& s = std::get<Settings>(parsed);
  EXPECT_FALSE(s.clockStart.has_value());
  EXPECT_EQ(s.dosMajor, 7);
  EXPECT_EQ(s.dosMinor, 10);
  EXPECT_EQ(s.delayScale, 1.0);
}

TEST(Settings, EachVariableAcceptsItsFormAndNamesItselfOtherwise) {
  struct Case {
    const char* name;
    const char* value;
    bool accepted;
  };
  // The rows sit on both sides of each limit. Dates must exist, so 29 February passes in 2000 and
  // 2024 but not in 2023, and the years 1979 and 2100 are refused. A DOS version needs both
  // numbers, and 256 is too large for the minor one. An equipment word ends at 65535, or 0xFFFF,
  // as it has 16 bits.
  for (const Case& c : {Case{"TARMELON_CLOCK", "2001-03-02T10:00:00", true},
                        {"TARMELON_CLOCK", "2024-02-29T23:59:59", true},
                        {"TARMELON_CLOCK", "2023-02-29T10:00:00", false},
                        {"TARMELON_CLOCK", "2000-02-29T10:00:00", true},
                        {"TARMELON_CLOCK", "1979-12-31T10:00:00", false},
                        {"TARMELON_CLOCK", "2100-01-01T10:00:00", false},
                        {"TARMELON_CLOCK", "2001-04-31T10:00:00", false},
                        {"TARMELON_CLOCK", "2001-03-02T24:00:00", false},
                        {"TARMELON_CLOCK", "2001-03-02 10:00:00", false},
                        {"TARMELON_HEAP", "4000", true},
                        {"TARMELON_HEAP", "-1", false},
                        {"TARMELON_HEAP", "4k", false},
                        {"TARMELON_HEAP", "", false},
                        {"TARMELON_DOS_VERSION", "6.22", true},
                        {"TARMELON_DOS_VERSION", "7", false},
                        {"TARMELON_DOS_VERSION", "7.256", false},
                        {"TARMELON_DELAY_SCALE", "0", true},
                        {"TARMELON_DELAY_SCALE", "0.5", true},
                        {"TARMELON_DELAY_SCALE", "-1", false},
                        {"TARMELON_DELAY_SCALE", "nan", false},
                        {"TARMELON_DELAY_SCALE", "rápido", false},
                        {"TARMELON_EQUIPMENT", "65535", true},
                        {"TARMELON_EQUIPMENT", "0x4426", true},
                        {"TARMELON_EQUIPMENT", "65536", false},
                        {"TARMELON_EQUIPMENT", "0x10000", false},
                        {"TARMELON_EQUIPMENT", "0x", false},
                        {"TARMELON_EQUIPMENT", "-1", false},
                        {"TARMELON_EQUIPMENT", "4426h", false}}) {
    const auto parsed = Parse({{c.name, c.value}});
    EXPECT_EQ(std::holds_alternative<Settings>(parsed), c.accepted) << c.name << "=" << c.value;
    if (const auto* message = std::get_if<std::string>(&parsed)) {
      // A refusal has to name the variable at fault, so that the user knows which of them to
      // correct.
      EXPECT_NE(message->find(c.name), std::string::npos) << *message;
    }
  }
}

TEST(Settings, ValuesAreTaken) {
  const auto parsed = Parse({{"TARMELON_CLOCK", "2001-03-02T10:04:05"},
                             {"TARMELON_DOS_VERSION", "6.22"},
                             {"TARMELON_HEAP", "5000"},
                             {"TARMELON_CREDIT2", "otra"}});
  ASSERT_TRUE(std::holds_alternative<Settings>(parsed));
  const Settings& s = std::get<Settings>(parsed);
  ASSERT_TRUE(s.clockStart.has_value());
  EXPECT_EQ(s.clockStart->day, 2);
  EXPECT_EQ(s.clockStart->second, 5);
  EXPECT_EQ(s.dosMajor, 6);
  EXPECT_EQ(s.dosMinor, 22);
  EXPECT_EQ(s.heapBytes, 5000);
  EXPECT_EQ(s.credit2, "otra");
  // A variable left out stays without a value even when others are given.
  EXPECT_FALSE(s.equipmentWord.has_value());
}

TEST(Settings, EquipmentWordInDecimalOrHexadecimal) {
  // 17446 is 0x4426 written in decimal. The prefix and the digits may be in either letter case.
  for (const auto& [text, word] :
       {std::pair{"17446", 0x4426}, {"0x4426", 0x4426}, {"0XffFF", 0xFFFF}, {"0", 0}}) {
    const auto parsed = Parse({{"TARMELON_EQUIPMENT", text}});
    ASSERT_TRUE(std::holds_alternative<Settings>(parsed)) << text;
    // The comparison is with an optional, and an empty one equals no number, so the row "0" also
    // proves that a given zero counts as set.
    EXPECT_EQ(std::get<Settings>(parsed).equipmentWord, word) << text;
  }
}

}  // namespace
}  // namespace tarmelon
