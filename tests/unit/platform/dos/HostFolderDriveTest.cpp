// A host folder on the drives: the drive whose folder holds it most closely, and the DOS
// current directory that it makes.
#include <sys/stat.h>

#include "DosTestSupport.h"
#include "dos/HostFolderDrive.h"

namespace tarmelon::dos::testing {
namespace {

TEST(HostFolderDrive, TheDeepestDriveFolderThatHoldsItWins) {
  DriveTable t;
  // A drive on "/" holds every absolute path, so it catches what the deeper drives do not.
  t.drives[2] = {Drive::Kind::Folder, "/", "C"};
  t.drives[3] = {Drive::Kind::Folder, "/srv/datos", "D"};
  t.drives[4] = {Drive::Kind::Folder, "/srv/datos/fotos", "E"};
  t.drives[0].kind = Drive::Kind::NoMedium;
  struct Case {
    const char* host;
    bool found;
    int drive;
    std::vector<std::string> below;
  };
  // The first path lies in all three folders. E: is the deepest and leaves one name below it.
  // Relative paths and paths with ".." are refused, not resolved.
  const Case cases[] = {
      {"/srv/datos/fotos/2020", true, 4, {"2020"}},
      {"/srv/datos/fotos", true, 4, {}},
      {"/srv/datos/musica", true, 3, {"musica"}},
      {"/srv/datosx/a", true, 2, {"srv", "datosx", "a"}},  // whole names, not a prefix
      {"/", true, 2, {}},
      {"relativo/x", false, 0, {}},
      {"/srv/../etc", false, 0, {}},
  };
  for (const Case& k : cases) {
    int drive = -1;
    std::vector<std::string> below;
    ASSERT_EQ(DriveOfHostFolder(t, k.host, drive, below), k.found) << k.host;
    if (!k.found) continue;
    EXPECT_EQ(drive, k.drive) << k.host;
    EXPECT_EQ(below, k.below) << k.host;
  }
  // With no drive on "/" any more, an absolute path can fall outside them all.
  t.drives[2] = {Drive::Kind::Folder, "/home/usuario", "C"};
  int drive = -1;
  std::vector<std::string> below;
  EXPECT_FALSE(DriveOfHostFolder(t, "/etc", drive, below)) << "outside every drive";
}

class EnterHostFolderTest : public DosFixture {
 protected:
  DriveState Drives() {
    DriveTable t;
    t.drives[0].kind = Drive::Kind::NoMedium;
    t.drives[2] = {Drive::Kind::Folder, c.Path(), "TARMELON"};
    t.drives[3] = {Drive::Kind::Folder, d.Path(), "DATOS"};
    t.startDirHost = {"actual"};
    return DriveState(t);
  }
  // Each drive has a directory of its own; this shows the one of the current drive.
  static std::string Current(const DriveState& s) {
    return FormatDosPath(s.CurrentDrive(), s.Dirs()[static_cast<std::size_t>(s.CurrentDrive())]);
  }
};

TEST_F(EnterHostFolderTest, AFolderOnADriveBecomesTheCurrentOneAndAnyOtherChangesNothing) {
  mkdir((c / "actual").c_str(), 0755);
  mkdir((c / "Sub").c_str(), 0755);
  mkdir((c / "Sub/hondo").c_str(), 0755);
  // The euro sign becomes "_", so GASTO_ and ~1 fill the eight places.
  mkdir((c / "gasto€").c_str(), 0755);  // no code page 437 form: its alias
  WriteHost(c / "archivo", "");
  struct Case {
    std::string host;
    bool entered;
    std::string current;
  };
  const Case cases[] = {
      {c / "Sub/hondo", true, "C:\\Sub\\hondo"},
      {c.Path(), true, "C:\\"},
      {d.Path(), true, "D:\\"},
      {c / "gasto€", true, "C:\\GASTO_~1"},
      {"/", false, "C:\\actual"},  // outside every drive
      {c / "nohay", false, "C:\\actual"},
      {c / "archivo", false, "C:\\actual"},
      {"", false, "C:\\actual"},  // the shell said nothing
  };
  for (const Case& k : cases) {
    // A fresh state for each row, so that a refused folder is measured against C:\actual and not
    // against where the row before ended.
    DriveState s = Drives();
    ASSERT_EQ(Current(s), "C:\\actual");
    EXPECT_EQ(s.EnterHostFolder(k.host), k.entered) << k.host;
    EXPECT_EQ(Current(s), k.current) << k.host;
  }
}

}  // namespace
}  // namespace tarmelon::dos::testing
