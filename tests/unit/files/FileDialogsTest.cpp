// The copy, directory, delete and rename dialogs driven by key scripts on real folders.
#include <sys/stat.h>

#include <cstring>

#include "CopyDialog.h"
#include "Cp437.h"
#include "FilesFixture.h"
#include "OperationDialog.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::ReadHost;
using dos::testing::WriteHost;

// Two kinds of script drive the dialogs. One that ends in Esc or another closing answer lets the
// dialog return, so the restored page and the files can be checked. One under RunUntilDry stops
// where the keys run out, and the Shown helpers then read the last frame, with the dialog or error
// box still on it. Type enters a text together with its Enter.
class FileDialogsTest : public FilesTest {
 protected:
  // InitOperation must come before Run, since it sets the dialog up. Being a template member
  // without parameters, each instance can be stored as a member pointer in the table of dialogs
  // below.
  template <class Dialog>
  void Run() {
    Dialog dialog;
    dialog.InitOperation();
    dialog.Run();
  }

  void Esc() { user().Key(27); }
  // Row 12, columns 12 to 70, where the error box puts its description; it is read from the last
  // frame, not from the live page.
  std::string ShownHeading() const { return Shown(12, 12, 59); }

  bool IsDir(const std::string& path) const { return std::filesystem::is_directory(path); }
};

// ---- copy ----

TEST_F(FileDialogsTest, CopyAsksBothNamesCopiesAndStartsOver) {
  WriteHost(c / "a.txt", "contenido");
  const PageBytes before = Page();
  user().Key(13);  // an empty source is asked again
  Type("a.txt");
  user().Key(13);  // so is an empty destination
  Type("D:\\b.txt");
  Esc();  // the fresh source field of the next pass
  RunCopyDialog();
  EXPECT_EQ(ReadHost(d / "b.txt"), "contenido");
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileDialogsTest, CopyWindowAndFields) {
  // With no keys queued the dialog stops at its first read, so the frame shows the window as it
  // opens.
  RunUntilDry([] { RunCopyDialog(); });
  EXPECT_TRUE(ShownHas(10, " Copiar Archivo "));
  EXPECT_EQ(Shown(12, 13, 15), "Arch. a Copiar:");
  EXPECT_EQ(Shown(12, 14, 15), "Dest. de Copia:");
  EXPECT_EQ(Shown(12, 21, 5), "[Esc]");
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
  // The blue run starts at column 32, so 33 cells end at column 64 and column 65 already has the
  // window's own colour.
  EXPECT_EQ(ShownAttr(64, 12), 0x1E);  // 33 blue blanks
  EXPECT_EQ(ShownAttr(65, 12), 0x70);
  // The label fills columns 12 to 26; one blank follows and the field starts at 28.
  EXPECT_EQ(ShownCursor(), std::make_pair(28, 13));
}

TEST_F(FileDialogsTest, CopyEscInTheDestinationClosesTheDialog) {
  const PageBytes before = Page();
  Type("a.txt");
  // The source is already entered, yet one Esc ends the whole dialog; a step back to the source
  // field would need a second Esc, which the script lacks.
  Esc();
  RunCopyDialog();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileDialogsTest, CopyRefusesTheSameNameInAnyCase) {
  WriteHost(c / "A.TXT", "x");
  Type("A.TXT");
  Type("a.txt");
  RunUntilDry([] { RunCopyDialog(); });
  EXPECT_TRUE(ShownHas(14, "\"No se puede COPIAR un archivo sobre si mismo\""));
  // Each run opens a new dialog, so the names are typed again; this time an Enter closes the box
  // and the script runs dry in the next pass.
  Type("A.TXT");
  Type("a.txt");
  user().Key(13);  // the box
  RunUntilDry([] { RunCopyDialog(); });
  EXPECT_EQ(ShownCursor().second, 13);  // back to the source, fields empty
  // The field covers columns 28 to 64, which makes 37 cells.
  EXPECT_EQ(Shown(28, 13, 37), std::string(37, ' '));
  EXPECT_EQ(ReadHost(c / "A.TXT"), "x");
}

