// The password-protected file decoder and its dialog, on files the tests write in the format.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BlockTransfer.h"
#include "CharKeyCipher.h"
#include "Cp437.h"
#include "EngineBuffers.h"
#include "PasswordDecodeDialog.h"
#include "ProgressWindow.h"
#include "ProtectFixture.h"
#include "ProtectedFileDecoder.h"
#include "ProtectedFileFormat.h"
#include "platform/dos/HostFaults.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::HostFault;
using dos::testing::ReadHost;
using dos::testing::WriteHost;

constexpr std::int64_t kGiB = 1LL << 30;

// A protected file as a writer of the format makes it.
std::string Protected(std::string_view password, std::string_view plain) {
  std::string field(password.substr(0, 10));
  field.resize(10, kPasswordFiller);
  std::string out(kProtectedSignature);
  for (char ch : field) out.push_back(static_cast<char>(~static_cast<std::uint8_t>(ch)));
  for (char ch : plain) out.push_back(static_cast<char>(~static_cast<std::uint8_t>(ch)));
  return out;
}

// What became of a file after its names are gone, read through a descriptor opened before:
// another name would be a hard link, which the decoder does not wipe.
class Remains {
 public:
  explicit Remains(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~Remains() {
    if (fd_ >= 0) close(fd_);
  }
  Remains(const Remains&) = delete;
  Remains& operator=(const Remains&) = delete;

  std::string Bytes() const {
    std::string out;
    char chunk[4096];
    ssize_t n = 0;
    for (off_t at = 0; (n = pread(fd_, chunk, sizeof chunk, at)) > 0; at += n) {
      out.append(chunk, static_cast<std::size_t>(n));
    }
    return out;
  }

 private:
  int fd_;
};

class DecoderTest : public ProtectTest {
 protected:
  std::uint8_t Decode(std::string_view source, std::string_view destination,
                      std::string_view password) {
    std::uint8_t ok = 9;
    DecodeProtectedFile(source, destination, password, ok);
    return ok;
  }
};

TEST(DecodePercentageTest, TruncatedOverSixtyFourBitsAndNeverAHundred) {
  const struct {
    std::int64_t decoded, total;
    int percent;
  } cases[] = {
      {0, 18, 0},
      {10000, 10018, 99},  // the header counts in the total
      {999, 1000, 99},
      {40, 1000, 4},
      {39, 1000, 3},
      {4 * kGiB, 5 * kGiB, 80},
      {5 * kGiB - 18, 5 * kGiB, 99},
      {7000, 5000, 99},  // a file that grew meanwhile
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecodePercentage(c.decoded, c.total), c.percent) << c.decoded << "/" << c.total;
  }
}

// The decoder's strip has 24 cells, the cipher's 25: each engine's highest percentage fills
// its own strip and not a cell beyond it.
TEST_F(DecoderTest, EachEnginesFullestBarFillsItsStripAndNoMore) {
  CipherProgress oneByte(1);
  const struct {
    int strip;
    int percent;
  } cases[] = {
      {24, DecodePercentage(7000, 5000)},
      {24, DecodePercentage(19, 19)},
      {25, oneByte.Advance()},  // a one-byte source converted
  };
  for (const auto& k : cases) {
    OpenProgressWindow("T", "L", 40, k.strip, "a", "b");
    ShowProgress(k.percent);
    EXPECT_EQ(Text(37, 14, k.strip), std::string(static_cast<std::size_t>(k.strip), '\xDB'));
    EXPECT_EQ(Text(37 + k.strip, 14, 1), " ") << k.strip;
    EXPECT_EQ(Attr(37 + k.strip, 14), 0x7F) << k.strip;
  }
}

TEST(PasswordFieldTest, ExtendedWithTheFillerAndCutAfterTen) {
  const auto text = [](const PasswordField& f) { return std::string(f.begin(), f.end()); };
  EXPECT_EQ(text(ExtendedPassword("abc")), "abc#######");
  EXPECT_EQ(text(ExtendedPassword("abc#")), "abc#######");
  EXPECT_EQ(text(ExtendedPassword("")), "##########");
  EXPECT_EQ(text(ExtendedPassword("0123456789xyz")), "0123456789");
}

