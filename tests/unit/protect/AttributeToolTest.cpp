// The attribute tool: its chooser, the show and set forms, checked on the host's files.
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cstdlib>

#include "AttributeChooser.h"
#include "AttributeOperations.h"
#include "ProtectFixture.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

using dos::testing::ReadHost;
using dos::testing::TestMount;
using dos::testing::WriteHost;

// The bits kept in the extended attribute ("0x%x"); 0 without one.
int Stored(const std::string& path) {
  char text[32];
  // getxattr gives back a length and writes no terminator, so one byte of the buffer is held back
  // for the '\0' added below.
  const ssize_t n = getxattr(path.c_str(), dos::kDosAttribXattr, text, sizeof text - 1);
  // A file without the attribute, a name that does not exist and a value longer than 31 characters
  // all come back negative and read as 0. A 0 from here does not prove that the file is there.
  if (n < 0) return 0;
  text[n] = '\0';
  // Base 16 accepts the "0x" prefix, so "0x26" gives 38.
  return static_cast<int>(std::strtol(text, nullptr, 16));
}

// Read-only is kept in the owner's write permission and not among the stored bits, so the tests
// ask for it here. The mode itself is read, which gives root the same answer as other users. A
// name that cannot be looked up counts as not writable.
bool Writable(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) != 0;
}

// Tests queue their keys and clicks first. RunDry then stops where the script runs out, with the
// screen left for the checks; Run is for scripts that close the chooser themselves.
class AttributeToolTest : public ProtectTest {
 protected:
  void Run() { RunAttributeChooser(); }
  void RunDry() {
    RunUntilDry([&] { Run(); });
  }
  // Chooses "set" and answers the four questions and the confirmation.
  void Set(std::string_view name, std::string_view answers, char sure = 's') {
    // This only queues input, and nothing happens until Run or RunDry. The answers go in the order
    // read-only, hidden, system, archive, so "snsn" asks for +R -H +S -A.
    user().Keys("2");
    Type(name);
    user().Keys(answers).Key(static_cast<std::uint8_t>(sure));
  }
};

TEST_F(AttributeToolTest, TheChooserAndItsClicks) {
  RunDry();
  EXPECT_TRUE(ShownHas(10, " SABER Y FIJAR ATRIBUTOS A ARCHIVOS "));
  EXPECT_EQ(Shown(68, 10, 3), "[X]");
  EXPECT_EQ(Shown(32, 13, 30), "[1]=Saber; [2]=Fijar Atributos");
  // Columns 69 and 70 are the two sides of a colour edge, so a field drawn one column too wide or
  // too narrow fails one of the two checks.
  EXPECT_EQ(ShownAttr(69, 12), 0x1E);
  EXPECT_EQ(ShownAttr(70, 12), 0x70);

  const struct {
    int column, row, buttons;
    const char* title;  // of the form it opens; none: the chooser closes
  } cases[] = {
      {33, 13, 1, " SABER ATRIBUTOS DE ARCHIVOS. "},
      {45, 13, 2, " FIJAR ATRIBUTOS DE ARCHIVOS. "},
      {69, 10, 1, nullptr},
  };
  for (const auto& k : cases) {
    // Each case needs a fresh machine, because the case before it may have stopped inside an open
    // form.
    BootFiles();
    const PageBytes before = Page();
    // Column 44 is the 2 of "[2]": the text starts at 32 and has 11 characters before that
    // bracket. The click comes first in the script, so if it were taken, the case's own click
    // would land in a form.
    user().Click(44, 13, 3);  // both buttons: ignored
    user().Click(k.column, k.row, static_cast<std::uint8_t>(k.buttons));
    // A form waits for a name, so the script has to run dry there. The [X] ends the chooser, so
    // Run returns by itself and the page can be compared with the one saved before.
    if (k.title) {
      RunDry();
      EXPECT_TRUE(ShownHas(6, k.title)) << k.title;
      EXPECT_TRUE(ShownHas(2, " NAVRO - QLV - VUQ "));
      EXPECT_EQ(Shown(5, 14, 30), " INTRODUCE NOMBRE DEL ARCHIVO:");
      EXPECT_EQ(Shown(3, 22, 25), " Directorio Actual:  C:\\>");
      EXPECT_EQ(Shown(3, 24, 12), "[Esc] Salir.");
      EXPECT_EQ(ShownAttr(3, 24), 0x0F);
      EXPECT_EQ(ShownAttr(8, 24), 0x07);
      // The prompt starts at column 5 and is 30 characters long, which puts the name field at 35.
      EXPECT_EQ(ShownCursor(), std::make_pair(35, 14));
    } else {
      Run();
      EXPECT_EQ(Page(), before);
    }
  }
}

