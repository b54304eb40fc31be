// The character-key cipher's engine on real folders: what it makes of the bytes, how it
// refuses, how Esc and failures leave the files.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "CharKeyCipher.h"
#include "Cp437.h"
#include "EngineBuffers.h"
#include "ProtectFixture.h"
#include "RunTimeRandom.h"
#include "platform/dos/HostFaults.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::HostFault;
using dos::testing::ReadHost;
using dos::testing::WriteHost;

// The long long operand matters in 4 * kGiB, which is 2 to the 32nd and does not fit in an int.
constexpr std::int64_t kGiB = 1LL << 30;

// These tests call the engine directly, without the forms. Boxes are answered by keys queued
// before the call, and a conversion needs idle time queued for its whole length, because it tests
// for a key at every byte.
class CharKeyCipherTest : public ProtectTest {
 protected:
  // Returns the continue flag as the engine left it: 1 after a finished conversion and also after
  // Esc, 0 after a refusal whose box was closed. To tell Esc from success, look for the
  // destination file.
  std::uint8_t Convert(std::string_view source, std::string_view destination, std::uint8_t key,
                       CipherDirection direction = CipherDirection::Encrypt) {
    context.stop = &RecordingStop;
    // 9 is a value the tests never expect back, so an engine that forgot to set the flag would be
    // noticed.
    context.continueFlag = 9;
    RunCharKeyCipher(context, direction, source, destination, key);
    return context.continueFlag;
  }

  // The context is a member so that lastIoResult can still be read once Convert has returned. It
  // is shared by all the conversions of a test; Convert sets only the two fields above anew.
  CipherContext context;
};

// The rule, in floating point: the nearest integer, a half to the even one.
int Rounded(std::int64_t counter, std::int64_t size) {
  // nearbyint follows the current rounding mode, which by default sends a half to the even
  // neighbour: 1 of 8 is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. The minimum holds a
  // counter past the size at 100, as 6 of 5 would be 120. The size must not be 0.
  return static_cast<int>(std::min(
      100.0, std::nearbyint(static_cast<double>(counter) * 100.0 / static_cast<double>(size))));
}

// Advance counts one byte a call and returns the percentage so far, so a position is reached only
// by stepping to it. With a counter of 0 it is never called, and the result is 0.
int PercentAfter(std::int64_t counter, std::int64_t size) {
  CipherProgress progress(size);
  int percent = 0;
  for (std::int64_t i = 0; i < counter; ++i) percent = progress.Advance();
  return percent;
}

// The tests' terminal, which also reads what the page shows each time the program looks
// for input.
class WatchingBackend final : public Backend {
 public:
  std::function<void()> onLook;
  HeadlessBackend inner;

  std::int64_t NowMs() override { return inner.NowMs(); }
  std::int64_t WallMs() override { return inner.WallMs(); }
  bool Colour() const override { return inner.Colour(); }
  void Present(const Frame& frame) override { inner.Present(frame); }
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) override {
    if (onLook) onLook();
    inner.Wait(deadlineMs, out);
  }
  std::int64_t LookIntervalMs() const override { return inner.LookIntervalMs(); }
  void Wake() override { inner.Wake(); }
  void StartTicks(std::function<void()> tick) override { inner.StartTicks(std::move(tick)); }
  void StopTicks() override { inner.StopTicks(); }
  void Speaker(int hz) override { inner.Speaker(hz); }
  bool SpeakerAudible() const override { return inner.SpeakerAudible(); }
  void Bell() override { inner.Bell(); }
  void Suspend(std::string_view leftText) override { inner.Suspend(leftText); }
  void Resume() override { inner.Resume(); }
  void StopWithChild() override { inner.StopWithChild(); }
};

TEST(CipherProgressTest, RoundedHalfToEven) {
  const struct {
    std::int64_t counter, size;
    int percent;
  } cases[] = {
      {1, 1, 100},     {1, 3, 33}, {2, 3, 67}, {1, 8, 12},  // 12.5 goes to 12
      {3, 8, 38},                                           // 37.5 goes to 38
      {1, 200, 0},                                          // 0.5 goes to 0
      {3, 200, 2},                                          // 1.5 goes to 2
      {5, 200, 2},                                          // 2.5 goes to 2
      {199, 200, 100},                                      // 99.5 goes to 100
      {6, 5, 100},                                          // a source that grew meanwhile
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PercentAfter(c.counter, c.size), c.percent) << c.counter << "/" << c.size;
  }
}