TEST_F(DecoderTest, DecodesThenWipesAndErasesTheProtectedFile) {
  const std::string plain = Pattern(25000);
  WriteHost(c / "prot.dat", Protected("Clave", plain));
  const Remains remains(c / "prot.dat");
  const std::int64_t start = backend->NowMs();
  EXPECT_EQ(Decode("prot.dat", "claro.bin", "Clave"), 1);
  EXPECT_EQ(ReadHost(c / "claro.bin"), plain);
  EXPECT_FALSE(HostExists(c / "prot.dat"));
  // 25018 bytes: three whole blocks of zeros.
  EXPECT_EQ(remains.Bytes(), std::string(30000, '\0'));
  // Three blocks of data and the read that finds nothing, 50 ms each; the wipe's 500 ms.
  EXPECT_EQ(backend->NowMs() - start, 4 * 50 + 500);
}

TEST_F(DecoderTest, AHeaderAloneDecodesToAnEmptyFile) {
  WriteHost(c / "vacio.dat", Protected("x", ""));
  const Remains remains(c / "vacio.dat");
  EXPECT_EQ(Decode("vacio.dat", "vacio.txt", "x"), 1);
  EXPECT_EQ(ReadHost(c / "vacio.txt"), "");
  EXPECT_FALSE(HostExists(c / "vacio.dat"));
  EXPECT_EQ(remains.Bytes(), std::string(10000, '\0'));
}

// The file wiped is the file erased. Through a symbolic link the erase takes the link, and
// beside a hard link the other name keeps the file: either way the file keeps its protected
// bytes instead of zeros under a name that stays, and only the name given goes.
TEST_F(DecoderTest, AFileWithAnotherNameIsNotWipedAndOnlyTheNameGivenGoes) {
  const std::string plain = Pattern(12000);
  const std::string file = Protected("x", plain);
  const struct {
    const char* given;
    std::string entry;  // the name given, on the host
    std::string kept;   // the file's other name
    bool symbolic;
  } cases[] = {
      {"protsym.dat", c / "protsym.dat", c / "prot.dat", true},
      {"D:\\protsym.dat", d / "protsym.dat", c / "prot.dat", true},
      {"prot.dat", c / "prot.dat", d / "otro.dat", false},
  };
  for (const auto& k : cases) {
    WriteHost(c / "prot.dat", file);
    if (k.symbolic) {
      ASSERT_EQ(symlink((c / "prot.dat").c_str(), k.entry.c_str()), 0);
    } else {
      ASSERT_EQ(link((c / "prot.dat").c_str(), k.kept.c_str()), 0);
    }
    EXPECT_EQ(Decode(k.given, "claro.bin", "x"), 1) << k.given;
    EXPECT_TRUE(ReadHost(c / "claro.bin") == plain) << k.given;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(k.entry))) << k.given;
    EXPECT_TRUE(ReadHost(k.kept) == file) << k.given;
    std::filesystem::remove(k.kept);
  }
}

TEST_F(DecoderTest, APasswordEndingInTheFillerIsThePasswordWithoutIt) {
  WriteHost(c / "a.dat", Protected("abc", "uno"));
  WriteHost(c / "b.dat", Protected("abc#", "dos"));
  EXPECT_EQ(Decode("a.dat", "a.txt", "abc#"), 1);
  EXPECT_EQ(Decode("b.dat", "b.txt", "abc"), 1);
  EXPECT_EQ(ReadHost(c / "a.txt"), "uno");
  EXPECT_EQ(ReadHost(c / "b.txt"), "dos");
}