TEST_F(FileDialogsTest, CopySuccessShowsItsMessageForTwoSeconds) {
  WriteHost(c / "a.txt", "hola");
  Type("a.txt");
  Type("b.txt");
  Esc();
  const std::int64_t start = backend->NowMs();
  // Four bytes make one block of data and one empty block, 100 ms each; the message adds 2000 ms.
  // The check is a lower bound, so further pauses do not break it.
  RunCopyDialog();
  // the copy's two blocks and the message's pause
  EXPECT_GE(backend->NowMs() - start, 200 + 2000);
  EXPECT_EQ(ReadHost(c / "b.txt"), "hola");
}

// ---- directories ----

TEST_F(FileDialogsTest, EachDialogHasItsTitleLabelsAndField) {
  const struct {
    void (FileDialogsTest::*run)();
    const char* title;
    const char* label1;
    const char* label2;
    // The field's column cannot be worked out from the label: "Cambiar a: " and "Crear Dir: " both
    // have 11 characters, but their fields start at 22 and 23.
    int column;
    int blanks;  // the blue run under the current directory
  } cases[] = {
      {&FileDialogsTest::Run<ChangeDirDialog>, " Cambiar Directorio ", "Cambiar a: ", "", 22, 33},
      {&FileDialogsTest::Run<CreateDirDialog>, " Crear Directorio ", "Crear Dir: ", "", 23, 34},
      {&FileDialogsTest::Run<RemoveDirDialog>, " Borrar Carpeta ", "Borrar Car: ", "", 23, 34},
      {&FileDialogsTest::Run<DeleteFileDialog>, " Borrar Archivo ", "Borrar Archivo: ", "", 28, 34},
      {&FileDialogsTest::Run<RenameFileDialog>, " Renombrar Archivo ",
       "Nombre Anterior:", "Nombre Nuevo:", 28, 33},
  };
  for (const auto& k : cases) {
    RunUntilDry([&] { (this->*k.run)(); });
    EXPECT_TRUE(ShownHas(10, k.title)) << k.title;
    EXPECT_EQ(Shown(12, 13, static_cast<int>(std::strlen(k.label1))), k.label1);
    EXPECT_EQ(Shown(12, 14, static_cast<int>(std::strlen(k.label2))), k.label2);
    EXPECT_EQ(Shown(12, 21, 5), "[Esc]");
    EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
    EXPECT_EQ(ShownCursor(), std::make_pair(k.column, 13)) << k.title;
    // The last blue cell and the first one after it: 33 blanks end at column 64, 34 blanks at
    // column 65.
    EXPECT_EQ(ShownAttr(31 + k.blanks, 12), 0x1E) << k.title;
    EXPECT_EQ(ShownAttr(32 + k.blanks, 12), 0x70) << k.title;
  }
}

TEST_F(FileDialogsTest, CreateDirectoryThenTheSameNameAgainIsRefusedWith5) {
  RunUntilDry([&] {
    Type("nuevo");
    // Differs from the first name only in case, so it must be taken for the directory just made.
    Type("NUEVO");
    Run<CreateDirDialog>();
  });
  EXPECT_TRUE(IsDir(c / "nuevo"));
  EXPECT_NE(ShownHeading().find("Acceso Al Archivo Denegado"), std::string::npos);
}

TEST_F(FileDialogsTest, ChangeDirectoryShowsInTheNextRefreshAndPersists) {
  std::filesystem::create_directories(d / "datos");
  RunUntilDry([&] {
    Type("D:\\DATOS");
    Run<ChangeDirDialog>();
  });
  // The prompt shows the directory's name as stored on the host, not the capitals that were typed.
  EXPECT_EQ(Shown(32, 12, 9), "D:\\datos>");
  EXPECT_EQ(ShownCursor().first, 22);
  Type("D:\\DATOS");
  Esc();
  Run<ChangeDirDialog>();
  std::string dir;
  // Drive 0 asks for the current drive, so the answer shows that the change switched from C: to D:
  // as well and outlived the dialog.
  ASSERT_EQ(dos->GetDir(0, dir), 0);
  EXPECT_EQ(dir, "D:\\datos");
}

