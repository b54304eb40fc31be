// Attributes: permission bits and the user.DOSATTRIB extended attribute.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>

#include "DosTestSupport.h"
#include "dos/DosErrors.h"
#include "dos/FileAttributes.h"

namespace tarmelon::dos::testing {
namespace {

using AttributesTest = DosFixture;

// Reads the attribute straight from the host, past the services under test. The value has no
// terminating zero, so its length comes from the call. Failures of every kind, a value over 64
// bytes included, read as "(none)".
std::string Stored(const std::string& path) {
  char text[64];
  const ssize_t n = getxattr(path.c_str(), kDosAttribXattr, text, sizeof text);
  return n < 0 ? std::string("(none)") : std::string(text, static_cast<std::size_t>(n));
}

// Starts from 0xFF so that a call that fails without setting the value is not mistaken for a file
// with no attributes.
std::uint8_t Attributes(DosServices& dos, std::string_view path) {
  std::uint8_t a = 0xFF;
  EXPECT_EQ(dos.GetAttributes(path, a), 0) << path;
  return a;
}

TEST_F(AttributesTest, ReadsPermissionsDotFilesAndTheStoredText) {
  WriteHost(c / "plain", "");
  WriteHost(c / ".perfil", "");
  WriteHost(c / "ro", "");
  chmod((c / "ro").c_str(), 0444);
  WriteHost(c / "samba", "");
  // Samba follows the text with binary data; only the leading "0x.." counts.
  const char sambaValue[] = "0x23\0\x03\x00\x01";
  // The size is taken from the array because the value has a zero inside: 8 bytes are stored,
  // where strlen would stop after 4. The literal's own final zero is left out.
  setxattr((c / "samba").c_str(), kDosAttribXattr, sambaValue, sizeof sambaValue - 1, 0);
  WriteHost(c / ".visible", "");
  setxattr((c / ".visible").c_str(), kDosAttribXattr, "0x20", 4, 0);
  mkdir((c / "dir").c_str(), 0755);

  EXPECT_EQ(Attributes(*dos, "plain"), 0);
  EXPECT_EQ(Attributes(*dos, ".perfil"), kHidden);
  EXPECT_EQ(Attributes(*dos, "ro"), kReadOnly);
  // 0x23 is archive (0x20), hidden (0x02) and read-only (0x01). The last is dropped because the
  // file is writable.
  EXPECT_EQ(Attributes(*dos, "samba"), kHidden | kArchive);  // read-only is the permission
  // A stored text overrides the dot: 0x20 lacks the hidden bit, so the file shows although its
  // name starts with a dot.
  EXPECT_EQ(Attributes(*dos, ".visible"), kArchive);
  EXPECT_EQ(Attributes(*dos, "dir"), kDirectory);
  std::uint8_t a = 0;
  EXPECT_EQ(dos->GetAttributes("nada", a), kFileNotFound);
  EXPECT_EQ(dos->GetAttributes("NUL", a), kAccessDenied);
}

TEST_F(AttributesTest, CreateAndWriteSetTheArchiveBit) {
  int h = -1;
  ASSERT_EQ(dos->Create("nuevo.txt", h), 0);
  dos->Close(h);
  EXPECT_EQ(Stored(c / "nuevo.txt"), "0x20");
  // Clears the bit that Create set, so that the archive bit found at the end can only come from
  // the write.
  ASSERT_EQ(dos->SetAttributes("nuevo.txt", 0), 0);
  EXPECT_EQ(Attributes(*dos, "nuevo.txt"), 0);
  ASSERT_EQ(dos->Open("nuevo.txt", 2, h), 0);
  std::size_t n = 0;
  dos->Write(h, "x", 1, n);
  dos->Close(h);
  EXPECT_EQ(Attributes(*dos, "nuevo.txt"), kArchive);
}

TEST_F(AttributesTest, SetsEveryCombinationAndReadsItBack) {
  WriteHost(c / "f.txt", "");
  mkdir((c / "d").c_str(), 0755);
  // Six bits, less the two skipped, leave 16 combinations. Each starts from the one before, so
  // read-only is also cleared along the way, as when 1 is followed by 2.
  for (std::uint8_t want = 0; want < 64; ++want) {
    if (want & (kVolumeLabel | kDirectory)) continue;
    ASSERT_EQ(dos->SetAttributes("f.txt", want), 0) << int(want);
    EXPECT_EQ(Attributes(*dos, "f.txt"), want);
    ASSERT_EQ(dos->SetAttributes("d", want), 0) << int(want);
    EXPECT_EQ(Attributes(*dos, "d"), want | kDirectory);
  }
  ASSERT_EQ(dos->SetAttributes("f.txt", kHidden | kSystem | kArchive), 0);
  // Hidden 0x02, system 0x04 and archive 0x20 add up to 0x26.
  EXPECT_EQ(Stored(c / "f.txt"), "0x26");
  ASSERT_EQ(dos->SetAttributes("f.txt", kReadOnly), 0);
  struct stat st {};
  stat((c / "f.txt").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0222, 0u);
  ASSERT_EQ(dos->SetAttributes("f.txt", 0), 0);
  stat((c / "f.txt").c_str(), &st);
  EXPECT_NE(st.st_mode & S_IWUSR, 0u);
}

// The mask keeps the permission bits with setuid, setgid and sticky. If stat fails the zeroed
// struct gives 0.
mode_t ModeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

TEST_F(AttributesTest, ReadOnlyIsTheOwnersWriteBitAlone) {
  // Only 0200 is taken away and given back, so the group's and others' bits survive: 0664 becomes
  // 0464, stays so when set again, and returns to 0664. Each mode listed has the owner's write
  // bit, which is why the last step can expect the starting mode.
  for (const mode_t mode : {0664u, 0646u, 0600u, 0777u, 0640u}) {
    WriteHost(c / "f.txt", "");
    chmod((c / "f.txt").c_str(), mode);
    ASSERT_EQ(dos->SetAttributes("f.txt", kReadOnly), 0);
    EXPECT_EQ(ModeOf(c / "f.txt"), mode & ~0200u) << std::oct << mode;
    ASSERT_EQ(dos->SetAttributes("f.txt", kReadOnly | kHidden), 0);
    EXPECT_EQ(ModeOf(c / "f.txt"), mode & ~0200u) << std::oct << mode;
    ASSERT_EQ(dos->SetAttributes("f.txt", 0), 0);
    EXPECT_EQ(ModeOf(c / "f.txt"), mode) << std::oct << mode;
  }
}

// Without root's override a user extended attribute needs write permission on the file:
// the user's own read-only file must still take every change, clearing read-only included.
// As root the steps run in a child that has become the user nobody; as anyone else, in a
// child as they are.
TEST_F(AttributesTest, AnOrdinaryUserChangesTheAttributesOfItsOwnReadOnlyFile) {
  const passwd* nobody = getpwnam("nobody");
  if (geteuid() == 0 && nobody == nullptr) GTEST_SKIP() << "no unprivileged user to become";
  // mkdtemp makes the folder for its owner alone; nobody could not create a file in it otherwise.
  chmod(c.Path().c_str(), 0777);
  const std::string path = c / "propio.txt";
  // The steps run in order on one file, each from the state the last one left. The stored text
  // never carries the read-only bit: read-only with hidden is mode 0444 and "0x2".
  const struct {
    std::uint8_t set;
    mode_t mode;
    const char* stored;
  } steps[] = {
      {kReadOnly | kHidden, 0444, "0x2"},  // becomes read-only
      {kReadOnly | kSystem, 0444, "0x4"},  // stays read-only
      {kHidden, 0644, "0x2"},              // read-only cleared
      {kReadOnly, 0444, "0x0"},
      {kArchive, 0644, "0x20"},
  };
  // Giving up root cannot be undone and umask belongs to the whole process, so both happen in a
  // child and the other tests keep their rights.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Groups go first and the user last, because after setuid the process may no longer change its
    // groups.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
                           setuid(nobody->pw_uid) != 0 || geteuid() == 0)) {
      // _exit runs no destructors; a normal return would let the child's copy of the fixture
      // delete the folders the parent still uses. The status is how the child reports its result.
      _exit(1);
    }
    // New files ask for 0666, so this mask gives the 0644 that the table's modes build on.
    umask(022);
    WriteHost(path, "datos");
    if (ModeOf(path) != 0644) _exit(2);
    int i = 0;
    for (const auto& step : steps) {
      ++i;
      if (dos->SetAttributes("propio.txt", step.set) != 0) _exit(10 + i);
      if (ModeOf(path) != step.mode) _exit(30 + i);
      if (Stored(path) != step.stored) _exit(50 + i);
    }
    _exit(0);
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // 1: could not become nobody; 11..: the change failed, 31..: wrong mode, 51..: wrong text.
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadHost(path), "datos");
}