// Byte after byte, what the rule gives.
TEST(CipherProgressTest, FollowsTheRuleByteByByte) {
  // Below 100 bytes, one byte moves the percentage by more than 1 on average; above, several bytes
  // share a value. The sizes next to 100 and 200 sit where that changes, and 12345 makes a long
  // run.
  for (std::int64_t size : {1, 2, 3, 7, 8, 99, 100, 101, 199, 200, 201, 1000, 4096, 12345}) {
    CipherProgress progress(size);
    // Three steps past the end check that the percentage stays at 100 when more bytes come than
    // the size announced.
    for (std::int64_t counter = 1; counter <= size + 3; ++counter) {
      // ASSERT ends the test at the first difference, since a wrong step would likely be followed
      // by thousands more.
      ASSERT_EQ(progress.Advance(), Rounded(counter, size)) << counter << "/" << size;
    }
  }
}

// From every count on, the bytes that keep the percentage and the one that changes it.
TEST(CipherProgressTest, TellsHowFarThePercentageHolds) {
  for (std::int64_t size : {1, 2, 3, 8, 199, 200, 201, 4096, 12345, 1000003}) {
    CipherProgress walker(size);
    for (std::int64_t counter = 0; counter <= size; ++counter) {
      const std::int64_t ahead = walker.ToNextChange();
      const int now = Rounded(counter, size);
      if (now == 100) {
        ASSERT_GT(ahead, size) << counter << "/" << size;
      } else {
        ASSERT_EQ(Rounded(counter + ahead - 1, size), now) << counter << "/" << size;
        ASSERT_NE(Rounded(counter + ahead, size), now) << counter << "/" << size;
      }
      walker.Advance();
    }
  }
}

TEST_F(CharKeyCipherTest, TwiceWithTheSameKeyGivesTheFileBackAndAnotherKeyOtherBytes) {
  const std::string plain = Pattern(777);
  WriteHost(c / "claro.bin", plain);
  // Idle time for the whole conversion has to be in the script before each call, because every
  // byte tests for a key.
  LetConvert(plain.size());
  ASSERT_EQ(Convert("claro.bin", "cifrado.bin", 'K'), 1);
  const std::string secret = ReadHost(c / "cifrado.bin");
  EXPECT_EQ(secret, Xor(plain, 'K'));  // no header, the same length, byte by byte

  LetConvert(plain.size());
  // The same exclusive-or undoes itself, (x ^ K) ^ K = x, so the direction does not change the
  // bytes.
  ASSERT_EQ(Convert("cifrado.bin", "D:\\vuelta.bin", 'K', CipherDirection::Decrypt), 1);
  EXPECT_EQ(ReadHost(d / "vuelta.bin"), plain);

  LetConvert(plain.size());
  // 'K' is 0x4B and 'J' is 0x4A, so the two keys together leave x ^ 0x01: every byte comes out
  // with its lowest bit flipped.
  ASSERT_EQ(Convert("cifrado.bin", "D:\\otra.bin", 'J', CipherDirection::Decrypt), 1);
  const std::string wrong = ReadHost(d / "otra.bin");
  EXPECT_EQ(wrong.size(), plain.size());  // nothing tells a wrong key
  EXPECT_NE(wrong, plain);

  LetConvert(plain.size());
  ASSERT_EQ(Convert("claro.bin", "igual.bin", 0), 1);  // key 0 changes nothing
  EXPECT_EQ(ReadHost(c / "igual.bin"), plain);
  EXPECT_EQ(ReadHost(c / "claro.bin"), plain);
}