TEST_F(DecoderTest, FilesNotInTheFormatOrWithAnotherPasswordAreLeftAlone) {
  const std::string good = Protected("Secreto", "datos");
  const struct {
    std::string file;
    std::string password;
    const char* message;
  } cases[] = {
      {"88536028" + good.substr(8), "Secreto", " Archivo No Codificado Por Este Metodo "},
      {good.substr(0, 17), "Secreto", " Archivo No Codificado Por Este Metodo "},  // too short
      {"", "Secreto", " Archivo No Codificado Por Este Metodo "},
      {good, "secreto", " Password De Codificación Incorrecto "},  // another case
      {good, "Secret", " Password De Codificación Incorrecto "},
      {good, "Secreto1", " Password De Codificación Incorrecto "},
  };
  for (const auto& k : cases) {
    WriteHost(c / "prot.dat", k.file);
    RunUntilDry([&] { Decode("prot.dat", "claro.txt", k.password); });
    EXPECT_EQ(Shown(23, 15, static_cast<int>(Utf8ToCp437(k.message).size())),
              Utf8ToCp437(k.message));
    EXPECT_TRUE(Shown(1, 16, 80).find("Pulse <ENTER> Para Continuar") != std::string::npos);
    user().Key(13);
    EXPECT_EQ(Decode("prot.dat", "claro.txt", k.password), 0);
    EXPECT_TRUE(user().ScriptDone());
    EXPECT_EQ(ReadHost(c / "prot.dat"), k.file);
    EXPECT_FALSE(HostExists(c / "claro.txt"));
  }
}

TEST_F(DecoderTest, TheProtectedFileUnderAnyOtherNameIsRefusedWith502) {
  const std::string file = Protected("x", Pattern(3000));
  WriteHost(c / "prot.dat", file);
  std::filesystem::create_directory(c / "sub");
  ASSERT_EQ(link((c / "prot.dat").c_str(), (c / "enlace.dat").c_str()), 0);
  ASSERT_EQ(symlink((c / "prot.dat").c_str(), (d / "simbolico.dat").c_str()), 0);
  for (const char* destination : {"PROT.DAT", ".\\prot.dat", "C:\\PROT.DAT", "sub\\..\\prot.dat",
                                  "enlace.dat", "D:\\simbolico.dat"}) {
    RunUntilDry([&] { Decode("prot.dat", destination, "x"); });
    EXPECT_TRUE(BoxSays("\"No se puede DESENCRIPTAR un archivo sobre si mismo\"")) << destination;
    user().Key(13);
    EXPECT_EQ(Decode("prot.dat", destination, "x"), 0);
    EXPECT_EQ(ReadHost(c / "prot.dat"), file) << destination;
  }
}

TEST_F(DecoderTest, AFileThatCannotBeOpenedIsReportedAndOfferedAgain) {
  WriteHost(c / "fijo.dat", Protected("x", "datos"));
  chmod((c / "fijo.dat").c_str(), 0444);  // the wipe needs to write: opened for both
  std::filesystem::create_directory(c / "carpeta");
  const struct {
    const char* source;
    const char* heading;
  } cases[] = {
      {"nada.dat", "Archivo No Encontrado"},
      {"fijo.dat", "Acceso Al Archivo Denegado"},
      {"carpeta", "Acceso Al Archivo Denegado"},
      {"CON", "Acceso Al Archivo Denegado"},
  };
  for (const auto& k : cases) {
    RunUntilDry([&] { Decode(k.source, "claro.txt", "x"); });
    EXPECT_TRUE(BoxSays(k.heading)) << k.source;
    user().Key(13).Keys("S").Key(13).Keys("N");  // tried again, then given up
    EXPECT_EQ(Decode(k.source, "claro.txt", "x"), 0);
    EXPECT_TRUE(user().ScriptDone());
  }
  EXPECT_FALSE(HostExists(c / "claro.txt"));
  EXPECT_EQ(ReadHost(c / "fijo.dat"), Protected("x", "datos"));
}

// A device keeps none of the bytes: the protected file would be wiped for nothing.
TEST_F(DecoderTest, ADeviceIsRefusedAsTheDestination) {
  const std::string file = Protected("x", Pattern(3000));
  WriteHost(c / "prot.dat", file);
  std::filesystem::create_directory(d / "sub");
  for (const char* destination : {"NUL", "nul.txt", "D:\\sub\\NUL.DAT"}) {
    RunUntilDry([&] { Decode("prot.dat", destination, "x"); });
    EXPECT_TRUE(BoxSays("Acceso Al Archivo Denegado")) << destination;
    user().Key(13);
    EXPECT_EQ(Decode("prot.dat", destination, "x"), 0);
    EXPECT_TRUE(user().ScriptDone()) << "no retry question for " << destination;
    EXPECT_EQ(ReadHost(c / "prot.dat"), file) << destination;
  }
}

