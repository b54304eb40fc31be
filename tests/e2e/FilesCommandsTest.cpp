// The file and directory commands from the menu on a real terminal, on a temporary folder
// mapped as drive C: (and D:) copy with its progress window, create, change to and remove a
// directory, delete and rename a file, and the error box of each refusal.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// Each test prepares files in the host folder, picks a menu command with Open, answers the
// dialog's fields with Enter and waits for a message on a fixed screen row. The result is then
// checked on the host itself, through Read or std::filesystem, so a message alone does not pass. A
// refusal goes through ExpectErrorBox, which leaves the dialog open for another answer, and Close
// must bring the menu back before the next Open.
constexpr Command kChangeDir{5, 3}, kCreateDir{5, 4}, kRemoveDir{5, 5};
// The pairs agree with the menu walk's catalogue: title column 16 is ARCHIVO and its items start
// on row 3, so the third item, rename, is {16, 5}.
constexpr Command kCopy{16, 3}, kDelete{16, 4}, kRename{16, 5};

class FilesCommandsE2e : public DesktopSession {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    Start({{"TARMELON_DRIVE_C", Drive('c')},
           {"TARMELON_DRIVE_D", Drive('d')},
           {"TARMELON_DELAY_SCALE", "0.5"}});
  }

  // The error box with its heading, confirmed with Enter.
  void ExpectErrorBox(std::string_view heading) {
    // A failed ASSERT here returns from this helper only, and the calling test goes on with its
    // next line.
    ASSERT_TRUE(session_->WaitForText(10, "MENSAJE DE ERROR")) << Rows();
    // The heading may stand on any of three rows.
    ASSERT_TRUE(session_->WaitFor([&] {
      return Shows(12, heading) || Shows(13, heading) || Shows(14, heading);
    })) << Rows();
    Type("\r");
    // Waiting until the box has gone keeps the next typed answer from reaching it instead of the
    // dialog.
    ASSERT_TRUE(session_->WaitFor([&] { return !Shows(10, "MENSAJE DE ERROR"); }));
  }
  // Esc in the dialog's field: the menu's bar is back.
  void Close() {
    Type("\x1b");
    // The dialogs show their [Esc] on row 10 or on row 21, so both rows must be free of it.
    ASSERT_TRUE(session_->WaitFor([&] { return !Shows(10, "[Esc]") && !Shows(21, "[Esc]"); }));
  }
};

TEST_F(FilesCommandsE2e, CopyShowsItsProgressToAHundredAndItsMessage) {
  const std::string data(25000, 'z');
  Write("fuente.txt", data);
  Open(kCopy, " Copiar Archivo ");
  // The host file is fuente.txt, so this answer also needs a lookup that ignores case.
  Enter("C:\\FUENTE.TXT");
  Enter("C:\\COPIA.TXT");
  ASSERT_TRUE(session_->WaitForText(10, " Operación en Proceso ")) << Rows();
  // Both rows are tested in the same look at the screen: the percentage and the full bar must
  // stand there together.
  ASSERT_TRUE(session_->WaitFor([&] {
    return Vt().Text(15).find("100%") != std::string::npos &&
           Vt().Text(14).find("█████████████████████████") != std::string::npos;
  })) << Rows();
  ASSERT_TRUE(session_->WaitForText(13, "El Archivo Ha Sido Copiado")) << Rows();
  EXPECT_EQ(Read("COPIA.TXT"), data);
  Close();
}

TEST_F(FilesCommandsE2e, CopyRefusesTheFileOntoItself) {
  Write("a.txt", "uno");
  Open(kCopy, " Copiar Archivo ");
  Enter("C:\\A.TXT");
  Enter("a.txt");  // the same file by another text: refused by the engine
  ExpectErrorBox("No se puede COPIAR un archivo sobre si mismo");
  // A copy that opened its target for writing before the refusal would have emptied this file.
  EXPECT_EQ(Read("a.txt"), "uno");
  Close();
}

TEST_F(FilesCommandsE2e, CopyOfAReadOnlyFile) {
  const std::string data(12000, 'r');
  Write("solo.txt", data);
  fs::permissions(Host("solo.txt"), fs::perms::owner_read | fs::perms::group_read);
  Open(kCopy, " Copiar Archivo ");
  Enter("solo.txt");
  Enter("copia.txt");
  ASSERT_TRUE(session_->WaitForText(13, "El Archivo Ha Sido Copiado")) << Rows();
  EXPECT_EQ(Read("copia.txt"), data);
  EXPECT_EQ(Read("solo.txt"), data);
  // The copy must leave the source's mode as it was, 0440.
  EXPECT_EQ(fs::status(Host("solo.txt")).permissions(),
            fs::perms::owner_read | fs::perms::group_read);
  Close();
}