TEST_F(AttributesTest, DirectoryAndVolumeLabelCanNeverBeSet) {
  WriteHost(c / "f.txt", "");
  EXPECT_EQ(dos->SetAttributes("f.txt", kDirectory), kAccessDenied);
  EXPECT_EQ(dos->SetAttributes("f.txt", kVolumeLabel | kArchive), kAccessDenied);
  EXPECT_EQ(dos->SetAttributes("f.txt", 0x40), kAccessDenied);
  EXPECT_EQ(dos->SetAttributes("C:\\", 0), kAccessDenied);
  EXPECT_EQ(dos->SetAttributes("nada", 0), kFileNotFound);
  // The refused calls stored nothing, not even the archive bit that came along with the volume
  // label.
  EXPECT_EQ(Stored(c / "f.txt"), "(none)");
}

// ramfs keeps no user extended attributes: what needs one fails and changes nothing.
TEST_F(AttributesTest, WithoutUserXattrsNothingIsReportedAsStored) {
  TempFolder mountPoint;
  // Declared after the folder, so it is unmounted before the folder is removed.
  const TestMount ramfs(mountPoint.Path(), "ramfs", nullptr);
  if (!ramfs.Mounted()) GTEST_SKIP() << "cannot mount ramfs here (needs root): " << ramfs.Error();
  {
    DriveTable t;
    t.drives[4] = {Drive::Kind::Folder, mountPoint.Path(), "RAM"};
    // Separate services, since the fixture's have no drive E:. The inner block ends them before
    // the unmount.
    DosServices ram(t, clock, backend, work, 7, 10);
    int h = -1;
    ASSERT_EQ(ram.Create("E:\\f.txt", h), 0);  // the archive bit cannot be kept: no error
    std::size_t n = 0;
    EXPECT_EQ(ram.Write(h, "abc", 3, n), 0);
    ram.Close(h);
    EXPECT_EQ(Attributes(ram, "E:\\f.txt"), 0);
    EXPECT_EQ(ram.SetAttributes("E:\\f.txt", kHidden), kAccessDenied);
    // Read-only alone would work here, but archive needs the attribute, so the request is refused
    // as a whole.
    EXPECT_EQ(ram.SetAttributes("E:\\f.txt", kReadOnly | kArchive), kAccessDenied);
    EXPECT_EQ(Attributes(ram, "E:\\f.txt"), 0);               // not even read-only was applied
    EXPECT_EQ(ram.SetAttributes("E:\\f.txt", kReadOnly), 0);  // needs no xattr
    EXPECT_EQ(Attributes(ram, "E:\\f.txt"), kReadOnly);
    WriteHost(mountPoint / ".punto", "");
    EXPECT_EQ(Attributes(ram, "E:\\.punto"), kHidden);
    // The dot already makes the file hidden, so nothing has to be stored. Showing it would need a
    // stored text to override the dot, which is why the next call fails.
    EXPECT_EQ(ram.SetAttributes("E:\\.punto", kHidden), 0);
    EXPECT_EQ(ram.SetAttributes("E:\\.punto", 0), kAccessDenied);
    EXPECT_EQ(Attributes(ram, "E:\\.punto"), kHidden);
  }
}

}  // namespace
}  // namespace tarmelon::dos::testing
