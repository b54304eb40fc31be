#include <unistd.h>

#include <fstream>

#include "BlockTransfer.h"
#include "Cp437.h"
#include "FileCopy.h"
#include "FilesFixture.h"
#include "ProgressWindow.h"
#include "platform/dos/HostFaults.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::ReadHost;
using dos::testing::TempFolder;
using dos::testing::TestMount;
using dos::testing::WriteHost;

constexpr std::int64_t kGiB = 1LL << 30;

class FileCopyTest : public FilesTest {
 protected:
  std::uint8_t Copy(std::string_view source, std::string_view destination) {
    std::uint8_t ok = 9;
    RunFileCopy(source, destination, ok);
    return ok;
  }
  std::string Pattern(std::size_t n) {
    std::string s(n, '\0');
    for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>('a' + i % 23);
    return s;
  }
};

TEST(CopyPercentageTest, SixtyFourBitShares) {
  const struct {
    std::int64_t copied, size;
    int percent;
  } cases[] = {
      {0, 10000, 0},
      {10000, 10000, 100},
      {999, 1000, 99},
      {40, 1000, 4},
      {39, 1000, 3},
      {0, 0, 100},  // empty: complete
      {4 * kGiB + 1, 5 * kGiB, 80},
      {5 * kGiB - 1, 5 * kGiB, 99},
      {5 * kGiB, 5 * kGiB, 100},
      {6 * kGiB, 5 * kGiB, 100},  // a source that grew while it was copied
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CopyPercentage(c.copied, c.size), c.percent) << c.copied << "/" << c.size;
  }
}

TEST_F(FileCopyTest, ProgressBarGrowsABlockEveryFourPercent) {
  OpenProgressWindow(" Operación en Proceso "_cp, "Copiando Archivo Fuente De:", 41, 25, "A.TXT",
                     "B.TXT");
  EXPECT_EQ(Text(13, 12, 27), "Copiando Archivo Fuente De:");
  EXPECT_EQ(Text(41, 12, 5), "A.TXT");
  EXPECT_EQ(Text(13, 13, 21), "A Archivo Destino En:");
  EXPECT_EQ(Text(39, 13, 5), "B.TXT");
  EXPECT_EQ(Text(13, 14, 9), "Progreso:");
  EXPECT_EQ(Text(37, 14, 26), std::string(25, '\xB0') + " ");
  EXPECT_EQ(Text(37, 15, 27), "0%                     100%");
  ShowProgress(3);
  EXPECT_EQ(Char(37, 14), 176);
  EXPECT_EQ(Text(48, 15, 2), "3%");
  ShowProgress(4);
  EXPECT_EQ(Char(37, 14), 219);
  EXPECT_EQ(Attr(37, 14), 0x00);
  EXPECT_EQ(Char(38, 14), 176);
  ShowProgress(100);
  EXPECT_EQ(Text(37, 14, 25), std::string(25, '\xDB'));
  EXPECT_EQ(Text(48, 15, 4), "100%");
}

TEST_F(FileCopyTest, TenThousandBytesReadTwiceAndReachAHundred) {
  const std::string data = Pattern(10000);
  WriteHost(c / "fuente.dat", data);
  const std::int64_t start = backend->NowMs();
  EXPECT_EQ(Copy("fuente.dat", "copia.dat"), 1);
  // a tone and a pause per block: one block of 10000 bytes, one of 0
  EXPECT_EQ(backend->NowMs() - start, 200);
  EXPECT_EQ(ReadHost(c / "copia.dat"), data);
  EXPECT_EQ(Shown(37, 14, 25), std::string(25, '\xDB'));  // the last frame shown
  EXPECT_EQ(Shown(48, 15, 4), "100%");
  EXPECT_NE(Text(48, 15, 4), "100%");  // and the screen is given back
}

TEST_F(FileCopyTest, BlocksOfTenThousandBytes) {
  const std::string data = Pattern(25001);
  for (const double scale : {1.0, 0.5}) {  // any pacing at all keeps the blocks
    Settings s;
    s.delayScale = scale;
    BootFiles(s);
    WriteHost(d / "grande.bin", data);
    const std::int64_t start = backend->NowMs();
    EXPECT_EQ(Copy("D:\\GRANDE.BIN", "C:\\GRANDE.BIN"), 1);
    EXPECT_EQ(backend->NowMs() - start, 400 * scale);  // 10000, 10000, 5001, 0
    EXPECT_EQ(ReadHost(c / "GRANDE.BIN"), data);
  }
}

