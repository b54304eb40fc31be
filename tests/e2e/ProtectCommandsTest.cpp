// The file protection commands from the menu on a real terminal, on a temporary folder mapped
// as drive C: encrypt and decrypt a file with a key character, refuse the source under
// another name, decode a protected file with a masked password and through a link, set and
// show attributes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// The items of the ARCHIVO pull-down, whose title stands at column 16.
constexpr Command kEncrypt{16, 6}, kDecode{16, 7}, kAttributes{16, 8};

// Tests prepare files on the host, drive the menu by keys, then check both the screen and what is
// left on disk, so a success message alone is not enough.
class ProtectCommandsE2e : public DesktopSession {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    Start({{"TARMELON_DRIVE_C", Drive('c')}, {"TARMELON_DELAY_SCALE", "0.5"}});
  }

  // The chooser's choices are back: the form or the conversion is over.
  void ExpectChooser() {
    // The encryption and attribute tests both wait here before typing the next choice. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(session_->WaitFor([&] { return Shows(13, "Elija Su Opcion:"); })) << Rows();
  }
};

// The key is typed as lower-case z, but the expected bytes use 'Z', so the program must raise the
// key to upper case.
TEST_F(ProtectCommandsE2e, EncryptThenDecryptGivesTheFileBack) {
  const std::string plain = "Una carta secreta para nadie.\n";
  Write("carta.txt", plain);
  Open(kEncrypt, " Encriptador y Desencriptador de Archivos ");
  Type("1");
  ASSERT_TRUE(session_->WaitForText(10, " Encriptar Archivos ")) << Rows();
  Enter("carta.txt");
  Enter("carta.cod");
  Type("z");
  ASSERT_TRUE(session_->WaitForText(18, "PROCEDEMOS LA CODIFICACION? [S/N]...")) << Rows();
  Type("s");
  ExpectChooser();
  std::string expected = plain;
  // XOR undoes itself with the same key: 'U' (0x55) ^ 'Z' (0x5A) gives 0x0F, and 0x0F ^ 0x5A gives
  // 'U' again.
  for (char& ch : expected) ch = static_cast<char>(ch ^ 'Z');
  EXPECT_EQ(Read("carta.cod"), expected);

  Type("2");
  ASSERT_TRUE(session_->WaitForText(10, " Desencriptar Archivos ")) << Rows();
  Enter("carta.cod");
  Enter("vuelta.txt");
  Type("Z");
  // Decrypting echoes the key and wants a yes to it before the second question, hence two "s"
  // answers here against one when encrypting.
  ASSERT_TRUE(session_->WaitForText(12, "SI NO ES LA \"CLAVE CORRECTA\"    →  [ Z ]")) << Rows();
  Type("s");
  ASSERT_TRUE(session_->WaitForText(18, "PROCEDEMOS LA DECODIFICACION? [S/N]...")) << Rows();
  Type("s");
  ExpectChooser();
  EXPECT_EQ(Read("vuelta.txt"), plain);
  Type("\x1b");
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Text(13).find("Elija") == std::string::npos; }));
}

TEST_F(ProtectCommandsE2e, TheSourceUnderAnotherNameIsRefused) {
  Write("datos.txt", "no me borres");
  // A hard link gives one file two unrelated names, so comparing paths cannot find the match; the
  // other destination differs only by drive prefix and letter case.
  ASSERT_EQ(link(Host("datos.txt").c_str(), Host("enlace.txt").c_str()), 0);
  Open(kEncrypt, " Encriptador y Desencriptador de Archivos ");
  for (const char* destination : {"C:\\DATOS.TXT", "enlace.txt"}) {
    Type("1");
    ASSERT_TRUE(session_->WaitForText(10, " Encriptar Archivos ")) << Rows();
    Enter("datos.txt");
    Enter(destination);
    ASSERT_TRUE(session_->WaitForText(10, " ADVERTENCIA ")) << Rows();
    ASSERT_TRUE(
        session_->WaitForText(12, "ES INVALIDO CODIFICAR SOBRE EL MISMO \"ARCHIVO FUENTE\","))
        << Rows();
    Type("\x1b");
    ExpectChooser();
    // Checked in each round, since opening the destination for writing before the refusal would
    // already have emptied the source.
    EXPECT_EQ(Read("datos.txt"), "no me borres") << destination;
  }
}

// A protected file as a writer of the format makes it.
std::string Protected(std::string field, const std::string& plain) {
  std::string file = "88536029";
  field.resize(10, '#');
  for (char ch : field + plain) file.push_back(static_cast<char>(~static_cast<unsigned char>(ch)));
  return file;
}