// The plain file not surely on the disk: the protected file is kept whole. Each failure is
// reported once, with no question: the host reports a lost write only once, and a close
// has let the file go whatever it says.
TEST_F(DecoderTest, APlainFileNotSurelyStoredKeepsTheProtectedFile) {
  const std::string file = Protected("x", Pattern(25000));
  for (const bool closes : {false, true}) {
    for (const bool shown : {true, false}) {
      WriteHost(c / "prot.dat", file);
      WriteHost(c / "claro.bin", "");  // the fault follows this file, which is truncated
      const HostFault fault(c / "claro.bin", closes, closes ? 0 : 1);
      if (shown) {
        RunUntilDry([&] { Decode("prot.dat", "claro.bin", "x"); });
        EXPECT_TRUE(BoxSays("Error De Escritura En El Disco")) << closes;
        continue;
      }
      user().Key(13);
      EXPECT_EQ(Decode("prot.dat", "claro.bin", "x"), 0);
      EXPECT_TRUE(user().ScriptDone()) << "no retry question";
      EXPECT_EQ(fault.FailedCloses() + fault.FailedSyncs(), 1);
      EXPECT_TRUE(ReadHost(c / "prot.dat") == file) << closes;
      EXPECT_TRUE(ReadHost(c / "claro.bin") == Pattern(25000)) << closes;
    }
  }
}

// The zeros not surely written, or the wiped file not closed: it is not erased, and the
// decoding does not count as done.
TEST_F(DecoderTest, AWipeNotSurelyStoredIsNotErased) {
  for (const bool closes : {false, true}) {
    WriteHost(c / "prot.dat", Protected("x", "datos"));
    const HostFault fault(c / "prot.dat", closes, closes ? 0 : 1);
    user().Key(13);
    EXPECT_EQ(Decode("prot.dat", "claro.txt", "x"), 0);
    EXPECT_TRUE(user().ScriptDone());
    EXPECT_EQ(ReadHost(c / "claro.txt"), "datos");
    EXPECT_TRUE(ReadHost(c / "prot.dat") == std::string(10000, '\0')) << closes;
  }
}

// A write that fails in the middle, given up: the partial destination stays and the
// protected file is neither wiped nor erased.
TEST_F(DecoderTest, AFullDiskLeavesTheProtectedFileWhole) {
  if (!BootOnSmallDisk('E', "size=16k")) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << smallDisk->Error();
  }
  const std::string file = Protected("x", Pattern(50000));
  WriteHost(c / "prot.dat", file);
  RunUntilDry([&] { Decode("prot.dat", "E:\\claro.bin", "x"); });
  EXPECT_TRUE(BoxSays("Error De Escritura En El Disco"));
  // Each block is written as it is shown: the bar stops at the block that did not fit.
  user().Key(13);
  RunUntilDry([&] { Decode("prot.dat", "E:\\claro.bin", "x"); });
  EXPECT_NE(Shown(1, 12, 80).find("Intentar De Nuevo"), std::string::npos);
  EXPECT_EQ(Shown(48, 15, 3), "19%");
  user().Key(13).Keys("N");
  EXPECT_EQ(Decode("prot.dat", "E:\\claro.bin", "x"), 0);
  EXPECT_EQ(ReadHost(c / "prot.dat"), file);
  EXPECT_LT(ReadHost(disk / "claro.bin").size(), 50000u);
}

// A protected file past 32 bits, sparse, onto a disk that fills after its first blocks: the
// retry question leaves the progress window's percentage in view. Cut to 32 bits the total
// would be 20018 bytes, and what was decoded would show far more than it is.
TEST_F(DecoderTest, AFileOver4GiBShowsItsTruePercentage) {
  if (!BootOnSmallDisk('E', "size=16k")) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << smallDisk->Error();
  }
  const std::string path = c / "enorme.dat";
  WriteHost(path, Protected("x", ""));
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(4 * kGiB + 20018));
  user().Key(13);  // the error box; then the question waits
  RunUntilDry([&] { Decode("enorme.dat", "E:\\claro.bin", "x"); });
  EXPECT_NE(Shown(1, 12, 80).find("Intentar De Nuevo"), std::string::npos);
  EXPECT_EQ(Shown(48, 15, 3), "0% ");
  EXPECT_EQ(Shown(37, 14, 24), std::string(24, '\xB0'));
}