// A large file's bytes in one read.
std::string ReadLarge(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(std::filesystem::file_size(path)), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

// Without delays the host moves the file in large steps: every size copies exactly, on one
// filesystem and from one to another.
TEST_F(FileCopyTest, UnpacedCopiesAreExactWhateverTheirSize) {
  Settings s;
  s.delayScale = 0;
  extra = std::make_unique<TempFolder>();
  const TestMount ram(extra->Path(), "tmpfs", "size=24m", [&] { machine.reset(); });
  BootFiles(s);
  const std::size_t step = kUnpacedStepBytes;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, kCopyBlockBytes + 1, step, step + 12345}) {
    const std::string data = Pattern(size);
    WriteHost(d / "fuente.bin", data);
    for (const char* to : {"C:\\COPIA.BIN", "E:\\COPIA.BIN"}) {
      if (to[0] == 'E' && !ram.Mounted()) continue;  // another filesystem needs root
      EXPECT_EQ(Copy("D:\\FUENTE.BIN", to), 1) << size << " to " << to;
      EXPECT_TRUE(user().ScriptDone()) << "no error box";
      const std::string copy = ReadLarge((to[0] == 'E' ? extra->Path() : c.Path()) + "/COPIA.BIN");
      EXPECT_TRUE(copy == data) << size << " to " << to << ": " << copy.size() << " bytes";
    }
  }
}

// A full disk in the middle of a step: the write error and the retry question; "N" keeps
// the start of the file, "S" once there is room again goes on where the copy stopped.
TEST_F(FileCopyTest, UnpacedCopyOnAFullDiskIsAskedAgainAndGoesOnWhereItStopped) {
  extra = std::make_unique<TempFolder>();
  const TestMount disk(extra->Path(), "tmpfs", "size=2m", [&] { machine.reset(); });
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Error();
  Settings s;
  s.delayScale = 0;
  BootFiles(s);
  const std::string data = Pattern(600000);
  std::string filler = *extra / "relleno.bin";
  fillerToRemove = &filler;
  // From the same disk (the kernel copies) and from another (through a buffer).
  for (const char* source : {"E:\\FUENTE.BIN", "D:\\FUENTE.BIN"}) {
    std::filesystem::remove(*extra / "FUENTE.BIN");
    std::filesystem::remove(d / "FUENTE.BIN");
    WriteHost(source[0] == 'E' ? *extra / "FUENTE.BIN" : d / "FUENTE.BIN", data);
    const auto fill = [&] {
      std::filesystem::remove(*extra / "COPIA.BIN");
      std::filesystem::remove(filler);
      WriteHost(filler, std::string(static_cast<std::size_t>(dos->DiskFree(5) - 200 * 1024), 'r'));
    };
    fill();
    RunUntilDry([&] { Copy(source, "E:\\COPIA.BIN"); });
    EXPECT_NE(Shown(12, 12, 59).find("Error De Escritura En El Disco"), std::string::npos)
        << source;
    BootFiles(s);  // the files the script cut short are closed

    fill();
    user().Key(13).Keys("S").Key(13).Keys("N");
    EXPECT_EQ(Copy(source, "E:\\COPIA.BIN"), 0) << source;
    EXPECT_TRUE(user().ScriptDone());
    const std::string partial = ReadHost(*extra / "COPIA.BIN");
    EXPECT_GT(partial.size(), 0u) << source;
    EXPECT_TRUE(partial == data.substr(0, partial.size())) << source << ": the start of the file";

    fill();
    machine->timer.SetVector(Timer::kTimerVector, &RemoveFiller);
    user().Key(13).Idle(100).Keys("S");  // room again before the answer
    EXPECT_EQ(Copy(source, "E:\\COPIA.BIN"), 1) << source;
    EXPECT_TRUE(user().ScriptDone());
    EXPECT_TRUE(ReadHost(*extra / "COPIA.BIN") == data) << source;
    machine->timer.SetVector(Timer::kTimerVector, &Timer::BiosTimer);
  }
  fillerToRemove = nullptr;
}

TEST_F(FileCopyTest, EmptySourceIsCopiedAndShowsAHundred) {
  WriteHost(c / "vacio.txt", "");
  EXPECT_EQ(Copy("vacio.txt", "D:\\vacio.txt"), 1);
  EXPECT_TRUE(HostExists(d / "vacio.txt"));
  EXPECT_EQ(ReadHost(d / "vacio.txt"), "");
  EXPECT_EQ(Shown(48, 15, 4), "100%");
  EXPECT_EQ(Shown(37, 14, 25), std::string(25, '\xDB'));
}

