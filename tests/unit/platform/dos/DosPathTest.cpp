/*
 * Checks how a DOS path string becomes a drive number plus a list of components, and which strings
 * are refused with code 3. Most cases sit in one table parsed against the same current
 * directories, and those that succeed are formatted back to text, so drive and parts are compared
 * together.
 */
#include <gtest/gtest.h>

#include "Cp437.h"
#include "dos/DosPath.h"

namespace tarmelon::dos {
namespace {

struct Case {
  const char* path;
  int code;
  const char* full;  // FormatDosPath of the result
};

TEST(DosPath, ResolvesInTheDosNamespacePerDrive) {
  DosDirs dirs;
  dirs[2] = {"home", "usuario"};
  dirs[3] = {"datos"};
  const Case cases[] = {
      {"foo.txt", 0, "C:\\home\\usuario\\foo.txt"},
      {"\\foo", 0, "C:\\foo"},
      {"/etc/passwd", 0, "C:\\etc\\passwd"},
      {"..\\otro", 0, "C:\\home\\otro"},
      {"../..", 0, "C:\\"},
      {"..\\..\\..", 3, ""},  // never above the root
      {"C:\\..", 3, ""},
      {"d:x", 0, "D:\\datos\\x"},  // another drive's own current directory
      {"D:..\\y", 0, "D:\\y"},
      {"a:\\", 0, "A:\\"},
      {"C:", 0, "C:\\home\\usuario"},
      {".\\a\\.\\b\\\\c", 0, "C:\\home\\usuario\\a\\b\\c"},
      {"FOO. ", 0, "C:\\home\\usuario\\FOO"},  // trailing dots and blanks dropped
      {"...", 3, ""},
      {"", 3, ""},
      {"1:\\x", 3, ""},
      {"C:\\a:b", 3, ""},
      {"C:\\a\x01z", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    DosPath out;
    EXPECT_EQ(ParseDosPath(c.path, 2, dirs, out), c.code);
    if (c.code == 0) {
      EXPECT_EQ(FormatDosPath(out.drive, out.parts), c.full);
    }
  }
}

TEST(DosPath, EmbeddedNulIsRefused) {
  DosDirs dirs;
  DosPath out;
  // The explicit length 6 keeps the NUL and the b after it in the view; without it the view would
  // end at "C:\a", a valid path.
  EXPECT_EQ(ParseDosPath(std::string_view("C:\\a\0b", 6), 2, dirs, out), 3);
}

TEST(DosPath, LengthLimitsAndTrailingSeparator) {
  DosDirs dirs;
  DosPath out;
  // With the three characters of the drive prefix these are 259 and 258 characters in all: the
  // first is refused, the second accepted.
  EXPECT_EQ(ParseDosPath("C:\\" + std::string(256, 'a'), 2, dirs, out), 3);
  EXPECT_EQ(ParseDosPath("C:\\" + std::string(255, 'a'), 2, dirs, out), 0);
  EXPECT_EQ(ParseDosPath(std::string(260, 'a'), 2, dirs, out), 3);
  EXPECT_EQ(ParseDosPath("C:\\DIR\\", 2, dirs, out), 0);
  EXPECT_TRUE(out.trailingSeparator);
  EXPECT_EQ(ParseDosPath("canción.txt"_cp, 2, dirs, out), 0);
  EXPECT_EQ(out.parts.back(), std::string("canción.txt"_cp));
}

}  // namespace
}  // namespace tarmelon::dos