// Files that end just before, at and after the border of a block, and one of several blocks.
TEST_F(CharKeyCipherTest, EveryByteCombinedAcrossTheBordersOfItsBlocks) {
  for (const std::size_t size : {kCipherBufferBytes - 1, kCipherBufferBytes, kCipherBufferBytes + 1,
                                 3 * kCipherBufferBytes + 777}) {
    const std::string plain = Pattern(size);
    WriteHost(c / "claro.bin", plain);
    ASSERT_EQ(Convert("claro.bin", "cifrado.bin", 'K'), 1) << size;
    EXPECT_TRUE(ReadHost(c / "cifrado.bin") == Xor(plain, 'K')) << size;
  }
}

TEST_F(CharKeyCipherTest, EscInTheMiddleOfAFileOfBlocksLeavesNoDestination) {
  const std::string plain = Pattern(5 * kCipherBufferBytes + 3);
  WriteHost(c / "claro.bin", plain);
  user().Idle(60).Key(27);  // a test a millisecond: about half of the way
  EXPECT_EQ(Convert("claro.bin", "cifrado.bin", 'K'), 1);
  EXPECT_TRUE(user().ScriptDone());
  const int percent = std::stoi(Text(48, 15, 3));
  EXPECT_GT(percent, 10);
  EXPECT_LT(percent, 90);
  EXPECT_FALSE(HostExists(c / "cifrado.bin"));
  EXPECT_TRUE(ReadHost(c / "claro.bin") == plain);
}

// The bar and the percentage of every value from 0 to 99 are on the page at a look for input
// (the 100 comes with the last bytes, and the window goes with them), in order, on files of a
// few bytes a percent and of several blocks.
TEST_F(CharKeyCipherTest, EveryPercentageIsDrawn) {
  for (const std::size_t size : {std::size_t{450}, 3 * kCipherBufferBytes + 5}) {
    machine.reset();
    WatchingBackend watching;
    Machine m(watching, Settings{}, {}, [&] {
      dos::DriveTable t;
      t.drives[2] = {dos::Drive::Kind::Folder, c.Path(), "TARMELON"};
      return t;
    }());
    Toolkit() = ToolkitState{};
    Toolkit().soundEnabled = false;
    std::vector<int> seen;
    watching.onLook = [&] {
      PageBytes page;
      m.video.CopyOut(page);
      if (PageText(page, 13, 14, 9) != "Progreso:" || PageChar(page, 48, 15) == ' ') return;
      const int percent = std::stoi(PageText(page, 48, 15, 3));
      const auto blocks = static_cast<std::size_t>(percent / 4);
      EXPECT_EQ(PageText(page, 37, 14, 25),
                std::string(blocks, '\xDB') + std::string(25 - blocks, '\xB0'));
      if (seen.empty() || seen.back() != percent) seen.push_back(percent);
    };
    WriteHost(c / "claro.bin", Pattern(size));
    EXPECT_EQ(Convert("claro.bin", "cifrado.bin", 'K'), 1);
    // 100 is seen too where the rounding reaches it before the last block.
    std::vector<int> all(seen.size() == 101 ? 101 : 100);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    EXPECT_EQ(seen, all) << size;
  }
  Reboot();
}

TEST_F(CharKeyCipherTest, AnEmptySourceGivesAnEmptyDestinationAndTheScreenBack) {
  WriteHost(c / "vacio.txt", "");
  const PageBytes before = Page();
  // No idle time is queued here, as there is no byte at which a key would be tested.
  EXPECT_EQ(Convert("vacio.txt", "salida.txt", 'A'), 1);
  EXPECT_TRUE(HostExists(c / "salida.txt"));
  EXPECT_EQ(ReadHost(c / "salida.txt"), "");
  EXPECT_EQ(Page(), before);
}