TEST_F(FileCopyTest, ExistingDestinationIsReplacedWithoutAQuestion) {
  WriteHost(c / "nuevo.txt", "nuevo");
  WriteHost(c / "Viejo.TXT", "un contenido viejo y largo");
  EXPECT_EQ(Copy("nuevo.txt", "viejo.txt"), 1);
  EXPECT_EQ(ReadHost(c / "Viejo.TXT"), "nuevo");
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileCopyTest, SameNameInOtherCaseIsRefusedBeforeAnythingIsTouched) {
  RunUntilDry([&] { Copy("A.TXT", "a.txt"); });
  EXPECT_EQ(Shown(17, 14, 46), "\"No se puede COPIAR un archivo sobre si mismo\"");
  user().Key(13);
  EXPECT_EQ(Copy("A.TXT", "a.txt"), 0);  // neither exists: no open was even tried
  EXPECT_FALSE(HostExists(c / "a.txt"));
  EXPECT_FALSE(HostExists(c / "A.TXT"));
}

TEST_F(FileCopyTest, TheSameFileByAnyNameIsRefusedAndKept) {
  std::filesystem::create_directories(c / "sub");
  const std::string data = Pattern(12345);
  WriteHost(c / "datos.txt", data);
  ASSERT_EQ(link((c / "datos.txt").c_str(), (c / "enlace.txt").c_str()), 0);
  ASSERT_EQ(symlink((c / "datos.txt").c_str(), (d / "simbolico.txt").c_str()), 0);
  const struct {
    const char* source;
    const char* destination;
  } cases[] = {
      {"datos.txt", "C:\\DATOS.TXT"},          // relative and absolute
      {"datos.txt", "sub\\..\\datos.txt"},     // through another directory
      {"C:\\datos.txt", "c:datos.txt"},        // with and without the directory
      {"datos.txt", "enlace.txt"},             // a second name of the file
      {"D:\\simbolico.txt", "C:\\datos.txt"},  // a link on another drive
      {"enlace.txt", "D:\\SIMBOLICO.TXT"},
  };
  for (const auto& k : cases) {
    user().Key(13);  // the box for 504, and nothing else
    EXPECT_EQ(Copy(k.source, k.destination), 0) << k.source << " " << k.destination;
    EXPECT_TRUE(user().ScriptDone()) << k.source << " " << k.destination;
    EXPECT_EQ(ReadHost(c / "datos.txt"), data) << k.source << " " << k.destination;
  }
  RunUntilDry([&] { Copy("datos.txt", "enlace.txt"); });
  EXPECT_EQ(Shown(17, 14, 46), "\"No se puede COPIAR un archivo sobre si mismo\"");
}

TEST_F(FileCopyTest, AnEqualCopyElsewhereIsNoSameFile) {
  const std::string data = Pattern(5000);
  WriteHost(c / "a.bin", data);
  WriteHost(d / "a.bin", data);
  EXPECT_EQ(Copy("a.bin", "D:\\a.bin"), 1);
  EXPECT_EQ(ReadHost(d / "a.bin"), data);
  EXPECT_EQ(ReadHost(c / "a.bin"), data);
}

// The source is only read: a file without write permission copies like any other, and
// stays as it was; the copy is an ordinary new file.
TEST_F(FileCopyTest, AReadOnlySourceIsCopiedAndLeftAsItWas) {
  const std::string data = Pattern(23456);
  for (const auto perms : {std::filesystem::perms::owner_read,
                           std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                               std::filesystem::perms::others_read}) {
    WriteHost(d / "leer.txt", data);
    std::filesystem::permissions(d / "leer.txt", perms);
    const auto stamp = std::filesystem::last_write_time(d / "leer.txt");
    EXPECT_EQ(Copy("D:\\LEER.TXT", "C:\\COPIA.TXT"), 1) << static_cast<int>(perms);
    EXPECT_TRUE(user().ScriptDone()) << "no error box";
    EXPECT_EQ(ReadHost(c / "COPIA.TXT"), data);
    EXPECT_EQ(ReadHost(d / "leer.txt"), data);
    EXPECT_EQ(std::filesystem::status(d / "leer.txt").permissions(), perms);
    EXPECT_EQ(std::filesystem::last_write_time(d / "leer.txt"), stamp);
    EXPECT_NE(std::filesystem::status(c / "COPIA.TXT").permissions() &
                  std::filesystem::perms::owner_write,
              std::filesystem::perms::none)
        << "the copy does not take the source's read-only attribute";
    std::filesystem::permissions(d / "leer.txt", std::filesystem::perms::owner_all);
    std::filesystem::remove(c / "COPIA.TXT");
  }
}