// Without delays the data moves in runs of many blocks: every size decodes exactly, and the
// wipe still covers the file to the next whole block.
TEST_F(DecoderTest, UnpacedDecodingIsExactWhateverTheSize) {
  Settings s;
  s.delayScale = 0;
  BootFiles(s);
  const std::size_t run = kDecoderBufferBytes / kCopyBlockBytes * kCopyBlockBytes;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, kCopyBlockBytes - 18, run - 18, run, run + 12345}) {
    const std::string plain = Pattern(size);
    WriteHost(c / "prot.dat", Protected("x", plain));
    const Remains remains(c / "prot.dat");
    EXPECT_EQ(Decode("prot.dat", "D:\\claro.bin", "x"), 1) << size;
    EXPECT_TRUE(ReadHost(d / "claro.bin") == plain) << size;
    EXPECT_FALSE(HostExists(c / "prot.dat")) << size;
    const std::size_t wiped = (size + 18 + kCopyBlockBytes - 1) / kCopyBlockBytes * kCopyBlockBytes;
    EXPECT_TRUE(remains.Bytes() == std::string(wiped, '\0')) << size;
  }
}

// A full disk in the middle of a run: "N" keeps the start of the plain file and the protected
// file whole; "S" once there is room again goes on where the decoding stopped.
TEST_F(DecoderTest, UnpacedFullDiskIsAskedAgainAndGoesOnWhereItStopped) {
  extra = std::make_unique<dos::testing::TempFolder>();
  const dos::testing::TestMount small(extra->Path(), "tmpfs", "size=2m", [&] { machine.reset(); });
  if (!small.Mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here: " << small.Error();
  Settings s;
  s.delayScale = 0;
  BootFiles(s);
  const std::string plain = Pattern(1500000);
  const std::string file = Protected("x", plain);
  std::string filler = *extra / "relleno.bin";
  fillerToRemove = &filler;
  const auto fill = [&] {
    std::filesystem::remove(*extra / "claro.bin");
    std::filesystem::remove(filler);
    WriteHost(filler, std::string(static_cast<std::size_t>(dos->DiskFree(5) - 200 * 1024), 'r'));
    WriteHost(c / "prot.dat", file);
  };
  fill();
  user().Key(13).Keys("N");
  EXPECT_EQ(Decode("prot.dat", "E:\\claro.bin", "x"), 0);
  EXPECT_TRUE(user().ScriptDone());
  const std::string partial = ReadHost(*extra / "claro.bin");
  EXPECT_GT(partial.size(), 0u);
  EXPECT_TRUE(partial == plain.substr(0, partial.size())) << "the start of the file";
  EXPECT_TRUE(ReadHost(c / "prot.dat") == file);

  fill();
  machine->timer.SetVector(Timer::kTimerVector, &RemoveFiller);
  user().Key(13).Idle(100).Keys("S");  // room again before the answer
  EXPECT_EQ(Decode("prot.dat", "E:\\claro.bin", "x"), 1);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_TRUE(ReadHost(*extra / "claro.bin") == plain);
  EXPECT_FALSE(HostExists(c / "prot.dat"));
  machine->timer.SetVector(Timer::kTimerVector, &Timer::BiosTimer);
  fillerToRemove = nullptr;
}

TEST_F(DecoderTest, NoRoomIsRefusedBeforeTheDestinationIsCreated) {
  if (!BootOnSmallDisk('C', "size=64k")) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << smallDisk->Error();
  }
  const std::string file = Protected("x", Pattern(70000));
  WriteHost(d / "prot.dat", file);
  WriteHost(disk / "viejo.txt", "lo de antes");
  user().Key(13);
  EXPECT_EQ(Decode("D:\\prot.dat", "C:\\viejo.txt", "x"), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_EQ(ReadHost(disk / "viejo.txt"), "lo de antes");
  EXPECT_EQ(ReadHost(d / "prot.dat"), file);
}

class DecodeDialogTest : public DecoderTest {
 protected:
  void Run() {
    PasswordDecodeDialog dialog;
    dialog.InitDecoder();
    dialog.Run();
    // Emptied, and every byte of its buffer overwritten, not only the length set to 0.
    const std::string& kept = dialog.password;
    EXPECT_TRUE(kept.empty());
    EXPECT_EQ(std::string_view(kept.data(), kept.capacity()).find_first_not_of('\0'),
              std::string_view::npos);
  }
};

TEST_F(DecodeDialogTest, TheWindowAndItsFields) {
  user().Key(13);  // an empty name is asked again
  RunUntilDry([&] { Run(); });
  EXPECT_NE(Shown(1, 10, 80).find(" Desencriptar Archivo "), std::string::npos);
  EXPECT_EQ(Shown(12, 13, 21), "Arch. a Desencriptar:");
  EXPECT_EQ(Shown(12, 14, 16), "Archivo Destino:");
  EXPECT_EQ(Shown(12, 15, 9), "Password:");
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
  EXPECT_EQ(Shown(12, 21, 5), "[Esc]");
  EXPECT_EQ(backend->LastFrame().cursor.column + 1, 35);
  EXPECT_EQ(backend->LastFrame().cursor.row + 1, 13);
}

// The password is typed into a masked field: the page never holds it.
TEST_F(DecodeDialogTest, ThePasswordNeverReachesTheScreen) {
  WriteHost(c / "prot.dat", Protected("Zorro9", "texto"));
  Type("prot.dat");
  Type("claro.txt");
  user().Keys("Zorro9");
  RunUntilDry([&] { Run(); });
  EXPECT_EQ(Shown(25, 15, 10), "******    ");
  EXPECT_EQ(ShownAttr(25, 15), 0x1E);

  Reboot();
  Type("prot.dat");
  Type("claro.txt");
  Type("Zorro9");
  user().Key(27);
  const PageBytes before = Page();
  Run();
  EXPECT_EQ(ReadHost(c / "claro.txt"), "texto");
  EXPECT_FALSE(HostExists(c / "prot.dat"));
  EXPECT_EQ(Page(), before);
}

TEST_F(DecodeDialogTest, SuccessIsShownForTwoSecondsAndTheFormStartsAgain) {
  WriteHost(c / "prot.dat", Protected("x", "texto"));
  Type("prot.dat");
  Type("claro.txt");
  Type("x");
  const std::int64_t start = backend->NowMs();
  RunUntilDry([&] { Run(); });
  // The cover over the password, two blocks, the wipe's notice, the success message (and
  // at most a frame's wait before the fresh form is shown).
  const std::int64_t success = backend->NowMs() - start;
  EXPECT_GE(success, 300 + 2 * 50 + 500 + 2000);
  EXPECT_LE(success, 300 + 2 * 50 + 500 + 2000 + EventPump::kFrameMs);
  EXPECT_EQ(Shown(35, 13, 30), std::string(30, ' '));  // a fresh form
  EXPECT_EQ(backend->LastFrame().cursor.row + 1, 13);
  EXPECT_EQ(ReadHost(c / "claro.txt"), "texto");

  // A wrong password: the notice, no message, no pause of its own.
  WriteHost(c / "prot.dat", Protected("x", "texto"));
  Type("prot.dat");
  Type("otro.txt");
  Type("y");
  user().Key(13);  // the notice
  const std::int64_t again = backend->NowMs();
  RunUntilDry([&] { Run(); });
  const std::int64_t refused = backend->NowMs() - again;
  EXPECT_GE(refused, 300);
  EXPECT_LE(refused, 300 + EventPump::kFrameMs);
  EXPECT_FALSE(HostExists(c / "otro.txt"));
}

TEST_F(DecodeDialogTest, NamesOfOneFileAreRefusedBeforeThePasswordIsAsked) {
  WriteHost(c / "prot.dat", Protected("x", "texto"));
  Type("prot.dat");
  Type("PROT.DAT");
  RunUntilDry([&] { Run(); });
  EXPECT_TRUE(BoxSays("\"No se puede DESENCRIPTAR un archivo sobre si mismo\""));
  Type("prot.dat");
  Type("C:\\PROT.DAT");
  user().Key(13);  // the box
  RunUntilDry([&] { Run(); });
  EXPECT_EQ(backend->LastFrame().cursor.row + 1, 13) << "back at the first field";
  EXPECT_EQ(ReadHost(c / "prot.dat"), Protected("x", "texto"));
}

}  // namespace
}  // namespace tarmelon