TEST_F(CharKeyCipherTest, TheWindowShowsEachDirectionsTexts) {
  // The titles differ only in the capital of "En". The labels start at column 13 and are 23 and 26
  // characters long, ending before 36 and 39, yet the names stand at 40 and 42; the gap differs,
  // so the column is given for each.
  const struct {
    CipherDirection direction;
    const char* title;
    const char* label;
    int sourceColumn;
  } cases[] = {
      {CipherDirection::Encrypt, " Operación En Proceso ", "Encriptando Archivo De:", 40},
      {CipherDirection::Decrypt, " Operación en Proceso ", "Desencriptando Archivo De:", 42},
  };
  for (const auto& k : cases) {
    Reboot();
    WriteHost(c / "datos.bin", Pattern(400));
    // Esc after some bytes: the window stays, showing how far it came.
    user().Idle(100).Key(27);
    // Esc gives 1, as a finished conversion does. Only the missing destination, checked below,
    // shows that it was cut short.
    EXPECT_EQ(Convert("datos.bin", "salida.bin", 'x', k.direction), 1);
    // The screen holds code page 437, where the accented letter is one byte, while the literal is
    // UTF-8 with two, so the title is converted before the search.
    EXPECT_NE(Row(10).find(Utf8ToCp437(k.title)), std::string::npos) << Row(10);
    EXPECT_EQ(Text(13, 12, static_cast<int>(std::string(k.label).size())), k.label);
    EXPECT_EQ(Text(k.sourceColumn, 12, 9), "datos.bin");
    EXPECT_EQ(Text(13, 13, 21), "A Archivo Destino En:");
    EXPECT_EQ(Text(39, 13, 10), "salida.bin");
    EXPECT_EQ(Text(13, 14, 9), "Progreso:");
    EXPECT_EQ(Text(37, 15, 2), "0%");
    // The bar and the percentage where the conversion stood: a block every 4 %.
    const int percent = std::stoi(Text(48, 15, 3));
    // Both limits are needed: at 0 or 100 the bar would be all one character, and the check of its
    // blocks would prove little.
    EXPECT_GT(percent, 0);
    EXPECT_LT(percent, 100);
    // The sign follows the digits directly, at column 49 after one digit and at 50 after two.
    EXPECT_EQ(Text(48 + (percent < 10 ? 1 : 2), 15, 1), "%");
    // The bar has 25 cells of 4 % each, and the division rounds down: 30 % gives 7 full blocks and
    // 18 shaded ones.
    const auto blocks = static_cast<std::size_t>(percent / 4);
    EXPECT_EQ(Text(37, 14, 25), std::string(blocks, '\xDB') + std::string(25 - blocks, '\xB0'));
    // Esc leaves no destination and the source as it was.
    EXPECT_FALSE(HostExists(c / "salida.bin"));
    EXPECT_EQ(ReadHost(c / "datos.bin"), Pattern(400));
    EXPECT_TRUE(user().ScriptDone());
  }
}

// A size past 32 bits, sparse: cut to 32 bits it would be 1000 bytes, and the few blocks
// converted before Esc would show 100 %.
TEST_F(CharKeyCipherTest, ASourceOver4GiBShowsItsTruePercentage) {
  const std::string path = c / "enorme.bin";
  WriteHost(path, "");
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(4 * kGiB + 1000));
  user().Idle(20).Key(27);
  EXPECT_EQ(Convert("enorme.bin", "salida.bin", 'A'), 1);
  EXPECT_EQ(Text(48, 15, 3), "0% ");
  EXPECT_EQ(Text(37, 14, 25), std::string(25, '\xB0'));
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(CharKeyCipherTest, OtherKeysDuringTheConversionAreReadAndDropped) {
  WriteHost(c / "datos.bin", Pattern(300));
  // The keys arrive in the middle of the conversion. The extended one matters because it comes as
  // two codes, and both have to be taken.
  user().Idle(100).Keys("xS").Extended(59).Idle(200);
  LetConvert(300);
  EXPECT_EQ(Convert("datos.bin", "salida.bin", 'x'), 1);
  EXPECT_EQ(ReadHost(c / "salida.bin"), Xor(Pattern(300), 'x'));
  // An empty queue shows that the keys were consumed and will not answer the next question on the
  // screen.
  EXPECT_TRUE(machine->pump.Keys().empty());
}