TEST_F(FilesCommandsE2e, CreateChangeToAndRemoveADirectory) {
  Open(kCreateDir, " Crear Directorio ");
  Enter("nuevo");
  ASSERT_TRUE(session_->WaitForText(13, "EL DIRECTORIO HA SIDO CREADO")) << Rows();
  Close();
  EXPECT_TRUE(fs::is_directory(Host("nuevo")));

  Open(kChangeDir, " Cambiar Directorio ");
  Enter("C:\\NUEVO");
  // The path was typed in capitals, yet the prompt shows the name as it is spelled on the host.
  ASSERT_TRUE(session_->WaitForText(12, "C:\\nuevo>")) << Rows();
  Close();

  Open(kRemoveDir, " Borrar Carpeta ");
  Enter("C:\\NUEVO");  // the current directory
  ExpectErrorBox("No Se Puede Borrar El Directorio Actual");
  Enter("\\");
  ExpectErrorBox("Acceso Al Archivo Denegado");  // a drive's root is refused with 5
  Close();
  // The directory can only be removed once it is no longer the current one, and the relative name
  // given below is then looked up from the root.
  Open(kChangeDir, " Cambiar Directorio ");
  Enter("\\");
  Close();
  Open(kRemoveDir, " Borrar Carpeta ");
  Enter("nuevo");
  ASSERT_TRUE(session_->WaitForText(13, "LA CARPETA HA SIDO BORRADA")) << Rows();
  Close();
  EXPECT_FALSE(fs::exists(Host("nuevo")));
}

TEST_F(FilesCommandsE2e, DeleteAndRenameAFile) {
  Write("viejo.txt", "datos");
  Write("basura.txt", "x");
  Open(kRename, " Renombrar Archivo ");
  Enter("viejo.txt");
  // Names that differ only in case count as the same name.
  Enter("VIEJO.TXT");
  ExpectErrorBox("No se puede RENOMBRAR usando el mismo nombre");
  // After the refusal the dialog starts over at its first field, so both names are typed again.
  Enter("viejo.txt");
  Enter("nuevo.txt");
  ASSERT_TRUE(session_->WaitForText(13, "EL ARCHIVO HA SIDO RENOMBRADO")) << Rows();
  Close();
  EXPECT_EQ(Read("nuevo.txt"), "datos");

  Open(kDelete, " Borrar Archivo ");
  Enter("basura.txt");
  ASSERT_TRUE(session_->WaitForText(13, "EL ARCHIVO HA SIDO BORRADO")) << Rows();
  Close();
  EXPECT_FALSE(fs::exists(Host("basura.txt")));
}

// Ú has no byte in the code page: the field refuses it with the bell and keeps what it held,
// so the name used is the one on the screen.
TEST_F(FilesCommandsE2e, ATypedCharacterTheCodePageLacksIsRefusedWithTheBell) {
  Write("viejo.txt", "datos");
  Open(kRename, " Renombrar Archivo ");
  Enter("viejo.txt");
  const int bells = Vt().Bells();
  Type("ÑANDÚ");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows("ÑAND ") && Vt().Bells() == bells + 1; }))
      << Rows();
  Enter(".BIN");
  ASSERT_TRUE(session_->WaitForText(13, "EL ARCHIVO HA SIDO RENOMBRADO")) << Rows();
  EXPECT_EQ(Vt().Bells(), bells + 1);
  Close();
  EXPECT_EQ(Read("ÑAND.BIN"), "datos");
  EXPECT_EQ(std::distance(fs::directory_iterator(Drive('c')), fs::directory_iterator()), 1);
}

TEST_F(FilesCommandsE2e, RenameAcrossDrivesAndDeletingAReadOnlyFileAreRefused) {
  Write("fijo.txt", "y");
  // On a POSIX host, deleting needs write permission on the folder and not on the file, so this
  // refusal has to come from the program.
  chmod(Host("fijo.txt").c_str(), 0444);
  Open(kDelete, " Borrar Archivo ");
  Enter("fijo.txt");
  ExpectErrorBox("Acceso Al Archivo Denegado");
  Close();
  EXPECT_TRUE(fs::exists(Host("fijo.txt")));

  Open(kRename, " Renombrar Archivo ");
  Enter("C:\\FIJO.TXT");
  Enter("D:\\FIJO.TXT");
  // The file is still read-only here, but the error expected is the one about the drives.
  ExpectErrorBox("No Se Puede Renombrar Entre Unidades");
  Close();
}

}  // namespace
}  // namespace tarmelon::e2e
