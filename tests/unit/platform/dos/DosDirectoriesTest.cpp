// Current drive and directory, creating and removing directories.
#include <sys/stat.h>

#include "Cp437.h"
#include "DosTestSupport.h"
#include "dos/DosErrors.h"

namespace tarmelon::dos::testing {
namespace {

using DirectoriesTest = DosFixture;

// Checks how DosServices keeps a current directory for each drive and what it answers when a
// directory is entered, made, removed or has vanished. Host folders are reached through DOS paths,
// often in another case, and the current directory is read back in the host's spelling. Drive
// numbers come in two ways: GetDir, DiskSize and DiskFree take 0 for the current drive and 1 for
// A:, while CurrentDrive, SetCurrentDrive and the drive table count A: as 0.
std::string Dir(DosServices& dos, int drive = 0) {
  std::string out;
  EXPECT_EQ(dos.GetDir(drive, out), 0);
  return out;
}

TEST_F(DirectoriesTest, ChangeDirFollowsHostSpellingAndDrives) {
  mkdir((c / "Proyectos").c_str(), 0755);
  mkdir((c / "Proyectos/canción").c_str(), 0755);
  mkdir((d / "datos").c_str(), 0755);
  EXPECT_EQ(Dir(*dos), "C:\\");
  ASSERT_EQ(dos->ChangeDir("\\PROYECTOS\\CANCIóN"_cp), 0);
  EXPECT_EQ(Dir(*dos), std::string("C:\\Proyectos\\canción"_cp));
  ASSERT_EQ(dos->ChangeDir(".."), 0);
  EXPECT_EQ(Dir(*dos), "C:\\Proyectos");
  EXPECT_EQ(dos->ChangeDir("..\\.."), kPathNotFound);  // never above the root
  // Two steps up from C:\Proyectos would leave the root, so the call fails as one and the first
  // step is not kept.
  EXPECT_EQ(Dir(*dos), "C:\\Proyectos");

  ASSERT_EQ(dos->ChangeDir("d:\\datos"), 0);  // a drive letter changes the drive too
  EXPECT_EQ(dos->CurrentDrive(), 3);
  EXPECT_EQ(Dir(*dos), "D:\\datos");
  EXPECT_EQ(Dir(*dos, 3), "C:\\Proyectos");
  ASSERT_EQ(dos->ChangeDir("C:"), 0);  // the drive alone: its own current directory
  EXPECT_EQ(Dir(*dos), "C:\\Proyectos");
  EXPECT_EQ(Dir(*dos, 4), "D:\\datos");
}

TEST_F(DirectoriesTest, ChangeDirRefusals) {
  WriteHost(c / "file", "");
  EXPECT_EQ(dos->ChangeDir("nada"), kPathNotFound);
  EXPECT_EQ(dos->ChangeDir("file"), kPathNotFound);
  EXPECT_EQ(dos->ChangeDir("B:\\"), kInvalidDrive);
  EXPECT_EQ(dos->CurrentDrive(), 2);
  std::string out;
  // Both this 2 and the 1 below mean B:, since the two calls count drives from different starts.
  EXPECT_EQ(dos->GetDir(2, out), kInvalidDrive);
  EXPECT_EQ(dos->SetCurrentDrive(1), kInvalidDrive);
}

TEST_F(DirectoriesTest, AnEmptyFloppyDriveCanBeMadeCurrentButNotUsed) {
  // The root can be entered with no disk in the drive; what needs the disk itself, such as a
  // subdirectory, a new one or a search, is refused.
  ASSERT_EQ(dos->ChangeDir("A:\\"), 0);
  EXPECT_EQ(dos->CurrentDrive(), 0);
  EXPECT_EQ(Dir(*dos), "A:\\");
  EXPECT_EQ(dos->DiskSize(0), -1);
  EXPECT_EQ(dos->DiskFree(1), -1);
  EXPECT_EQ(dos->ChangeDir("A:\\juegos"), kDriveNotReady);
  EXPECT_EQ(dos->MakeDir("x"), kDriveNotReady);
  FindState s;
  FoundEntry e;
  EXPECT_EQ(dos->FindFirst("*.*", 0x3F, s, e), kDriveNotReady);
  EXPECT_GT(dos->DiskSize(3), 0);
  EXPECT_EQ(dos->DiskSize(2), -1);  // B: is not there at all
  EXPECT_EQ(dos->DiskSize(27), -1);
}

TEST_F(DirectoriesTest, AMappedFolderThatDisappearsIsNotReady) {
  TempFolder gone;
  const std::string path = gone.Path() + "/drive";
  mkdir(path.c_str(), 0755);
  DriveTable t;
  t.drives[4] = {Drive::Kind::Folder, path, "USB"};
  DosServices usb(t, clock, backend, work, 7, 10);
  ASSERT_EQ(usb.ChangeDir("E:\\"), 0);
  EXPECT_GT(usb.DiskSize(0), 0);
  // The services already have E: as current drive, so the next calls meet a folder lost under
  // them. Entering the root still succeeds, as on an empty floppy drive.
  rmdir(path.c_str());
  EXPECT_EQ(usb.DiskSize(0), -1);
  int h = -1;
  EXPECT_EQ(usb.Create("E:\\x", h), kDriveNotReady);
  EXPECT_EQ(usb.ChangeDir("E:\\"), 0);
}

TEST_F(DirectoriesTest, MakeDirRefusesExistingNames) {
  ASSERT_EQ(dos->MakeDir("Cartas"), 0);
  EXPECT_TRUE(HostExists(c / "Cartas"));
  // Names that differ only in case are the same to DOS paths, though the host could hold both.
  EXPECT_EQ(dos->MakeDir("CARTAS"), kAccessDenied);
  WriteHost(c / "nota", "");
  EXPECT_EQ(dos->MakeDir("nota"), kAccessDenied);
  EXPECT_EQ(dos->MakeDir("falta\\sub"), kPathNotFound);
  EXPECT_EQ(dos->MakeDir("C:\\"), kAccessDenied);
  EXPECT_EQ(dos->MakeDir("a?b"), kPathNotFound);
  ASSERT_EQ(dos->MakeDir("mis documentos"), 0);  // long names are fine
  EXPECT_TRUE(HostExists(c / "mis documentos"));
}

TEST_F(DirectoriesTest, RemoveDirFollowsDosRules) {
  mkdir((c / "vacia").c_str(), 0755);
  mkdir((c / "llena").c_str(), 0755);
  WriteHost(c / "llena/x", "data");
  mkdir((d / "trabajo").c_str(), 0755);
  // Leaves D:\trabajo as the current directory of D: while C: becomes the current drive again,
  // which the kCurrentDirectory refusal for D: depends on.
  ASSERT_EQ(dos->ChangeDir("D:\\trabajo"), 0);
  ASSERT_EQ(dos->ChangeDir("C:\\"), 0);

  EXPECT_EQ(dos->RemoveDir("llena"), kAccessDenied);
  EXPECT_TRUE(HostExists(c / "llena/x"));
  EXPECT_EQ(dos->RemoveDir("D:\\TRABAJO"), kCurrentDirectory);  // another drive's current
  EXPECT_EQ(dos->RemoveDir("C:\\"), kAccessDenied);
  EXPECT_EQ(dos->RemoveDir("nada"), kPathNotFound);
  EXPECT_EQ(dos->RemoveDir("llena\\x"), kPathNotFound);
  ASSERT_EQ(dos->ChangeDir("vacia"), 0);
  EXPECT_EQ(dos->RemoveDir("."), kCurrentDirectory);
  EXPECT_EQ(dos->RemoveDir("C:\\vacia"), kCurrentDirectory);
  ASSERT_EQ(dos->ChangeDir(".."), 0);
  EXPECT_EQ(dos->RemoveDir("VACIA"), 0);
  EXPECT_FALSE(HostExists(c / "vacia"));
}

TEST_F(DirectoriesTest, StartsInTheHostWorkingDirectoryOfItsDrive) {
  mkdir((c / "usuario").c_str(), 0755);
  Remap("usuario");
  EXPECT_EQ(Dir(*dos), "C:\\usuario");
}

TEST_F(DirectoriesTest, ExpandPathUsesHostSpelling) {
  mkdir((c / "Musica").c_str(), 0755);
  WriteHost(c / "Musica/Tema.mp3", "");
  ASSERT_EQ(dos->ChangeDir("musica"), 0);
  std::string out;
  ASSERT_EQ(dos->ExpandPath("tema.MP3", out), 0);
  EXPECT_EQ(out, "C:\\Musica\\Tema.mp3");
  // nuevo.txt does not exist, so that part stays as typed while the folder takes the host's
  // spelling. The path on the empty A: further down comes back unchanged.
  ASSERT_EQ(dos->ExpandPath("nuevo.txt", out), 0);
  EXPECT_EQ(out, "C:\\Musica\\nuevo.txt");
  ASSERT_EQ(dos->ExpandPath("..", out), 0);
  EXPECT_EQ(out, "C:\\");
  ASSERT_EQ(dos->ExpandPath("A:\\x\\y", out), 0);
  EXPECT_EQ(out, "A:\\x\\y");
}

}  // namespace
}  // namespace tarmelon::dos::testing