TEST_F(CharKeyCipherTest, SourcesAndDestinationsThatCannotBeUsedAreRefusedWithTheirCode) {
  WriteHost(c / "bueno.txt", "bueno");
  WriteHost(c / "fijo.txt", "no se toca");
  chmod((c / "fijo.txt").c_str(), 0444);
  std::filesystem::create_directory(c / "carpeta");
  // Opening a pipe for reading normally waits for a writer, and here there is none, so an engine
  // that simply opened it would hang the test.
  ASSERT_EQ(mkfifo((c / "tubo").c_str(), 0644), 0);
  const struct {
    const char* source;
    const char* destination;
    const char* heading;
  } cases[] = {
      {"nada.txt", "salida.txt", "Archivo No Encontrado"},
      {"carpeta", "salida.txt", "Acceso Al Archivo Denegado"},
      {"tubo", "salida.txt", "Acceso Al Archivo Denegado"},  // never blocks on it
      {"CON", "salida.txt", "Acceso Al Archivo Denegado"},   // a DOS device
      {"bueno.txt", "falta\\salida.txt", "Encaminamiento No Encontrado"},
      {"bueno.txt", "fijo.txt", "Acceso Al Archivo Denegado"},
      {"bueno.txt", "carpeta", "Acceso Al Archivo Denegado"},
  };
  for (const auto& k : cases) {
    // Each case runs twice. The first run stops at the open box, so its text can be read; the
    // second has the Enter that closes the box, so the call returns and its result can be checked.
    RunUntilDry([&] { Convert(k.source, k.destination, 'A'); });
    EXPECT_TRUE(BoxSays(k.heading)) << k.source << " -> " << k.destination;
    user().Key(13);
    EXPECT_EQ(Convert(k.source, k.destination, 'A'), 0) << k.source;
    EXPECT_TRUE(user().ScriptDone());
    EXPECT_NE(context.lastIoResult, 0);
  }
  // None of the sources that failed left a destination behind, so nothing is created before the
  // source has been accepted.
  EXPECT_FALSE(HostExists(c / "salida.txt"));
  EXPECT_FALSE(HostExists(c / "falta"));
  EXPECT_EQ(ReadHost(c / "fijo.txt"), "no se toca");
  EXPECT_EQ(ReadHost(c / "bueno.txt"), "bueno");
}

TEST_F(CharKeyCipherTest, TheSourceUnderAnyOtherNameIsRefusedAndKept) {
  std::filesystem::create_directory(c / "sub");
  const std::string data = Pattern(5000);
  WriteHost(c / "datos.bin", data);
  // A hard link is a second name of equal standing for the same file, with no path leading to the
  // other, so comparing or resolving names cannot find it out.
  ASSERT_EQ(link((c / "datos.bin").c_str(), (c / "enlace.bin").c_str()), 0);
  // This name is on D: and its target on C:, so different drive letters do not prove different
  // files.
  ASSERT_EQ(symlink((c / "datos.bin").c_str(), (d / "simbolico.bin").c_str()), 0);
  const struct {
    const char* source;
    const char* destination;
    CipherDirection direction;
    const char* refusal;
  } cases[] = {
      {"datos.bin", "DATOS.BIN", CipherDirection::Encrypt, "ENCRIPTAR"},
      {"datos.bin", ".\\datos.bin", CipherDirection::Encrypt, "ENCRIPTAR"},
      {"datos.bin", "C:\\DATOS.BIN", CipherDirection::Decrypt, "DESENCRIPTAR"},
      {"datos.bin", "sub\\..\\datos.bin", CipherDirection::Encrypt, "ENCRIPTAR"},
      {"datos.bin", "enlace.bin", CipherDirection::Decrypt, "DESENCRIPTAR"},
      {"D:\\simbolico.bin", "C:\\datos.bin", CipherDirection::Encrypt, "ENCRIPTAR"},
  };
  for (const auto& k : cases) {
    RunUntilDry([&] { Convert(k.source, k.destination, 'A', k.direction); });
    EXPECT_TRUE(BoxSays(std::string("No se puede ") + k.refusal + " un archivo sobre si mismo"))
        << k.source << " -> " << k.destination;
    user().Key(13);
    EXPECT_EQ(Convert(k.source, k.destination, 'A', k.direction), 0);
    EXPECT_TRUE(user().ScriptDone());
    // The content is compared after every pair: opening the destination for writing before
    // noticing that it is the source would already have emptied the file.
    EXPECT_EQ(ReadHost(c / "datos.bin"), data) << k.source << " -> " << k.destination;
  }
}

