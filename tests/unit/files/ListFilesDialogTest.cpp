// The listing and search dialog: its chooser by keys and clicks, both options and the
// window of the file found.
#include <sys/stat.h>

#include <cstring>

#include "Cp437.h"
#include "FilesFixture.h"
#include "ListFilesDialog.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

using dos::testing::WriteHost;

class ListFilesDialogTest : public FilesTest {
 protected:
  bool ShowsChooser() const { return Shown(12, 13, 17) == "Elija Su Opcion: "; }
  bool ShowsListOption() const { return Shown(12, 13, 25) == "Especificador de Archivos"; }
  bool ShowsSearchOption() const { return Shown(12, 13, 30) == "Introduzca Nombre de Archivo: "; }
  // Runs the dialog to its end; true when it closed with the screen as it found it.
  bool ClosesCleanly() {
    const PageBytes before = Page();
    ListFilesDialog();
    return Page() == before && user().ScriptDone();
  }
};

TEST_F(ListFilesDialogTest, WindowChooserAndStatusPanel) {
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_EQ(Shown(16, 10, 50), " Listar Directorio Con Comodines y Buscar Archivo ");
  EXPECT_EQ(Shown(68, 10, 3), "[X]");
  EXPECT_EQ(ShownAttr(68, 10), 0x20);
  EXPECT_TRUE(ShowsChooser());
  EXPECT_EQ(ShownAttr(12, 13), 0x70);
  EXPECT_EQ(Shown(29, 13, 41), "[1]=Listar DIR; [2]=Buscar Un Archivo    ");
  EXPECT_EQ(ShownAttr(29, 13), 0x1E);
  EXPECT_EQ(Shown(12, 14, 20), std::string(20, ' '));  // no label on rows 13 and 14
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
  EXPECT_EQ(ShownAttr(69, 12), 0x1E);  // 38 blue blanks under the directory
  EXPECT_EQ(ShownAttr(70, 12), 0x70);
  EXPECT_EQ(Shown(12, 21, 5), "\xCD\xCD\xCD\xCD\xCD");  // no "[Esc]" on the chooser
}

TEST_F(ListFilesDialogTest, EscOrAClickOnTheCloseBoxCloses) {
  user().Key(27);
  EXPECT_TRUE(ClosesCleanly());
  user().Click(69, 10);
  EXPECT_TRUE(ClosesCleanly());
  user().Click(70, 10, 2);  // the right button too
  EXPECT_TRUE(ClosesCleanly());
}

TEST_F(ListFilesDialogTest, TheOptionsByKeyAndByEitherButton) {
  const struct {
    const char* what;
    std::function<void(HeadlessBackend&)> input;
    bool list;  // else search
  } cases[] = {
      {"key 1", [](HeadlessBackend& u) { u.Key('1'); }, true},
      {"left on [1]", [](HeadlessBackend& u) { u.Click(29, 13); }, true},
      {"right on [1]", [](HeadlessBackend& u) { u.Click(31, 13, 2); }, true},
      {"key 2", [](HeadlessBackend& u) { u.Key('2'); }, false},
      {"right on [2]", [](HeadlessBackend& u) { u.Click(46, 13, 2); }, false},
      // Presses that are no choice: both buttons, the buttons' columns on the title's row,
      // beside a button; other keys.
      {"both on [1], then 2 elsewhere",
       [](HeadlessBackend& u) { u.Click(30, 13, 3).Mouse(40, 16, 0).Key('x').Key('2'); }, false},
      // The pointer is judged before the key: "2" with the pointer resting on "[1]".
      {"2 on [1]", [](HeadlessBackend& u) { u.Mouse(30, 13, 0).Key('2'); }, true},
      {"[1]'s column on row 10, then 1",
       [](HeadlessBackend& u) { u.Click(30, 10).Click(32, 13).Key('1'); }, true},
  };
  for (const auto& k : cases) {
    BootFiles();
    k.input(user());
    RunUntilDry([] { ListFilesDialog(); });
    EXPECT_EQ(ShowsListOption(), k.list) << k.what;
    EXPECT_EQ(ShowsSearchOption(), !k.list) << k.what;
    EXPECT_EQ(Shown(12, 21, 5), "[Esc]") << k.what;
    EXPECT_EQ(Shown(67, 10, 4), "\xCD\xCD\xCD\xCD") << k.what;  // the close box covered
  }
}

TEST_F(ListFilesDialogTest, ALostDriveClosesTheDialogOrItStartsAgainElsewhere) {
  ASSERT_EQ(dos->ChangeDir("A:\\"), 0);  // no disk in the drive
  user().Key(13).Key('N');               // the error box, then "change directory?"
  EXPECT_TRUE(ClosesCleanly());

  user().Key(13).Key('S').Keys("C:\\").Key(13).Key(27);  // to C:, then the window again
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_TRUE(ShowsChooser());
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
}

TEST_F(ListFilesDialogTest, TheKeyTwoWithThePointerOnTheCloseBoxCloses) {
  user().Mouse(69, 10, 0).Key('2');
  EXPECT_TRUE(ClosesCleanly());
}

TEST_F(ListFilesDialogTest, ChoosingClicks) {
  user().Key('2');
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_EQ(user().Tones(), (std::vector<int>{450, 0}));
}