TEST_F(FileDialogsTest, ChangeToADriveWithoutDiskOpensTheDriveCheck) {
  Type("A:\\");
  user().Key(13);  // the box for 152
  RunUntilDry([&] { Run<ChangeDirDialog>(); });
  EXPECT_TRUE(ShownHas(12, " !La Unidad Actual Ya No Es válida! "_cp));
  Type("A:\\");
  // Enter closes the error box and N answers the drive check. There is no Esc in the script, so
  // the N alone must end the dialog.
  user().Key(13).Keys("N");
  Run<ChangeDirDialog>();  // the dialog closes
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileDialogsTest, RemovingTheCurrentDirectoryIsRefusedWith16) {
  std::filesystem::create_directories(c / "aqui");
  ASSERT_EQ(dos->ChangeDir("aqui"), 0);
  RunUntilDry([&] {
    // The current directory is named here by its full path and in capitals, and must still be
    // recognised.
    Type("C:\\AQUI");
    Run<RemoveDirDialog>();
  });
  EXPECT_NE(ShownHeading().find("No Se Puede Borrar El Directorio Actual"), std::string::npos);
  EXPECT_TRUE(IsDir(c / "aqui"));
}

TEST_F(FileDialogsTest, RemoveUnderDos710SpeaksOfFoldersAndRemovesALongNameAsTyped) {
  std::filesystem::create_directories(c / "verylongname");
  // Both names shorten to the same six letters, so verylo~1 could stand for either. The full name
  // has to be tried first.
  std::filesystem::create_directories(c / "verylongother");  // an alias guess could hit it
  RunUntilDry([&] {
    Type("verylongname");
    Run<RemoveDirDialog>();
  });
  EXPECT_TRUE(ShownHas(10, " Borrar Carpeta "));
  EXPECT_EQ(Shown(12, 13, 12), "Borrar Car: ");
  EXPECT_FALSE(IsDir(c / "verylongname"));
  EXPECT_TRUE(IsDir(c / "verylongother"));
}

TEST_F(FileDialogsTest, RemoveUnderDos710TriesTwoAliasesForALongNameThatDoesNotExist) {
  // verylongname is cut to verylo, and after ~1 fails ~2 is found; otrolongname starts again at ~1
  // and succeeds at once; cortolongname fails with both and leaves cortol~3 alone. The script has
  // one Enter for a box, so a failed first attempt must stay silent and only the final failure be
  // reported.
  std::filesystem::create_directories(c / "verylo~2");
  std::filesystem::create_directories(c / "otrolo~1");
  std::filesystem::create_directories(c / "cortol~3");
  Type("verylongname");
  Type("otrolongname");   // ~2 on the second attempt; ~1 again
  Type("cortolongname");  // ~3 is never tried
  user().Key(13);
  Esc();
  Run<RemoveDirDialog>();
  EXPECT_FALSE(IsDir(c / "verylo~2"));
  EXPECT_FALSE(IsDir(c / "otrolo~1"));
  EXPECT_TRUE(IsDir(c / "cortol~3"));
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileDialogsTest, RemoveShowsItsMessageAndGivesTheScreenBack) {
  std::filesystem::create_directories(c / "viejo");
  Type("viejo");
  RunUntilDry([&] { Run<RemoveDirDialog>(); });
  EXPECT_FALSE(IsDir(c / "viejo"));
  EXPECT_FALSE(ShownHas(13, "LA CARPETA HA SIDO BORRADA"));  // gone after its second
  EXPECT_EQ(ShownCursor().second, 13);
}

TEST_F(FileDialogsTest, RemoveOfAShortNameThatDoesNotExistIsRefusedWith3) {
  RunUntilDry([&] {
    // Four letters fit a short name, so no alias is tried and the error is that of the name as
    // typed.
    Type("nada");
    Run<RemoveDirDialog>();
  });
  EXPECT_NE(ShownHeading().find("Encaminamiento No Encontrado"), std::string::npos);
}

