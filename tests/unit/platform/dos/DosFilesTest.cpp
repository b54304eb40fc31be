// Opening, creating, reading and writing files on real folders.
#include <fcntl.h>
#include <sys/stat.h>

#include <chrono>
#include <vector>

#include "DosTestSupport.h"
#include "HostFaults.h"
#include "dos/DosErrors.h"

namespace tarmelon::dos::testing {
namespace {

using FilesTest = DosFixture;

// Follows handles through Open or Create, reads, writes, seeks and Close, and checks the answers
// against the files on the host. The file calls return a DOS code, 0 for success, and hand results
// back through references. Close ends the handle even when it reports an error, and later calls on
// it give kInvalidHandle. Failures that are hard to provoke come from HostFault or from a tmpfs of
// 64 KiB, and the table from errno to DOS codes is tested without any services.
TEST_F(FilesTest, CreateWriteSeekReadWithCounts) {
  int h = -1;
  ASSERT_EQ(dos->Create("C:\\notas.txt", h), 0);
  std::size_t n = 0;
  ASSERT_EQ(dos->Write(h, "hola mundo", 10, n), 0);
  EXPECT_EQ(n, 10u);
  std::int64_t pos = -1;
  ASSERT_EQ(dos->Seek(h, 5, 0, pos), 0);
  EXPECT_EQ(pos, 5);
  char buf[16] = {};
  ASSERT_EQ(dos->Read(h, buf, sizeof buf, n), 0);
  EXPECT_EQ(std::string(buf, n), "mundo");  // a short count at the end, no error
  ASSERT_EQ(dos->Read(h, buf, sizeof buf, n), 0);
  EXPECT_EQ(n, 0u);
  std::int64_t size = 0;
  ASSERT_EQ(dos->FileSize(h, size), 0);
  EXPECT_EQ(size, 10);
  // Origins 0, 1 and 2 count from the start, the current position and the end; 3 is none of them,
  // and a position before the start is refused too.
  EXPECT_EQ(dos->Seek(h, -1, 0, pos), kInvalidFunction);
  EXPECT_EQ(dos->Seek(h, 0, 3, pos), kInvalidFunction);
  EXPECT_EQ(dos->Close(h), 0);
  EXPECT_EQ(dos->Close(h), kInvalidHandle);
  EXPECT_EQ(dos->Read(h, buf, 1, n), kInvalidHandle);
  EXPECT_EQ(ReadHost(c / "notas.txt"), "hola mundo");
}

TEST_F(FilesTest, AccessModesAreEnforced) {
  WriteHost(c / "a.txt", "abc");
  int h = -1;
  EXPECT_EQ(dos->Open("a.txt", 3, h), kInvalidAccessCode);
  ASSERT_EQ(dos->Open("a.txt", 0, h), 0);
  std::size_t n = 0;
  EXPECT_EQ(dos->Write(h, "x", 1, n), kAccessDenied);
  dos->Close(h);
  ASSERT_EQ(dos->Open("a.txt", 1, h), 0);
  char b;
  EXPECT_EQ(dos->Read(h, &b, 1, n), kAccessDenied);
  EXPECT_EQ(dos->Write(h, "X", 1, n), 0);
  dos->Close(h);
  EXPECT_EQ(ReadHost(c / "a.txt"), "Xbc");  // opening for writing does not truncate
}

TEST_F(FilesTest, ReadOnlyFilesRefuseWritingAndTruncation) {
  WriteHost(c / "ro.txt", "keep");
  // To root the host grants writing whatever the mode bits say, and the mount test in this file
  // needs root. In such a run the refusals below can only come from DosServices itself.
  chmod((c / "ro.txt").c_str(), 0444);
  int h = -1;
  EXPECT_EQ(dos->Open("ro.txt", 1, h), kAccessDenied);
  EXPECT_EQ(dos->Open("ro.txt", 2, h), kAccessDenied);
  EXPECT_EQ(dos->Create("RO.TXT", h), kAccessDenied);
  ASSERT_EQ(dos->Open("ro.txt", 0, h), 0);
  dos->Close(h);
  EXPECT_EQ(ReadHost(c / "ro.txt"), "keep");
}

TEST_F(FilesTest, CreateTruncatesTheExistingFileWhateverItsCase) {
  WriteHost(c / "Datos.TXT", "old contents");
  int h = -1;
  ASSERT_EQ(dos->Create("datos.txt", h), 0);
  dos->Close(h);
  EXPECT_EQ(ReadHost(c / "Datos.TXT"), "");
  EXPECT_FALSE(HostExists(c / "datos.txt"));
}

TEST_F(FilesTest, MissingNamesAndPaths) {
  int h = -1;
  EXPECT_EQ(dos->Open("nada.txt", 0, h), kFileNotFound);
  EXPECT_EQ(dos->Open("C:\\no\\nada.txt", 0, h), kPathNotFound);
  EXPECT_EQ(dos->Create("C:\\no\\nada.txt", h), kPathNotFound);
  EXPECT_EQ(dos->Create("C:\\a*b.txt", h), kPathNotFound);
  EXPECT_EQ(dos->Open("B:\\x", 0, h), kInvalidDrive);
  EXPECT_EQ(dos->Open("A:\\x", 0, h), kDriveNotReady);
  EXPECT_EQ(dos->Create("A:\\x", h), kDriveNotReady);
  WriteHost(c / "f", "");
  EXPECT_EQ(dos->Open("C:\\f\\x", 0, h), kPathNotFound);  // a file on the way is no folder
  mkdir((c / "dir").c_str(), 0755);
  EXPECT_EQ(dos->Open("dir", 0, h), kAccessDenied);
  EXPECT_EQ(dos->Create("dir", h), kAccessDenied);
}

TEST_F(FilesTest, NulSwallowsWritesAndReadsNothing) {
  int h = -1;
  ASSERT_EQ(dos->Open("NUL", 2, h), 0);
  std::size_t n = 0;
  EXPECT_EQ(dos->Write(h, "xyz", 3, n), 0);
  EXPECT_EQ(n, 3u);
  char b[4];
  EXPECT_EQ(dos->Read(h, b, 4, n), 0);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(dos->Close(h), 0);
  // Nothing here makes the folder sub, so the name has to be taken as the device without the
  // folder being there, and its extension does not matter.
  ASSERT_EQ(dos->Create("C:\\sub\\nul.txt", h), 0);  // a device in any folder
  dos->Close(h);
  EXPECT_FALSE(HostExists(c / "nul.txt"));
}

TEST_F(FilesTest, DeviceInformationTellsTheNullDeviceFromAFile) {
  WriteHost(d / "f.txt", "x");
  const struct {
    const char* name;
    bool create;
    std::uint16_t info;
  } cases[] = {
      {"NUL", true, 0x84},        {"nul.txt", true, 0x84}, {"D:\\NUL.DAT", false, 0x84},
      {"C:\\nuevo.txt", true, 2}, {"D:\\f.txt", false, 3},
  };
  // For a file the answer is the drive, counted from A: as 0: 2 for C: and 3 for D:. The null
  // device gives 0x84 whatever drive, extension or case it is named with.
  for (const auto& k : cases) {
    int h = -1;
    ASSERT_EQ(k.create ? dos->Create(k.name, h) : dos->Open(k.name, 0, h), 0) << k.name;
    std::uint16_t info = 0;
    EXPECT_EQ(dos->DeviceInformation(h, info), 0);
    EXPECT_EQ(info, k.info) << k.name;
    EXPECT_EQ(dos->Close(h), 0);
    EXPECT_EQ(dos->DeviceInformation(h, info), kInvalidHandle);
  }
}

TEST_F(FilesTest, CommitReportsALostWriteOnceAndAClosedHandle) {
  int h = -1;
  ASSERT_EQ(dos->Create("datos.txt", h), 0);
  std::size_t n = 0;
  ASSERT_EQ(dos->Write(h, "abc", 3, n), 0);
  EXPECT_EQ(dos->Commit(h), 0);
  {
    // One sync is made to fail and closing is left alone. If Commit tried again by itself, the
    // second sync would succeed and the lost write go untold. The fault ends with this block,
    // before the Close below.
    const HostFault fault(c / "datos.txt", false, 1);
    EXPECT_EQ(dos->Commit(h), kWriteError);
    EXPECT_EQ(dos->Commit(h), 0);  // the host has forgotten: only the first report counts
    EXPECT_EQ(fault.FailedSyncs(), 1);
  }
  EXPECT_EQ(dos->Close(h), 0);
  EXPECT_EQ(dos->Commit(h), kInvalidHandle);
  ASSERT_EQ(dos->Create("NUL", h), 0);
  EXPECT_EQ(dos->Commit(h), 0);
  dos->Close(h);
}

TEST_F(FilesTest, AFailedCloseLetsTheHandleGo) {
  int h = -1;
  ASSERT_EQ(dos->Create("datos.txt", h), 0);
  const HostFault fault(c / "datos.txt", true, 0);
  // On Linux a failed close has still released the descriptor, so keeping the handle for another
  // try could close a file opened since.
  EXPECT_EQ(dos->Close(h), kWriteError);
  EXPECT_EQ(fault.FailedCloses(), 1);
  EXPECT_EQ(dos->Close(h), kInvalidHandle);
}

TEST_F(FilesTest, DevicesFifosAndSocketsAreRefusedWithoutBlocking) {
  for (const char* device : {"CON", "prn", "aux.txt", "COM1", "LPT3"}) {
    int h = -1;
    EXPECT_EQ(dos->Open(device, 0, h), kAccessDenied) << device;
    EXPECT_EQ(dos->Create(device, h), kAccessDenied) << device;
  }
  // A plain open of a fifo waits for the other end, which nobody opens here, so the refusal must
  // not depend on such an open.
  ASSERT_EQ(mkfifo((c / "pipe").c_str(), 0644), 0);
  const auto start = std::chrono::steady_clock::now();
  int h = -1;
  EXPECT_EQ(dos->Open("pipe", 0, h), kAccessDenied);
  EXPECT_EQ(dos->Open("pipe", 1, h), kAccessDenied);
  EXPECT_EQ(dos->Create("pipe", h), kAccessDenied);
  EXPECT_EQ(dos->Erase("pipe"), kAccessDenied);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_TRUE(HostExists(c / "pipe"));
}

TEST_F(FilesTest, ADeviceFileOnTheHostIsRefused) {
  DriveTable t;
  t.drives[4] = {Drive::Kind::Folder, "/dev", "DEV"};
  DosServices devices(t, clock, backend, work, 7, 10);
  int h = -1;
  // Unlike a fifo, these device files open at once on the host, so the refusal has to come from
  // what kind of file they are.
  EXPECT_EQ(devices.Open("E:\\full", 1, h), kAccessDenied);
  EXPECT_EQ(devices.Open("E:\\zero", 0, h), kAccessDenied);
  EXPECT_EQ(devices.Create("E:\\full", h), kAccessDenied);
}

TEST_F(FilesTest, LargeSparseFileIsReadAndWrittenWhole) {
  // More than 32 bits can hold: cut to 32 bits, this size would read as 1 GiB. The file is one
  // long hole with three bytes written at its end, so it takes little disk space.
  const std::int64_t fiveGiB = 5LL << 30;
  {
    const int fd = ::open((c / "big.bin").c_str(), O_CREAT | O_WRONLY, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, fiveGiB), 0);
    ASSERT_EQ(pwrite(fd, "END", 3, fiveGiB - 3), 3);
    ::close(fd);
  }
  int h = -1;
  ASSERT_EQ(dos->Open("big.bin", 2, h), 0);
  std::int64_t size = 0;
  ASSERT_EQ(dos->FileSize(h, size), 0);
  EXPECT_EQ(size, fiveGiB);
  std::int64_t pos = 0;
  ASSERT_EQ(dos->Seek(h, -3, 2, pos), 0);
  EXPECT_EQ(pos, fiveGiB - 3);
  char tail[8];
  std::size_t n = 0;
  ASSERT_EQ(dos->Read(h, tail, sizeof tail, n), 0);
  EXPECT_EQ(std::string(tail, n), "END");
  // Also above 4 GiB: an offset cut to 32 bits would land on 7. The write moves the position by 3,
  // hence the 10 below.
  ASSERT_EQ(dos->Seek(h, (4LL << 30) + 7, 0, pos), 0);
  ASSERT_EQ(dos->Write(h, "mid", 3, n), 0);
  ASSERT_EQ(dos->Seek(h, 0, 1, pos), 0);
  EXPECT_EQ(pos, (4LL << 30) + 10);
  dos->Close(h);
  FoundEntry e;
  FindState s;
  ASSERT_EQ(dos->FindFirst("big.bin", 0, s, e), 0);
  EXPECT_EQ(e.size, fiveGiB);
}

// A small filesystem of our own that fills up: the short write is told, never hidden.
TEST_F(FilesTest, AFullDiskGivesAShortWriteWith101) {
  TempFolder mountPoint;
  const TestMount disk(mountPoint.Path(), "tmpfs", "size=64k");
  if (!disk.Mounted()) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << disk.Error();
  }
  {
    DriveTable t;
    t.drives[4] = {Drive::Kind::Folder, mountPoint.Path(), "LLENO"};
    DosServices small(t, clock, backend, work, 7, 10);
    EXPECT_LE(small.DiskFree(5), 64 * 1024);
    EXPECT_EQ(small.DiskSize(5), 64 * 1024);
    int h = -1;
    ASSERT_EQ(small.Create("E:\\lleno.bin", h), 0);
    const std::vector<char> block(10000, 'x');
    int code = 0;
    std::size_t n = 0;
    std::size_t total = 0;
    // Twenty blocks make 200000 bytes against a disk of 65536, so the loop ends on an error: at
    // most six blocks fit whole, and a seventh could store no more than 5536.
    for (int i = 0; i < 20 && code == 0; ++i) {
      code = small.Write(h, block.data(), block.size(), n);
      // Added for the failing call as well, because the bytes it stored are in the file, whose
      // size is compared with this total.
      total += n;
    }
    EXPECT_EQ(code, kWriteError);
    EXPECT_LT(n, block.size());
    small.Close(h);
    EXPECT_EQ(static_cast<std::int64_t>(total),
              std::filesystem::file_size(mountPoint / "lleno.bin"));
  }
}

TEST(DosErrorTable, ErrnoMeaningDependsOnTheCall) {
  EXPECT_EQ(DosCodeFromErrno(ENOSPC, DosOp::Write), kWriteError);
  // EIO alone does not settle the code; the operation decides between a read and a write error.
  EXPECT_EQ(DosCodeFromErrno(EIO, DosOp::Read), kReadError);
  EXPECT_EQ(DosCodeFromErrno(EIO, DosOp::Write), kWriteError);
  EXPECT_EQ(DosCodeFromErrno(EROFS), kWriteProtected);
  EXPECT_EQ(DosCodeFromErrno(ENOMEDIUM), kDriveNotReady);
  EXPECT_EQ(DosCodeFromErrno(EMFILE), kTooManyOpenFiles);
  EXPECT_EQ(DosCodeFromErrno(EXDEV), kNotSameDevice);
  for (int err : {EACCES, EPERM, EEXIST, ENOTEMPTY, EBUSY, EISDIR}) {
    EXPECT_EQ(DosCodeFromErrno(err), kAccessDenied) << err;
  }
}

}  // namespace
}  // namespace tarmelon::dos::testing