TEST_F(AttributeToolTest, EachCombinationIsSetOnTheHostAndShown) {
  // Hidden is 0x02, system 0x04 and archive 0x20, so "ssss" stores 0x26; read-only adds nothing
  // there and shows in `writable`. The shown texts are the same for "nnns" and "nnnn", and only
  // the stored value tells those two apart.
  const struct {
    const char* answers;  // read-only, hidden, system, archive
    bool writable;
    int stored;
    const char* shown[3];  // read-only, hidden, system, as the show form lists them
  } cases[] = {
      {"snnn", false, 0x00, {"= +R    ", "= -H    ", "= -S    "}},
      {"nsnn", true, 0x02, {"= -R    ", "= +H    ", "= -S    "}},
      {"nnsn", true, 0x04, {"= -R    ", "= -H    ", "= +S    "}},
      {"nnns", true, 0x20, {"= -R    ", "= -H    ", "= -S    "}},
      {"ssss", false, 0x26, {"= +R    ", "= +H    ", "= +S    "}},
      {"nnnn", true, 0x00, {"= -R    ", "= -H    ", "= -S    "}},  // every bit cleared
  };
  // One file serves all the cases and keeps its attributes from one to the next. So "nsnn" must
  // also give back the write permission that "snnn" took, and "nnnn" must clear the 0x26 left by
  // "ssss".
  WriteHost(c / "datos.txt", "x");
  for (const auto& k : cases) {
    Reboot();
    Set("datos.txt", k.answers);
    // N leads back to the chooser, where 1 opens the show form. The attributes checked below are
    // therefore read back from the file and are not the set form's own result list.
    user().Keys("n");  // the result's repeat question
    user().Keys("1");
    Type("datos.txt");
    RunDry();
    EXPECT_EQ(Writable(c / "datos.txt"), k.writable) << k.answers;
    EXPECT_EQ(Stored(c / "datos.txt"), k.stored) << k.answers;
    EXPECT_TRUE(ShownHas(4, " Archivo Encontrado "));
    EXPECT_EQ(Shown(7, 6, 11), " datos.txt ");
    EXPECT_EQ(Shown(7, 7, 24), " TIENE ESTOS ATRIBUTOS: ");
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Shown(38, 9 + i, 8), k.shown[i]) << k.answers << " row " << 9 + i;
    }
    EXPECT_EQ(Shown(7, 12, 43), " ETIQUETA DE VOLUMEN:          = FALSO     ");
    EXPECT_EQ(Shown(7, 13, 39), " SUBDIRECTORIO:                = FALSO ");
    EXPECT_EQ(Shown(25, 16, 31), "PULSE  <ENTER>  PARA  CONTINUAR");
  }
}

TEST_F(AttributeToolTest, TheResultsListWhatWasAskedFor) {
  WriteHost(c / "datos.txt", "x");
  // Neighbouring answers differ, so two attributes swapped on the way to the list would show.
  Set("datos.txt", "snsn");
  RunDry();
  EXPECT_TRUE(ShownHas(4, " Resultados "));
  EXPECT_EQ(Shown(7, 7, 33), " HA QUEDADO CON ESTOS ATRIBUTOS: ");
  EXPECT_EQ(Shown(7, 10, 42), " SOLO LECTURA:                       = +R ");
  EXPECT_EQ(Shown(7, 11, 42), " OCULTO:                             = -H ");
  EXPECT_EQ(Shown(7, 12, 42), " ARCHIVO DEL SISTEMA:                = +S ");
  EXPECT_EQ(Shown(7, 13, 42), " ARCHIVO:                            = -A ");
  EXPECT_TRUE(ShownHas(17, " DESEA REPETIR LA OPERACION? [S/N]...   "));
  EXPECT_EQ(ShownCursor(), std::make_pair(47, 17));
}

TEST_F(AttributeToolTest, EscAtAQuestionOrTheConfirmationChangesNothing) {
  WriteHost(c / "datos.txt", "x");
  // The value is the four characters without a terminator. Starting from a bit that is set, the
  // test notices a cleared attribute as well as a changed one.
  ASSERT_EQ(setxattr((c / "datos.txt").c_str(), dos::kDosAttribXattr, "0x20", 4, 0), 0);  // A
  // Esc follows 0, 1, 3, 3 and 4 answers, so it meets the first, second and fourth question, the
  // last of these after both an N and an S, and then the confirmation.
  for (const char* answers : {"", "s", "ssn", "sss", "ssss"}) {
    Reboot();
    user().Keys("2");
    Type("datos.txt");
    user().Keys(answers).Key(27);
    RunDry();
    EXPECT_EQ(ShownCursor(), std::make_pair(35, 14)) << "back at the name, after " << answers;
    EXPECT_EQ(Shown(35, 14, 9), std::string(9, ' '));
    EXPECT_TRUE(Writable(c / "datos.txt"));
    EXPECT_EQ(Stored(c / "datos.txt"), 0x20);
  }
  // N at the confirmation asks the four questions again, on cleared rows.
  Reboot();
  // Had the four S answers been applied, the stored value would be 0x26 and not the 0x20 checked
  // at the end.
  Set("datos.txt", "ssss", 'n');
  RunDry();
  EXPECT_EQ(Shown(5, 9, 51), std::string(51, ' '));
  EXPECT_EQ(Shown(5, 8, 41), " PONERLO A SOLO LECTURA (+-R) ? [S/N]... ");
  EXPECT_EQ(ShownCursor(), std::make_pair(45, 8));
  EXPECT_EQ(Stored(c / "datos.txt"), 0x20);
}

