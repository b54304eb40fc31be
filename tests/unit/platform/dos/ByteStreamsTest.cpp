// Reading and writing a file a byte or a block at a time through the buffered streams.
#include <filesystem>
#include <string>
#include <vector>

#include "DosTestSupport.h"
#include "dos/ByteStreams.h"
#include "dos/DosErrors.h"

namespace tarmelon::dos::testing {
namespace {

using ByteStreamsTest = DosFixture;

std::string Pattern(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
  return s;
}

TEST_F(ByteStreamsTest, BytesAndBlocksReadAcrossBufferBoundaries) {
  const std::string data = Pattern(1000);
  WriteHost(c / "datos.bin", data);
  int h = -1;
  ASSERT_EQ(dos->Open("datos.bin", kAccessRead, h), 0);
  ByteReader reader(*dos, h, 64);  // the file is many buffers long
  std::string got;
  std::uint8_t byte = 0;
  bool more = true;
  // Bytes and blocks mixed, a block never larger than the buffer but straddling its end.
  for (int i = 0; more; ++i) {
    if (i % 3 == 0) {
      char block[50];
      std::size_t done = 0;
      ASSERT_EQ(reader.Read(block, sizeof block, done), kOk);
      got.append(block, done);
      more = done == sizeof block;
    } else {
      ASSERT_EQ(reader.ReadByte(byte, more), kOk);
      if (more) got.push_back(static_cast<char>(byte));
    }
  }
  EXPECT_EQ(got, data);
  ASSERT_EQ(reader.ReadByte(byte, more), kOk);  // the end stays the end
  EXPECT_FALSE(more);
  char big[65];
  std::size_t done = 9;
  EXPECT_EQ(reader.Read(big, sizeof big, done), kInvalidFunction);
  EXPECT_EQ(done, 0u);
  dos->Close(h);
}

TEST_F(ByteStreamsTest, AReadThatFailsTakesNothing) {
  WriteHost(c / "a.bin", "abc");
  int h = -1;
  ASSERT_EQ(dos->Open("a.bin", kAccessWrite, h), 0);  // not open for reading
  ByteReader reader(*dos, h, 16);
  std::uint8_t byte = 0;
  bool got = true;
  EXPECT_EQ(reader.ReadByte(byte, got), kAccessDenied);
  EXPECT_FALSE(got);
  dos->Close(h);
}

TEST_F(ByteStreamsTest, WrittenBytesReachTheFileOnlyWhole) {
  int h = -1;
  ASSERT_EQ(dos->Create("salida.bin", h), 0);
  ByteWriter writer(*dos, h, 100);
  const std::string data = Pattern(1234);
  for (std::size_t i = 0; i < 500; ++i) {
    ASSERT_EQ(writer.WriteByte(static_cast<std::uint8_t>(data[i])), kOk);
  }
  // A full buffer goes out when the next byte needs its room.
  EXPECT_EQ(std::filesystem::file_size(c / "salida.bin"), 400u);
  ASSERT_EQ(writer.Write(data.data() + 500, 100), kOk);
  for (std::size_t i = 600; i < data.size(); ++i) {
    ASSERT_EQ(writer.WriteByte(static_cast<std::uint8_t>(data[i])), kOk);
  }
  EXPECT_EQ(writer.Write(data.data(), 101), kInvalidFunction);  // more than the buffer
  ASSERT_EQ(writer.Flush(), kOk);
  ASSERT_EQ(writer.Flush(), kOk);  // nothing left: nothing written twice
  dos->Close(h);
  EXPECT_EQ(ReadHost(c / "salida.bin"), data);
}

// A full disk is told at the flush; once room is made, the flush stores the rest and no byte
// twice.
TEST_F(ByteStreamsTest, AFullDiskIsToldAndTheRestStoredLater) {
  TempFolder disk;
  TestMount mount(disk.Path(), "tmpfs", "size=64k");
  if (!mount.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << mount.Error();
  DriveTable t;
  t.drives[4] = {Drive::Kind::Folder, disk.Path(), "LLENO"};
  DosServices small(t, clock, backend, 7, 10);
  // Room for part of the data only, so that the failing flush stores some of it.
  WriteHost(disk / "relleno.bin",
            std::string(static_cast<std::size_t>(small.DiskFree(5)) - 8192, 'r'));
  int h = -1;
  ASSERT_EQ(small.Create("E:\\datos.bin", h), 0);
  const std::string data = Pattern(20000);
  ByteWriter writer(small, h, 30000);
  ASSERT_EQ(writer.Write(data.data(), 10000), kOk);
  ASSERT_EQ(writer.Write(data.data() + 10000, 10000), kOk);
  EXPECT_EQ(writer.Flush(), kWriteError);
  const auto partial = std::filesystem::file_size(disk / "datos.bin");
  EXPECT_GT(partial, 0u);
  EXPECT_LT(partial, data.size());
  std::filesystem::remove(disk / "relleno.bin");
  EXPECT_EQ(writer.Flush(), kOk);
  small.Close(h);
  EXPECT_EQ(ReadHost(disk / "datos.bin"), data);
}

}  // namespace
}  // namespace tarmelon::dos::testing
