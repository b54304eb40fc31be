// A copy between two open files done by the host: counts and positions as a read and a
// write would leave them, on one filesystem, across two, and on a disk that fills up.
#include <string>

#include "DosTestSupport.h"
#include "dos/DosErrors.h"

namespace tarmelon::dos::testing {
namespace {

// Copies known text between open handles with CopyRange, then compares the handle positions and
// the bytes on the host. The text moves on one letter every 251 bytes on top of its 26-letter
// cycle; without that shift, text read 26 bytes too far on would look the same. One helper drives
// the plain copies on whichever DosServices it is given. The full disk and the handle errors are
// played out by hand, since they need the handles kept open between calls.
std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return s;
}

class CopyRangeTest : public DosFixture {
 protected:
  // Copies `count` bytes of `from` after its first `skip` into `to` between "<<" and ">>",
  // written before and after it; checks that both files stand after what was copied.
  void CopyAfter(DosServices& services, const std::string& from, const std::string& to,
                 std::size_t skip, std::size_t count, std::size_t expectDone) {
    // Create empties a destination left by an earlier call, which the callers rely on when they
    // compare the file to the last byte.
    int in = -1, out = -1;
    EXPECT_EQ(services.Open(from, kAccessRead, in), 0);
    EXPECT_EQ(services.Create(to, out), 0);
    std::size_t n = 0;
    EXPECT_EQ(services.Write(out, "<<", 2, n), 0);
    std::int64_t pos = 0;
    EXPECT_EQ(services.Seek(in, static_cast<std::int64_t>(skip), 0, pos), 0);
    std::size_t done = 0;
    EXPECT_EQ(services.CopyRange(in, out, count, done), 0);
    EXPECT_EQ(done, expectDone) << count << " after " << skip;
    // A move of 0 from the current position only reports it. With a skip of 800000 in a file of
    // 700000 bytes nothing is copied and the source still stands at 800000.
    EXPECT_EQ(services.Seek(in, 0, 1, pos), 0);
    EXPECT_EQ(pos, static_cast<std::int64_t>(skip + done)) << "the source stands after the copy";
    // Written with no seek, so it lands right after the copied bytes only if CopyRange left the
    // destination's position there; the callers see that in the file's contents.
    EXPECT_EQ(services.Write(out, ">>", 2, n), 0);
    EXPECT_EQ(services.Close(in), 0);
    EXPECT_EQ(services.Close(out), 0);
  }
};

TEST_F(CopyRangeTest, CountsAndPositionsAsAReadAndAWrite) {
  const std::string data = Pattern(700000);
  WriteHost(d / "fuente.bin", data);
  struct Case {
    std::size_t skip, count, done;
  };
  // Asking for 1 << 20 = 1048576 bytes gives the 700000 there are, and 10 bytes from 699999 give
  // 1. At the end or past it the count is 0 with no error.
  for (const Case& k : {Case{0, 700000, 700000},
                        {0, 1 << 20, 700000},
                        {12345, 100, 100},
                        {699999, 10, 1},
                        {700000, 10, 0},
                        {800000, 10, 0},
                        {5, 0, 0}}) {
    CopyAfter(*dos, "D:\\FUENTE.BIN", "C:\\COPIA.BIN", k.skip, k.count, k.done);
    // substr throws when its start lies past the end, so a skip of 800000 is brought down to
    // 700000, where it yields an empty string.
    const std::size_t from = std::min(k.skip, data.size());
    EXPECT_TRUE(ReadHost(c / "COPIA.BIN") == "<<" + data.substr(from, k.done) + ">>")
        << k.count << " after " << k.skip;
  }
}

TEST_F(CopyRangeTest, AcrossFilesystemsTheBytesGoThroughABuffer) {
  TempFolder mountPoint;
  const TestMount disk(mountPoint.Path(), "tmpfs", "size=4m");
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << disk.Error();
  const std::string data = Pattern(1500000);
  WriteHost(d / "fuente.bin", data);
  WriteHost(mountPoint / "otra.bin", data);
  DriveTable t;
  t.drives[3] = {Drive::Kind::Folder, d.Path(), "DATOS"};
  t.drives[4] = {Drive::Kind::Folder, mountPoint.Path(), "RAM"};
  DosServices services(t, clock, backend, work, 7, 10);
  CopyAfter(services, "D:\\FUENTE.BIN", "E:\\COPIA.BIN", 3, 1400000, 1400000);
  EXPECT_TRUE(ReadHost(mountPoint / "COPIA.BIN") == "<<" + data.substr(3, 1400000) + ">>");
  CopyAfter(services, "E:\\OTRA.BIN", "D:\\COPIA.BIN", 0, 2000000, 1500000);
  EXPECT_TRUE(ReadHost(d / "COPIA.BIN") == "<<" + data + ">>");
}

// A full disk stops the copy with 101; what was stored is the start of the source, both
// files stand after it, so a second try goes on from there once there is room.
TEST_F(CopyRangeTest, AFullDiskStopsWhereTheStoredBytesEnd) {
  TempFolder mountPoint;
  const TestMount disk(mountPoint.Path(), "tmpfs", "size=2m");
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here (needs root): " << disk.Error();
  const std::string data = Pattern(600000);
  DriveTable t;
  t.drives[3] = {Drive::Kind::Folder, d.Path(), "DATOS"};
  t.drives[4] = {Drive::Kind::Folder, mountPoint.Path(), "RAM"};
  DosServices services(t, clock, backend, work, 7, 10);
  for (const char* source : {"E:\\FUENTE.BIN", "D:\\FUENTE.BIN"}) {  // the kernel's way, a buffer
    std::filesystem::remove(mountPoint / "FUENTE.BIN");
    std::filesystem::remove(d / "FUENTE.BIN");
    WriteHost(source[0] == 'E' ? mountPoint / "FUENTE.BIN" : d / "FUENTE.BIN", data);
    int in = -1, out = -1;
    ASSERT_EQ(services.Open(source, kAccessRead, in), 0);
    ASSERT_EQ(services.Create("E:\\COPIA.BIN", out), 0);
    // Measured once the source is stored and Create has emptied the copy of the previous round, so
    // both rounds leave about 200 KiB for 600000 bytes. DiskFree counts drives from 1, so 5 is E:,
    // which is index 4 in the table.
    const std::int64_t room = services.DiskFree(5) - 200 * 1024;
    WriteHost(mountPoint / "RELLENO.BIN", std::string(static_cast<std::size_t>(room), 'r'));
    std::size_t done = 0;
    EXPECT_EQ(services.CopyRange(in, out, data.size(), done), kWriteError) << source;
    EXPECT_GT(done, 0u);
    EXPECT_LT(done, data.size());
    EXPECT_EQ(std::filesystem::file_size(mountPoint / "COPIA.BIN"), done) << source;
    std::int64_t pos = 0;
    ASSERT_EQ(services.Seek(in, 0, 1, pos), 0);
    EXPECT_EQ(pos, static_cast<std::int64_t>(done)) << source;

    std::filesystem::remove(mountPoint / "RELLENO.BIN");
    std::size_t rest = 0;
    // No seek comes between the two calls: the second starts from the positions the first left.
    // Had either file stood elsewhere, the comparison below would find bytes lost or doubled.
    EXPECT_EQ(services.CopyRange(in, out, data.size() - done, rest), 0) << source;
    EXPECT_EQ(done + rest, data.size());
    EXPECT_EQ(services.Close(in), 0);
    EXPECT_EQ(services.Close(out), 0);
    EXPECT_TRUE(ReadHost(mountPoint / "COPIA.BIN") == data) << source;
  }
}

TEST_F(CopyRangeTest, TheNullDeviceHandlesAndAccessModes) {
  WriteHost(c / "a.txt", "abcdef");
  int in = -1, out = -1, nul = -1;
  ASSERT_EQ(dos->Open("a.txt", kAccessRead, in), 0);
  ASSERT_EQ(dos->Open("NUL", kAccessReadWrite, nul), 0);
  std::size_t done = 9;
  EXPECT_EQ(dos->CopyRange(in, nul, 100, done), 0);
  EXPECT_EQ(done, 6u) << "the null device takes everything";
  ASSERT_EQ(dos->Create("b.txt", out), 0);
  EXPECT_EQ(dos->CopyRange(nul, out, 100, done), 0);
  EXPECT_EQ(done, 0u) << "and gives nothing";
  EXPECT_EQ(dos->CopyRange(out, in, 1, done), kAccessDenied) << "into a file open for reading";
  EXPECT_EQ(dos->CopyRange(in, 99, 1, done), kInvalidHandle);
  EXPECT_EQ(dos->CopyRange(99, out, 1, done), kInvalidHandle);
  dos->Close(out);
  // A handle from Create can also be read, so the file is opened again for writing only, to get a
  // source that must be refused.
  ASSERT_EQ(dos->Open("b.txt", kAccessWrite, out), 0);
  EXPECT_EQ(dos->CopyRange(out, nul, 1, done), kAccessDenied) << "from a file open for writing";
  dos->Close(in);
  dos->Close(out);
  dos->Close(nul);
}

}  // namespace
}  // namespace tarmelon::dos::testing