TEST_F(FileCopyTest, AFailedCloseIsReportedOnceAndTheCopyNotDone) {
  for (const char* faulty : {"copia.dat", "fuente.dat"}) {
    WriteHost(c / "fuente.dat", "datos");
    WriteHost(c / "copia.dat", "");  // the fault follows this file, which is truncated
    const dos::testing::HostFault fault(c / faulty, true, 0);
    user().Key(13);  // the error box, and no question after it
    EXPECT_EQ(Copy("fuente.dat", "copia.dat"), 0) << faulty;
    EXPECT_TRUE(user().ScriptDone()) << faulty;
    EXPECT_EQ(fault.FailedCloses(), 1);
    EXPECT_EQ(ReadHost(c / "fuente.dat"), "datos");
  }
}

TEST_F(FileCopyTest, MissingSourceAsksToRetryAndCreatesNothing) {
  RunUntilDry([&] { Copy("nada.txt", "algo.txt"); });
  EXPECT_NE(Shown(12, 12, 59).find("Archivo No Encontrado"), std::string::npos);
  user().Key(13).Keys("S").Key(13).Keys("n");
  EXPECT_EQ(Copy("nada.txt", "algo.txt"), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_FALSE(HostExists(c / "algo.txt"));
}

TEST_F(FileCopyTest, FreeSpaceEqualToTheSourceIsRefusedBeforeTheDestinationIsTouched) {
  const TestMount disk(c.Path(), "tmpfs", "size=64k", [&] { machine.reset(); });
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Error();
  // No destination yet: refused before one is made.
  std::int64_t free = dos->DiskFree(3);
  WriteHost(d / "nuevo.bin", Pattern(static_cast<std::size_t>(free)));
  user().Key(13);
  EXPECT_EQ(Copy("D:\\nuevo.bin", "C:\\nuevo.bin"), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_FALSE(HostExists(c / "nuevo.bin"));

  // The destination exists beforehand, so that creating it costs no space of its own (its
  // attributes take a page on tmpfs) and the free space measured is the one the copy sees.
  const auto freeWithDestination = [&](const char* name) {
    int h = -1;
    EXPECT_EQ(dos->Create(name, h), 0);
    EXPECT_EQ(dos->Close(h), 0);
    return dos->DiskFree(3);
  };
  free = freeWithDestination("C:\\justo.bin");
  ASSERT_GT(free, 0);
  WriteHost(c / "justo.bin", "lo de antes");
  free = dos->DiskFree(3);
  WriteHost(d / "justo.bin", Pattern(static_cast<std::size_t>(free)));
  user().Key(13);
  EXPECT_EQ(Copy("D:\\justo.bin", "C:\\justo.bin"), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_EQ(ReadHost(c / "justo.bin"), "lo de antes") << "an existing destination is kept";

  free = freeWithDestination("C:\\cabe.bin");
  WriteHost(d / "cabe.bin", Pattern(static_cast<std::size_t>(free - 1)));
  EXPECT_EQ(Copy("D:\\cabe.bin", "C:\\cabe.bin"), 1);
  EXPECT_EQ(ReadHost(c / "cabe.bin").size(), static_cast<std::size_t>(free - 1));

  RunUntilDry([&] { Copy("D:\\nuevo.bin", "C:\\nuevo.bin"); });
  EXPECT_NE(Shown(12, 12, 59).find("Escritura En El Dispositivo"), std::string::npos);
}

TEST_F(FileCopyTest, FullDeviceIsAWriteFailureNeverASuccess) {
  extra = std::make_unique<TempFolder>();
  // The copy the script cut short holds its files open there until the machine goes.
  const TestMount disk(extra->Path(), "tmpfs", "size=16k", [&] { machine.reset(); });
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << disk.Error();
  BootFiles();
  WriteHost(d / "mucho.bin", Pattern(50000));
  RunUntilDry([&] { Copy("D:\\mucho.bin", "E:\\mucho.bin"); });  // E: has no free-space test
  EXPECT_NE(Shown(12, 12, 59).find("Error De Escritura En El Disco"), std::string::npos);

  user().Key(13).Keys("S").Key(13).Keys("N");  // the retry fails again; give up
  EXPECT_EQ(Copy("D:\\mucho.bin", "E:\\mucho.bin"), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_LT(ReadHost(extra->Path() + "/mucho.bin").size(), 50000u);  // the partial copy stays
}

}  // namespace
}  // namespace tarmelon