TEST_F(AttributeToolTest, ADirectoryIsFoundAndAVolumeLabelIsNeverSet) {
  std::filesystem::create_directory(c / "carpeta");
  user().Keys("1");
  Type("carpeta");
  RunDry();
  EXPECT_EQ(Shown(7, 13, 43), " SUBDIRECTORIO:                = VERDADERO ");

  BootFiles();
  user().Keys("1");
  Type("TARMELON");  // the label of C:, in its root
  RunDry();
  EXPECT_EQ(Shown(7, 12, 43), " ETIQUETA DE VOLUMEN:          = VERDADERO ");

  BootFiles();
  // No attribute is asked for here, and the label is refused all the same.
  Set("TARMELON", "nnnn");
  RunDry();
  EXPECT_TRUE(BoxSays("\"El  archivo es una ETIQUETA de VOLUMEN\""));
  EXPECT_TRUE(BoxSays("Acceso Denegado a ese Archivo"));
  // The first run stops at the box so that its text can be read. This one repeats it with an Enter
  // to see what comes after the box.
  BootFiles();
  Set("TARMELON", "nnnn");
  user().Key(13);  // then the repeat question
  RunDry();
  EXPECT_EQ(ShownCursor(), std::make_pair(46, 17));
}

TEST_F(AttributeToolTest, AMissingNameIsFileNotFoundAndOffersAnother) {
  WriteHost(c / "uno.txt", "1");
  WriteHost(c / "dos.txt", "2");
  // A wildcard that matches nothing must end like a plain name that is missing.
  for (const char* name : {"nada.txt", "*.bin"}) {
    BootFiles();
    user().Keys("1");
    Type(name);
    RunDry();
    EXPECT_TRUE(BoxSays("Archivo No Encontrado")) << name;
  }
  // After the box, the repeat question; S asks for another name, which a wildcard finds.
  BootFiles();
  user().Keys("1").Key(13);  // an empty name is asked again
  Type("nada.txt");
  // Enter closes the box and S answers the repeat question.
  user().Key(13).Keys("s");
  Type("*.txt");
  RunDry();
  // The heading keeps the wildcard as it was typed. Which of the two files was found is left open,
  // and both are writable, so -R holds for either.
  EXPECT_EQ(Shown(7, 6, 7), " *.txt ");
  EXPECT_EQ(Shown(7, 9, 39), " SOLO LECTURA:                 = -R    ");
}

// Where the filesystem keeps no extended attributes, a change that needs one fails with its
// code, and the file keeps what it had.
TEST_F(AttributeToolTest, WithoutExtendedAttributesAChangeThatNeedsOneFails) {
  // The callback lets the machine go before the folder is unmounted.
  const TestMount mount(disk.Path(), "ramfs", nullptr, [&] { machine.reset(); });
  if (!mount.Mounted()) GTEST_SKIP() << "cannot mount ramfs here: " << mount.Error();
  dos::DriveTable t;
  // Index 2 is C:, the current drive, so the plain names typed below land on this mount.
  t.drives[2] = {dos::Drive::Kind::Folder, disk.Path(), "RAM"};
  BootWith(t);
  WriteHost(disk / "datos.txt", "x");
  // Hidden has no permission bit to live in and needs the extended attribute.
  Set("datos.txt", "nsnn");
  RunDry();
  EXPECT_TRUE(BoxSays("Acceso Al Archivo Denegado"));

  // The first run stopped at the error box, so the second change starts on a fresh machine. The
  // mount stays, and the file with it.
  BootWith(t);
  Set("datos.txt", "snnn");  // read-only needs only the permission bits
  // N declines the repeat and Esc closes the chooser, so Run comes back by itself.
  user().Keys("n").Key(27);
  Run();
  EXPECT_FALSE(Writable(disk / "datos.txt"));
}

TEST_F(AttributeToolTest, ApplyFileAttributesReportsEachOutcome) {
  WriteHost(c / "datos.txt", "x");
  // 9 is neither outcome, so a 0 or 1 found later was written by the call.
  std::uint8_t failed = 9;
  ApplyFileAttributes("datos.txt", true, false, true, false, failed);
  EXPECT_EQ(failed, 0);
  // Read-only and system were asked for, and only system, 0x04, is stored.
  EXPECT_EQ(Stored(c / "datos.txt"), 0x04);
  // The key that closes the error box has to be queued before the call, which does not return
  // until the box is answered.
  user().Key(13);
  ApplyFileAttributes("nada.txt", true, false, false, false, failed);
  EXPECT_EQ(failed, 1);
  std::uint8_t shown = 9;
  user().Key(13);
  ShowFileAttributes("nada.txt", shown);
  // The two results run opposite ways: `failed` is 1 when something went wrong, while `shown` is 1
  // when the attributes were listed.
  EXPECT_EQ(shown, 0);
  user().Key(27);
  ShowFileAttributes("datos.txt", shown);
  EXPECT_EQ(shown, 1);
  // The calls together took exactly the three keys queued; a key left over would mean that one of
  // them did not wait.
  EXPECT_TRUE(user().ScriptDone());
}

}  // namespace
}  // namespace tarmelon