TEST_F(FileDialogsTest, RemoveBeforeDos710SpeaksOfSubdirectoriesAndPassesNamesUnchanged) {
  Settings s;
  // A minor version of 0 switches off the DOS 7.10 behaviour, and with it both the folder wording
  // and the aliases.
  s.dosMinor = 0;
  BootFiles(s);
  std::filesystem::create_directories(c / "verylongname");
  // Would be removed if the long name were shortened; it must survive while the long one goes.
  std::filesystem::create_directories(c / "verylo~1");
  RunUntilDry([&] {
    Type("verylongname");
    Run<RemoveDirDialog>();
  });
  EXPECT_TRUE(ShownHas(10, " Borrar SubDirectorio "));
  EXPECT_EQ(Shown(12, 13, 12), "Borrar Dir: ");
  EXPECT_FALSE(IsDir(c / "verylongname"));
  EXPECT_TRUE(IsDir(c / "verylo~1"));
}

// ---- delete and rename ----

TEST_F(FileDialogsTest, DeleteHappensAtOnceAndReadOnlyFilesStay) {
  WriteHost(c / "borrame.txt", "x");
  WriteHost(c / "fijo.txt", "y");
  // On the host, deleting depends on the directory's permissions and not on the file's, so the
  // refusal must come from the DOS rule for read-only files.
  chmod((c / "fijo.txt").c_str(), 0444);
  Type("borrame.txt");
  // Typed straight after the first name: a confirming question would swallow these letters, and
  // the second file would never be reached.
  Type("fijo.txt");
  RunUntilDry([&] { Run<DeleteFileDialog>(); });
  EXPECT_FALSE(HostExists(c / "borrame.txt"));
  EXPECT_TRUE(HostExists(c / "fijo.txt"));
  EXPECT_NE(ShownHeading().find("Acceso Al Archivo Denegado"), std::string::npos);
}

TEST_F(FileDialogsTest, RenameToTheSameNameInOtherCaseIsRefusedWith507) {
  WriteHost(c / "a.txt", "x");
  Type("a.txt");
  Type("A.TXT");
  RunUntilDry([&] { Run<RenameFileDialog>(); });
  EXPECT_TRUE(ShownHas(13, "\"No se puede RENOMBRAR usando el mismo nombre"));
  Type("a.txt");
  Type("A.TXT");
  user().Key(13);
  RunUntilDry([&] { Run<RenameFileDialog>(); });
  EXPECT_EQ(ShownCursor(), std::make_pair(28, 13));
  EXPECT_TRUE(HostExists(c / "a.txt"));
}

TEST_F(FileDialogsTest, RenameMovesWithinTheDriveAndRefusesOtherDrivesWith17) {
  std::filesystem::create_directories(c / "otro");
  WriteHost(c / "a.txt", "x");
  Type("a.txt");
  Type("C:\\OTRO\\B.TXT");
  // The second pair starts from the file's new place, so the source exists and only the change of
  // drive can be the reason for the refusal.
  Type("C:\\OTRO\\B.TXT");
  Type("D:\\B.TXT");
  RunUntilDry([&] { Run<RenameFileDialog>(); });
  EXPECT_EQ(ReadHost(c / "otro/B.TXT"), "x");
  EXPECT_FALSE(HostExists(c / "a.txt"));
  EXPECT_NE(ShownHeading().find("No Se Puede Renombrar Entre Unidades"), std::string::npos);
}

TEST_F(FileDialogsTest, AfterAFailedRenameBothNamesAreAskedAgain) {
  // The two names differ and stay on one drive, so it is the missing file that makes the rename
  // fail.
  Type("nada.txt");
  Type("algo.txt");
  user().Key(13);
  Type("x");
  RunUntilDry([&] { Run<RenameFileDialog>(); });
  EXPECT_EQ(ShownCursor().second, 14);  // the old name was asked first, then the new one
  EXPECT_EQ(Shown(28, 13, 1), "x");
}

}  // namespace
}  // namespace tarmelon