TEST_F(ListFilesDialogTest, ListingAgainAfterAFailedSpecificationThenBackToTheChooser) {
  WriteHost(d / "a.txt", "");
  user().Key('1').Key(13);  // an empty field is asked again
  Type("nada.*");
  user().Key(13);  // the error box
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_TRUE(ShowsListOption());
  EXPECT_EQ(Shown(33, 14, 37), std::string(37, ' '));  // a fresh field

  BootFiles();
  WriteHost(d / "a.txt", "");
  user().Key('1');
  Type("D:*.*");
  user().Key(13);  // the end of the listing
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_TRUE(ShowsChooser());
  EXPECT_EQ(ShownAttr(29, 13), 0x1E);

  BootFiles();
  user().Key('1').Key(27).Key(27);  // Esc in the field, then in the chooser
  EXPECT_TRUE(ClosesCleanly());
}

TEST_F(ListFilesDialogTest, SearchShowsTheFileFoundWithItsAttributes) {
  mkdir((d / "uno").c_str(), 0755);
  WriteHost(d / "uno/a.txt", "");
  ASSERT_EQ(dos->SetAttributes("D:\\UNO\\A.TXT", dos::kReadOnly | dos::kHidden | dos::kArchive), 0);
  user().Key('2');
  Type("a.txt");
  Type("D:\\NADA;D:\\UNO");
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_EQ(Shown(30, 6, 20), " Archivo Encontrado ");
  EXPECT_EQ(ShownAttr(72, 6), 0x20);
  EXPECT_EQ(Shown(5, 8, 26), " El Archivo: D:\\UNO\\a.txt ");
  EXPECT_EQ(Shown(5, 9, 33), " Tiene los siguientes Atributos: ");
  const char* lines[] = {
      " EL ARCHIVO ES DE SOLO LECTURA ", " EL ARCHIVO ESTA OCULTO ",
      " EL ARCHIVO NO ES DEL SISTEMA ",  " EL ARCHIVO NO ES DE IDENTIFICACION DEL VOLUMEN ",
      " NO SE TRATA DE UN DIRECTORIO ",  " EL ARCHIVO ES UN DOCUMENTO ",
  };
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Shown(5, 11 + i, static_cast<int>(std::strlen(lines[i]))), lines[i]) << i;
  }
  EXPECT_EQ(Shown(25, 19, 31), "PULSE  <ENTER>  PARA  CONTINUAR");
  EXPECT_EQ(ShownAttr(32, 19), 0x1F);
}

TEST_F(ListFilesDialogTest, AFoundPathTooLongForItsPlaceKeepsItsEnd) {
  mkdir((d / "uno").c_str(), 0755);
  WriteHost(d / "uno/nombre_largo_del_archivo.txt", "");
  // 34 characters of directory and 28 of name: 63 with the backslash, room for 56.
  const std::string dir = "D:\\UNO\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.\\.";
  user().Key('2');
  Type("nombre_largo_del_archivo.txt");
  Type(dir);
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_EQ(Shown(30, 6, 20), " Archivo Encontrado ");
  const std::string path = dir + "\\nombre_largo_del_archivo.txt";
  ASSERT_GT(path.size(), 56u);
  EXPECT_EQ(Shown(5, 8, 70), " El Archivo: ..." + path.substr(path.size() - 53) + " ");
  EXPECT_EQ(Shown(75, 8, 1), "\xBA") << "the right frame stands";
}

TEST_F(ListFilesDialogTest, TheFoundWindowClosesByKeyOrClickAndTheChooserIsBack) {
  WriteHost(c / "a.txt", "");
  const struct {
    const char* what;
    std::function<void(HeadlessBackend&)> input;
  } cases[] = {
      {"Enter", [](HeadlessBackend& u) { u.Key(13); }},
      {"Esc", [](HeadlessBackend& u) { u.Key(27); }},
      {"<ENTER> clicked", [](HeadlessBackend& u) { u.Click(38, 19); }},
      {"close box clicked", [](HeadlessBackend& u) { u.Click(73, 6, 2); }},
      // The close box's third column and the row under "<ENTER>" do nothing.
      {"beside", [](HeadlessBackend& u) { u.Click(74, 6).Click(35, 20).Key(13); }},
  };
  for (const auto& k : cases) {
    BootFiles();
    WriteHost(c / "a.txt", "");
    user().Key('2');
    Type("a.txt");
    Type("D:\\");
    k.input(user());
    RunUntilDry([] { ListFilesDialog(); });
    EXPECT_TRUE(ShowsChooser()) << k.what;
    EXPECT_TRUE(user().ScriptDone()) << k.what;
  }
}

TEST_F(ListFilesDialogTest, SearchWithoutAFindReportsAndGoesBackToTheChooser) {
  user().Key('2');
  Type("nada.txt");
  Type("D:\\");
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_EQ(Shown(21, 12, 28), "  \"    UNIDAD NO PREPARADA, ");
  EXPECT_EQ(Shown(21, 15, 36), "    ó ARCHIVO(S) NO ENCONTRADO(S) \" "_cp);

  BootFiles();
  user().Key('2');
  Type("nada.txt");
  Type("D:\\");
  user().Key(13);
  user().Key('2').Key(27);  // Esc in the name goes back too
  user().Key('2');
  Type("x");
  user().Key(27);  // and Esc in the directories
  RunUntilDry([] { ListFilesDialog(); });
  EXPECT_TRUE(ShowsChooser());
  EXPECT_TRUE(user().ScriptDone());
}

}  // namespace
}  // namespace tarmelon