TEST_F(ProtectCommandsE2e, DecodeAProtectedFileWithAMaskedPassword) {
  const std::string plain = "Lo que el archivo protegido guardaba.\n";
  Write("prot.dat", Protected("Lobo", plain));
  Open(kDecode, " Desencriptar Archivo ");
  Enter("prot.dat");
  Enter("claro.txt");
  Type("Lobo");
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(25, 15, 10) == "****      "; })) << Rows();
  EXPECT_EQ(Rows().find("Lobo"), std::string::npos);
  Type("\r");
  ASSERT_TRUE(session_->WaitForText(13, "El Archivo Ha Sido Desencriptado")) << Rows();
  EXPECT_EQ(Read("claro.txt"), plain);
  EXPECT_FALSE(fs::exists(Host("prot.dat")));
  ASSERT_TRUE(session_->WaitFor([&] { return Vt().Cells(35, 13, 8) == "        "; })) << Rows();
  Type("\x1b");
}

// Through a symbolic link: the link goes, and the file it points to is kept as it was
// instead of being left zeroed under its name.
TEST_F(ProtectCommandsE2e, DecodeThroughALinkKeepsTheFileItPointsTo) {
  const std::string file = Protected("Lobo", "Guardado tras un enlace.\n");
  Write("prot.dat", file);
  ASSERT_EQ(symlink("prot.dat", Host("protsym.dat").c_str()), 0);
  Open(kDecode, " Desencriptar Archivo ");
  Enter("protsym.dat");
  Enter("claro.txt");
  Enter("Lobo");
  ASSERT_TRUE(session_->WaitForText(13, "El Archivo Ha Sido Desencriptado")) << Rows();
  EXPECT_EQ(Read("claro.txt"), "Guardado tras un enlace.\n");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Host("protsym.dat"))));
  EXPECT_EQ(Read("prot.dat"), file);
  Type("\x1b");
}

TEST_F(ProtectCommandsE2e, SetAndShowAttributes) {
  Write("nota.txt", "x");
  Open(kAttributes, " SABER Y FIJAR ATRIBUTOS A ARCHIVOS ");
  Type("2");
  ASSERT_TRUE(session_->WaitForText(6, " FIJAR ATRIBUTOS DE ARCHIVOS. ")) << Rows();
  Enter("nota.txt");
  ASSERT_TRUE(session_->WaitForText(8, " PONERLO A SOLO LECTURA (+-R) ? [S/N]...")) << Rows();
  // Four answers typed ahead: yes to read-only, no twice, then yes to the last question.
  Type("snns");
  ASSERT_TRUE(session_->WaitForText(15, " ESTA USTED COMPLETAMENTE SEGURO? [S/N]...")) << Rows();
  Type("s");
  ASSERT_TRUE(session_->WaitForText(4, " Resultados ")) << Rows();
  ASSERT_TRUE(session_->WaitForText(10, " SOLO LECTURA:                       = +R ")) << Rows();
  struct stat st {};
  ASSERT_EQ(stat(Host("nota.txt").c_str(), &st), 0);
  // Read-only is kept as the missing owner write permission. Testing the mode also works for root,
  // who could write to the file anyway.
  EXPECT_EQ(st.st_mode & S_IWUSR, 0u);
  char stored[16] = {};
  // The attribute's value comes without a terminator, so the zeroed buffer, read one byte short,
  // ends the string. The value is 0x20, the DOS archive bit alone; read-only (0x01) is not in it.
  EXPECT_EQ(getxattr(Host("nota.txt").c_str(), "user.DOSATTRIB", stored, sizeof stored - 1), 4);
  EXPECT_STREQ(stored, "0x20");
  Type("n");
  ExpectChooser();

  // Reads the attributes back through the program itself: +R must come from the file's state, and
  // -H shows that a refused attribute stayed off.
  Type("1");
  ASSERT_TRUE(session_->WaitForText(6, " SABER ATRIBUTOS DE ARCHIVOS. ")) << Rows();
  Enter("nota.txt");
  ASSERT_TRUE(session_->WaitForText(4, " Archivo Encontrado ")) << Rows();
  EXPECT_NE(Vt().Text(9).find(" SOLO LECTURA:                 = +R"), std::string::npos);
  EXPECT_NE(Vt().Text(10).find(" OCULTO:                       = -H"), std::string::npos);
  session_->Click(33, 16);  // <ENTER>
  ExpectChooser();
}

}  // namespace
}  // namespace tarmelon::e2e