TEST_F(CharKeyCipherTest, AnotherDriveOnTheSameFolderIsTheSameFile) {
  dos::DriveTable t;
  // Index 2 is C: and index 4 is E:, both on one host folder.
  t.drives[2] = {dos::Drive::Kind::Folder, c.Path(), "TARMELON"};
  t.drives[4] = {dos::Drive::Kind::Folder, c.Path(), "OTRA"};
  BootWith(t);
  WriteHost(c / "datos.bin", Pattern(300));
  user().Key(13);
  EXPECT_EQ(Convert("C:\\datos.bin", "E:\\DATOS.BIN", 'A'), 0);
  EXPECT_TRUE(user().ScriptDone());
  EXPECT_EQ(ReadHost(c / "datos.bin"), Pattern(300));
}

TEST_F(CharKeyCipherTest, NoRoomOnTheDestinationDriveIsRefusedBeforeItIsTouched) {
  if (!BootOnSmallDisk('C', "size=64k")) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << smallDisk->Error();
  }
  WriteHost(disk / "viejo.bin", "lo de antes");
  // DiskFree counts drives from 1, so 3 is C:, which the drive table has at index 2. The source is
  // as large as the free space left once viejo.bin is written, and a file of exactly that size is
  // already refused.
  WriteHost(d / "grande.bin", Pattern(static_cast<std::size_t>(machine->dos.DiskFree(3))));
  RunUntilDry([&] { Convert("D:\\grande.bin", "C:\\viejo.bin", 'A'); });
  EXPECT_TRUE(BoxSays("Disco Lleno"));
  user().Key(13);
  EXPECT_EQ(Convert("D:\\grande.bin", "C:\\viejo.bin", 'A'), 0);
  EXPECT_EQ(ReadHost(disk / "viejo.bin"), "lo de antes") << "an existing destination is kept";
}

// A drive without the free-space test fills up: the partial destination is erased, the
// source kept, and the program ends with the write failure's message.
TEST_F(CharKeyCipherTest, AFullDiskEndsTheProgramWithoutADestination) {
  // 16k is 16384 bytes and the source has 20000, so the disk fills up in the middle of the
  // conversion.
  if (!BootOnSmallDisk('E', "size=16k")) {
    GTEST_SKIP() << "cannot mount a small tmpfs here: " << smallDisk->Error();
  }
  const std::string data = Pattern(20000);
  WriteHost(c / "datos.bin", data);
  LetConvert(data.size());
  RunUntilDry([&] { Convert("datos.bin", "E:\\datos.bin", 'A'); });
  EXPECT_TRUE(BoxSays("Error De Escritura En El Disco"));

  // The same conversion is run three times, each with one more Enter: it stops at the error box,
  // then at the critical box, and at last runs to the end of the program. Each run starts over and
  // needs its idle time again.
  LetConvert(data.size());
  user().Key(13);  // the error box
  RunUntilDry([&] { Convert("datos.bin", "E:\\datos.bin", 'A'); });
  EXPECT_TRUE(BoxSays("\"ERROR CRITICO EN LA CODIFICACION\""));
  EXPECT_TRUE(BoxSays("CONSERVANDO EL ARCHIVO ORIGINAL"));
  EXPECT_FALSE(HostExists(disk / "datos.bin"));

  LetConvert(data.size());
  user().Key(13).Key(13);  // the error box, the critical box
  // The status 0 comes from RecordingStop, which keeps the message and ends the program with 0.
  EXPECT_EQ(ExitStatusOf([&] { Convert("datos.bin", "E:\\datos.bin", 'A'); }), 0);
  EXPECT_EQ(StopMessage(), "Error CRITICO OPERACIONAL EN LA CODIFICACION");
  EXPECT_FALSE(HostExists(disk / "datos.bin"));
  EXPECT_EQ(ReadHost(c / "datos.bin"), data);
}

