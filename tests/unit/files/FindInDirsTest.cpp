// The search for a file along a typed list of directories.
#include <sys/stat.h>

#include "FilesFixture.h"
#include "FindInDirs.h"

namespace tarmelon {
namespace {

using dos::testing::WriteHost;

class FindInDirsTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    for (const char* dir : {"uno", "dos", "dos/hondo"}) mkdir((d / dir).c_str(), 0755);
    // D: stands in D:\UNO, C:\ stays current.
    ASSERT_EQ(dos->ChangeDir("D:\\UNO"), 0);
    ASSERT_EQ(dos->ChangeDir("C:\\"), 0);
  }
};

TEST_F(FindInDirsTest, TheCurrentDirectoryThenEachDirectoryInOrder) {
  WriteHost(d / "uno/a.txt", "");
  WriteHost(d / "dos/a.txt", "");
  WriteHost(d / "dos/b.txt", "");
  WriteHost(d / "dos/hondo/c.txt", "");
  WriteHost(c / "aqui.txt", "");
  const struct {
    const char* name;
    const char* dirs;
    const char* found;
  } cases[] = {
      {"a.txt", "D:\\UNO;D:\\DOS", "D:\\UNO\\a.txt"},
      {"a.txt", "D:\\DOS;D:\\UNO", "D:\\DOS\\a.txt"},
      {"b.txt", "D:\\UNO;D:\\DOS", "D:\\DOS\\b.txt"},
      // The current directory first, whatever was typed.
      {"aqui.txt", "D:\\UNO;D:\\DOS", "aqui.txt"},
      // A directory that ends in a backslash or a colon gets none added.
      {"b.txt", "D:\\DOS\\", "D:\\DOS\\b.txt"},
      {"a.txt", "D:\\NADA;D:", "D:a.txt"},  // in D:'s own current directory
      // An empty entry is the current drive's root.
      {"b.txt", "D:\\UNO;;D:\\DOS", "D:\\DOS\\b.txt"},
      // No subdirectory is searched, and a missing one or drive is no match.
      {"c.txt", "D:\\DOS;Q:\\;D:\\NADA", ""},
      {"nada.txt", "D:\\UNO;D:\\DOS", ""},
      {"*.txt", "D:\\UNO", ""},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(FindInDirs(k.name, k.dirs), k.found) << k.name << " in " << k.dirs;
  }
}

TEST_F(FindInDirsTest, AnEmptyEntryIsTheCurrentDrivesRoot) {
  WriteHost(d / "raiz.txt", "");
  ASSERT_EQ(dos->SetCurrentDrive(3), 0);  // D:, standing in D:\UNO
  EXPECT_EQ(FindInDirs("raiz.txt", ";D:\\DOS"), "\\raiz.txt");
}

TEST_F(FindInDirsTest, ADirectoryOfThatNameIsNoMatch) {
  mkdir((d / "uno/x.dat").c_str(), 0755);
  WriteHost(d / "dos/x.dat", "");
  EXPECT_EQ(FindInDirs("x.dat", "D:\\UNO;D:\\DOS"), "D:\\DOS\\x.dat");
  EXPECT_EQ(FindInDirs("x.dat", "D:\\UNO"), "");
  EXPECT_EQ(FindInDirs("D:\\UNO", ""), "");  // the typed name itself a directory
}

}  // namespace
}  // namespace tarmelon
