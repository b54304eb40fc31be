/*
 * Checks how a typed path is cleaned and then cut into drive, directory, name and extension. The
 * cleaning is tested by itself on plain strings, while the split runs on a booted machine, because
 * a path without a drive or directory takes them from the current ones. The last two tests use an
 * unmapped drive, where the split has to ask the user.
 */
#include "FilesFixture.h"
#include "SplitPath.h"

namespace tarmelon {
namespace {

using SplitPathTest = FilesTest;

// Only the first colon stays, runs of backslashes or dots shrink to one, and blanks and
// backslashes at the end go; input of nothing else becomes empty.
TEST(CleanPathSpecTest, CleaningCases) {
  const struct {
    const char* spec;
    const char* cleaned;
  } cases[] = {
      {"a:b:c:\\x.y", "a:bc\\x.y"},
      {"c:\\\\\\dos\\\\a...txt", "c:\\dos\\a.txt"},
      {"  c:\\dos\\  \\\\ ", "c:\\dos"},
      {" \\ \\\\  ", ""},
      {"", ""},
      {"   ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanPathSpec(c.spec), c.cleaned) << c.spec;
}

TEST_F(SplitPathTest, ExamplesAndCleaningCases) {
  std::filesystem::create_directories(c.Path() + "/work");
  std::filesystem::create_directories(d.Path() + "/datos/viejos");
  // D: is set first because changing to a directory also makes its drive current, and C: has to be
  // current for the rows without a drive letter.
  ASSERT_EQ(dos->ChangeDir("D:\\DATOS\\VIEJOS"), 0);
  ASSERT_EQ(dos->ChangeDir("C:\\WORK"), 0);  // C: current, D: at \DATOS\VIEJOS
  // Parts come out in capitals, cut to 8 characters for names and directories and to a dot plus 3
  // for extensions; a missing extension is a lone dot.
  const struct {
    const char* spec;
    char drive;
    const char* dir;
    const char* name;
    const char* ext;
  } cases[] = {
      {"c:\\dos\\foo.txt", 'C', "\\DOS", "FOO", ".TXT"},
      {"foo", 'C', "\\WORK", "FOO", "."},
      {"c:\\foo", 'C', "\\", "FOO", "."},
      {"D:READ.ME", 'D', "\\DATOS\\VIEJOS", "READ", ".ME"},
      {"c:\\longdirname\\longfilename.text", 'C', "\\LONGDIRN", "LONGFILE", ".TEX"},
      {"longfilename.text", 'C', "\\WORK", "LONGFILE", ".TEX"},
      {"a:b:c:\\x.y", 'A', "BC", "X", ".Y"},
      {"d:\\uno\\dos\\tres.c  \\\\ ", 'D', "\\UNO\\DOS", "TRES", ".C"},
      {" \\ \\\\ ", 'C', "\\WORK", "", "."},
      {"", 'C', "\\WORK", "", "."},
      {"\\x\\y", 'C', "\\X", "Y", "."},
  };
  for (const auto& k : cases) {
    PathParts parts;
    SplitPath(k.spec, parts);
    EXPECT_EQ(parts.driveLetter, k.drive) << k.spec;
    EXPECT_EQ(parts.dirPart, k.dir) << k.spec;
    EXPECT_EQ(parts.namePart, k.name) << k.spec;
    EXPECT_EQ(parts.extPart, k.ext) << k.spec;
  }
}

TEST_F(SplitPathTest, UnreadableDriveAsksAgainThenKeepsTheSplit) {
  // G: is mapped to nothing: its directory cannot be read.
  user().Key(13).Keys("S").Key(13).Keys("N");  // box, retry, box, give up
  PathParts parts;
  SplitPath("g:foo.bar", parts);
  EXPECT_EQ(parts.driveLetter, 'G');
  EXPECT_EQ(parts.dirPart, "");
  EXPECT_EQ(parts.namePart, "FOO");
  EXPECT_EQ(parts.extPart, ".BAR");
  // An empty script proves that the error box came exactly twice, once before and once after the
  // retry.
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(SplitPathTest, UnreadableDriveShowsItsCode) {
  RunUntilDry([] {
    PathParts parts;
    SplitPath("g:foo.bar", parts);
  });
  EXPECT_NE(Shown(12, 12, 59).find("Unidad De Disco"), std::string::npos) << Shown(12, 12, 59);
}

}  // namespace
}  // namespace tarmelon