// A close that fails has let the file go: reported once, never offered again (trying would
// only give 6). A destination that may not be whole is erased, and the program ends.
TEST_F(CharKeyCipherTest, AFailedCloseIsReportedOnceAndEndsTheProgramWithoutADestination) {
  const std::string data = Pattern(3000);
  // The messages differ in their first word: "Error" when the destination's close fails, "ERROR"
  // when the source's does. That tells which of the two closes was reported.
  const struct {
    const char* faulty;
    const char* message;
  } cases[] = {
      {"salida.bin", "Error CRITICO OPERACIONAL EN LA CODIFICACION"},
      {"datos.bin", "ERROR CRITICO OPERACIONAL EN LA CODIFICACION"},
  };
  for (const auto& k : cases) {
    WriteHost(c / "datos.bin", data);
    WriteHost(c / "salida.bin", "");  // the fault follows this file, which is truncated
    const HostFault fault(c / k.faulty, true, 0);
    LetConvert(data.size());
    // Exactly two keys are queued. A retry question would need a third, and a box left out would
    // leave one unread, which ScriptDone shows.
    user().Key(13).Key(13);  // the error box, the critical box
    EXPECT_EQ(ExitStatusOf([&] { Convert("datos.bin", "salida.bin", 'A'); }), 0);
    EXPECT_TRUE(user().ScriptDone()) << "no retry question";
    EXPECT_EQ(fault.FailedCloses(), 1);
    EXPECT_EQ(StopMessage(), k.message);
    // The destination is erased in both cases, even when it was the source whose close failed.
    EXPECT_FALSE(HostExists(c / "salida.bin"));
    // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw bytes.
    EXPECT_TRUE(ReadHost(c / "datos.bin") == data);
  }
}

// Each byte draws its two numbers in turn, and a click its pitch and length: the same tones
// in the same order as a byte at a time would give, across the borders of blocks. Without
// delays no click could last: none sounds, and nothing is drawn for them.
TEST_F(CharKeyCipherTest, TheClicksFollowTheDrawsOfEachByte) {
  Toolkit().soundEnabled = true;
  const std::size_t size = kCipherBufferBytes + 3000;
  WriteHost(c / "datos.bin", Pattern(size));
  runTimeRandomSeed = 12345;
  std::vector<int> expected;
  for (std::size_t i = 0; i < size; ++i) {
    const int a = RandomBelow(100);
    if (a != RandomBelow(50)) continue;
    expected.push_back(RandomBelow(1000));
    expected.push_back(0);
    RandomBelow(50);
  }
  const std::uint32_t after = runTimeRandomSeed;
  runTimeRandomSeed = 12345;
  ASSERT_EQ(Convert("datos.bin", "salida.bin", 'A'), 1);
  // The speaker records a change of pitch: a click of a pitch the last one had is not seen.
  std::vector<int> changes;
  for (const int hz : expected) {
    if (changes.empty() || changes.back() != hz) changes.push_back(hz);
  }
  EXPECT_EQ(backend->Tones(), changes);
  EXPECT_EQ(runTimeRandomSeed, after);

  Settings unpaced;
  unpaced.delayScale = 0;
  BootFiles(unpaced);
  Toolkit().soundEnabled = true;
  runTimeRandomSeed = 12345;
  ASSERT_EQ(Convert("datos.bin", "salida.bin", 'A'), 1);
  EXPECT_TRUE(backend->Tones().empty());
  EXPECT_EQ(runTimeRandomSeed, 12345u);
  EXPECT_TRUE(ReadHost(c / "salida.bin") == Xor(Pattern(size), 'A'));
}

TEST_F(CharKeyCipherTest, SoundClicksAboutOnceInAHundredBytes) {
  // SetUp turns the sound off, so this test has to ask for it.
  Toolkit().soundEnabled = true;
  WriteHost(c / "datos.bin", Pattern(3000));
  LetConvert(3000 * 2);
  ASSERT_EQ(Convert("datos.bin", "salida.bin", 'A'), 1);
  // Each click is a tone and its end.
  const auto& tones = backend->Tones();
  const auto clicks = std::count_if(tones.begin(), tones.end(), [](int hz) { return hz != 0; });
  // One click in a hundred bytes gives about 30 for 3000. The limits, a third and twice that,
  // leave room for chance.
  EXPECT_GE(clicks, 10);
  EXPECT_LE(clicks, 60);
}

}  // namespace
}  // namespace tarmelon
