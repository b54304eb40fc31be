// The cipher's chooser and its two forms driven by key and click scripts on real folders.
#include <unistd.h>

#include <cstring>

#include "CipherChooser.h"
#include "Cp437.h"
#include "ProtectFixture.h"

namespace tarmelon {
namespace {

using dos::testing::HostExists;
using dos::testing::ReadHost;
using dos::testing::WriteHost;

// The second code of F1, sent after a 0.
constexpr std::uint8_t kF1 = 59;

// One script drives the chooser, the forms and the conversions in turn, so keys must be queued in
// the order in which the screens read them. Run is for scripts that end by closing the chooser,
// RunDry for those that stop at a screen to be looked at.
class CipherFormsTest : public ProtectTest {
 protected:
  void Run() { RunCipherChooser(&RecordingStop); }
  void RunDry() {
    RunUntilDry([&] { Run(); });
  }
};

TEST_F(CipherFormsTest, TheChooserShowsItsChoicesAndEscGivesTheScreenBack) {
  RunDry();
  EXPECT_TRUE(ShownHas(10, " Encriptador y Desencriptador de Archivos "));
  EXPECT_EQ(Shown(68, 10, 3), "[X]");
  EXPECT_EQ(ShownAttr(68, 10), 0x20);
  EXPECT_EQ(Shown(12, 12, 19), "Directorio Actual: ");
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
  EXPECT_EQ(ShownAttr(69, 12), 0x1E);  // 38 blue blanks under the directory
  EXPECT_EQ(ShownAttr(70, 12), 0x70);
  EXPECT_EQ(Shown(12, 13, 17), "Elija Su Opcion: ");
  // The text has 31 characters and 7 blanks follow, 38 cells from column 32, so the field ends at
  // 69 like the one above it.
  EXPECT_EQ(Shown(32, 13, 38), "[1]=Encriptar; [2]=Desencriptar       ");
  EXPECT_EQ(ShownAttr(32, 13), 0x1E);
  EXPECT_EQ(Shown(12, 16, 16), "Cap. del Disco: ");

  BootFiles();
  const PageBytes before = Page();
  // Esc comes last: if one of the keys before it opened a form, Esc would close only that form and
  // Run would not end here.
  user().Key('x').Extended(kF1).Key(27);  // other keys are passed over
  Run();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(CipherFormsTest, OneButtonClicksChooseAndBothButtonsAreIgnored) {
  // Column 48 is the 2 of "[2]", which starts 15 characters after column 32. Both clicks hit the
  // same cell, so only the buttons make the difference.
  user().Click(48, 13, 3).Click(48, 13, 2);  // both buttons: nothing; the right one: [2]
  RunDry();
  EXPECT_TRUE(ShownHas(10, " Desencriptar Archivos "));

  BootFiles();
  user().Click(33, 13, 1);
  RunDry();
  EXPECT_TRUE(ShownHas(10, " Encriptar Archivos "));

  BootFiles();
  const PageBytes before = Page();
  // The "[X]" covers columns 68 to 70, and its closing bracket works as well.
  user().Click(70, 10, 1);
  Run();
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(CipherFormsTest, EncryptAndDecryptFromTheFormsWithTheKeyInUpperCase) {
  const std::string plain = Pattern(600);
  WriteHost(c / "claro.bin", plain);
  // One run goes through both forms: encrypt, back to the chooser, decrypt, back again, and out
  // with Esc.
  user().Keys("1");
  user().Key(13);  // an empty source is asked again
  Type("claro.bin");
  user().Key(13);  // and so is an empty destination
  Type("secreto.bin");
  user().Key(13).Keys("a");  // Enter asks for the key again; the letter is stored upper-cased
  user().Keys("s");
  // This idle time must stand between the S and the next form's key. Without it the conversion
  // would read the "2" and drop it, and the rest of the script would go to the wrong screens.
  LetConvert(plain.size());
  user().Keys("2");
  Type("secreto.bin");
  Type("D:\\vuelta.bin");
  // The decrypt form has one step more than the encrypt form: the key is confirmed first, and only
  // then comes the question whether to proceed.
  user().Keys("A").Keys("s");  // the key, then its confirmation
  user().Keys("s");
  LetConvert(plain.size());
  user().Key(27);
  const PageBytes before = Page();
  Run();
  EXPECT_TRUE(user().ScriptDone());
  // The letter typed was "a", and the bytes match the key 'A'. With the small letter every byte
  // would differ in bit 0x20.
  EXPECT_EQ(ReadHost(c / "secreto.bin"), Xor(plain, 'A'));
  EXPECT_EQ(ReadHost(d / "vuelta.bin"), plain);
  EXPECT_EQ(Page(), before);
}

TEST_F(CipherFormsTest, TheFormsAskAsTheyShould) {
  WriteHost(c / "claro.bin", "x");
  user().Keys("1");
  Type("claro.bin");
  Type("salida.bin");
  user().Keys("q");
  RunDry();
  EXPECT_TRUE(ShownHas(10, " Encriptar Archivos "));
  EXPECT_EQ(Shown(11, 12, 14), "ARCH. FUENTE: ");
  EXPECT_EQ(Shown(25, 12, 9), "claro.bin");
  EXPECT_EQ(Shown(11, 14, 17), "ARCH. DE SALIDA: ");
  EXPECT_EQ(Shown(28, 14, 10), "salida.bin");
  EXPECT_EQ(Shown(11, 16, 33), "INTRODUCE UN CARACTER COMO CLAVE:");
  EXPECT_EQ(Shown(44, 16, 4), "Q   ");
  EXPECT_EQ(ShownAttr(44, 16), 0x1E);
  EXPECT_EQ(Shown(11, 18, 37), "PROCEDEMOS LA CODIFICACION? [S/N]... ");
  // The question fills columns 11 to 47, and the cursor stands on its last blank. The decrypt
  // form's question is two characters longer, which puts the cursor at 49.
  EXPECT_EQ(ShownCursor(), std::make_pair(47, 18));
  EXPECT_EQ(Shown(11, 20, 19), "Directorio Actual: ");
  EXPECT_EQ(Shown(31, 20, 4), "C:\\>");
  EXPECT_EQ(Shown(12, 21, 5), "[Esc]");

  Reboot();
  WriteHost(c / "claro.bin", "x");
  user().Keys("2");
  Type("claro.bin");
  Type("salida.bin");
  user().Keys("q");
  RunDry();
  EXPECT_TRUE(ShownHas(10, " ADVERTENCIA "));
  // 0x1A is drawn as an arrow pointing right in code page 437. The key appears between the
  // brackets in upper case although "q" was typed.
  EXPECT_EQ(Shown(26, 12, 40), "SI NO ES LA \"CLAVE CORRECTA\"    \x1A  [ Q ]");
  EXPECT_EQ(Shown(23, 13, 34), "LA DECODIFICACION SERA INCORRECTA.");
  EXPECT_EQ(ShownCursor(), std::make_pair(67, 16));

  Reboot();
  user().Keys("2");
  Type("claro.bin");
  Type("salida.bin");
  // N at the warning drops the Q and asks for a key again, so the field below must show the W in
  // its place.
  user().Keys("q").Keys("n").Keys("w").Keys("s");  // not that key: another one, confirmed
  RunDry();
  EXPECT_EQ(Shown(45, 16, 2), "W ");
  EXPECT_EQ(Shown(11, 18, 39), "PROCEDEMOS LA DECODIFICACION? [S/N]... ");
  EXPECT_EQ(ShownCursor(), std::make_pair(49, 18));
}

TEST_F(CipherFormsTest, EscAtAnyStepLeavesTheFormWithoutConverting) {
  WriteHost(c / "claro.bin", Pattern(100));
  const struct {
    const char* what;
    char form;
    // The '\r' is code 13, which is what Enter sends.
    std::vector<std::string> typed;  // names end with Enter; single keys as they are
  } cases[] = {
      {"source", '1', {}},
      {"destination", '1', {"claro.bin\r"}},
      {"key", '1', {"claro.bin\r", "salida.bin\r"}},
      {"question", '1', {"claro.bin\r", "salida.bin\r", "k"}},
      {"answer N", '1', {"claro.bin\r", "salida.bin\r", "k", "n"}},
      {"confirmation", '2', {"claro.bin\r", "salida.bin\r", "k"}},
      {"decrypt question", '2', {"claro.bin\r", "salida.bin\r", "k", "s"}},
  };
  for (const auto& k : cases) {
    Reboot();
    WriteHost(c / "claro.bin", Pattern(100));
    user().Key(static_cast<std::uint8_t>(k.form));
    for (const std::string& t : k.typed) user().Keys(t);
    // N leaves the form by itself. An Esc after it would reach the chooser and close that too, and
    // the check below would not find it.
    if (std::string(k.what) != "answer N") user().Key(27);
    RunDry();  // back in the chooser
    EXPECT_EQ(Shown(12, 13, 17), "Elija Su Opcion: ") << k.what;
    EXPECT_FALSE(HostExists(c / "salida.bin")) << k.what;
  }
}

// A function or cursor key gives the key 0, which copies the file; its second code is read
// by the next question and passed over there.
TEST_F(CipherFormsTest, AFunctionKeyIsTheKeyZero) {
  WriteHost(c / "claro.bin", Pattern(200));
  user().Keys("1");
  Type("claro.bin");
  Type("igual.bin");
  user().Extended(kF1).Keys("s");
  LetConvert(200);
  user().Key(27);
  Run();
  EXPECT_EQ(ReadHost(c / "igual.bin"), Pattern(200));
}

TEST_F(CipherFormsTest, AFileNotOpenedStartsTheFormAgainWithEmptyFields) {
  user().Keys("1");
  Type("nada.bin");
  Type("salida.bin");
  // The form takes both names, the key and the S without complaint. That the source is missing
  // comes out only when the conversion tries to open it.
  user().Keys("ks");
  user().Key(13);  // the error box
  RunDry();
  EXPECT_TRUE(ShownHas(10, " Encriptar Archivos "));
  EXPECT_EQ(Shown(25, 12, 45), std::string(45, ' '));
  EXPECT_EQ(ShownCursor(), std::make_pair(25, 12));
  EXPECT_EQ(Shown(11, 14, 17), std::string(17, ' ')) << "the form is drawn afresh";
  // The failed source leaves no empty destination behind.
  EXPECT_FALSE(HostExists(c / "salida.bin"));
}

// Names of the same file: the warning, whatever the spelling, and the source kept.
TEST_F(CipherFormsTest, TheSameFileUnderAnyNameOpensTheWarning) {
  std::filesystem::create_directory(c / "sub");
  const std::string data = Pattern(100);
  WriteHost(c / "datos.bin", data);
  ASSERT_EQ(link((c / "datos.bin").c_str(), (c / "enlace.bin").c_str()), 0);
  ASSERT_EQ(symlink((c / "datos.bin").c_str(), (d / "simbolico.bin").c_str()), 0);
  const struct {
    char form;
    const char* source;
    const char* destination;
    const char* firstLine;
  } cases[] = {
      {'1', "datos.bin", "DATOS.BIN", "ES INVALIDO CODIFICAR SOBRE EL MISMO \"ARCHIVO FUENTE\","},
      {'2', "datos.bin", "DATOS.BIN", "ES INVALIDO DECODIFICAR SOBRE EL MISMO \"ARCHIVO FUENTE\","},
      {'1', "datos.bin", ".\\datos.bin", nullptr},
      {'1', "datos.bin", "C:\\DATOS.BIN", nullptr},
      {'1', "sub\\..\\datos.bin", "datos.bin", nullptr},
      {'1', "enlace.bin", "datos.bin", nullptr},
      {'1', "D:\\simbolico.bin", "C:\\datos.bin", nullptr},
  };
  for (const auto& k : cases) {
    Reboot();
    user().Key(static_cast<std::uint8_t>(k.form));
    Type(k.source);
    Type(k.destination);
    RunDry();
    EXPECT_TRUE(ShownHas(10, " ADVERTENCIA ")) << k.source << " -> " << k.destination;
    if (k.firstLine) {
      // Shown returns 57 columns, more than the message has, so the text is cut to the message's
      // length before comparing.
      EXPECT_EQ(Shown(13, 12, 57).substr(0, std::strlen(k.firstLine)), k.firstLine);
    }
    EXPECT_EQ(Shown(13, 13, 48), "USE UN NOMBRE DISTINTO PARA EL \"ARCHIVO SALIDA\".");
    EXPECT_TRUE(ShownHas(17, "[A] = ARCHIVO FUENTE; [B] = ARCHIVO DESTINO; [C] = AMBOS."));
    EXPECT_EQ(ReadHost(c / "datos.bin"), data);
  }
  // All seven cases raise the warning, yet the count is 3, so it covers only the last one: each
  // Reboot starts it afresh.
  EXPECT_EQ(backend->Bells(), 3) << "the alarm, three times, though sound is off";
}

TEST_F(CipherFormsTest, TheWarningsAnswersAskAgainForTheNamesChosen) {
  WriteHost(c / "datos.bin", Pattern(50));
  WriteHost(c / "otro.bin", Pattern(60));
  // A: only the source is asked again, and compared with the kept destination.
  user().Keys("1");
  Type("datos.bin");
  Type("DATOS.BIN");
  user().Keys("a");
  RunDry();
  // The cursor waits in the empty source field, while the destination keeps its text in row 14.
  EXPECT_EQ(ShownCursor(), std::make_pair(25, 12));
  EXPECT_EQ(Shown(28, 14, 9), "DATOS.BIN");
  Reboot();
  user().Keys("1");
  Type("datos.bin");
  Type("DATOS.BIN");
  user().Keys("a");
  // Only one name is typed after A. That the cursor then stands at the key shows the kept
  // destination was used without being asked for again.
  Type("otro.bin");  // the source now differs: on to the key
  RunDry();
  EXPECT_EQ(ShownCursor(), std::make_pair(44, 16));
  EXPECT_EQ(Shown(25, 12, 8), "otro.bin");

  // B: only the destination; C: both.
  for (const char answer : {'b', 'c'}) {
    Reboot();
    user().Keys("1");
    Type("datos.bin");
    Type("DATOS.BIN");
    user().Key(static_cast<std::uint8_t>(answer));
    RunDry();
    // B goes straight to the destination field at column 28. C starts again from the source at 25,
    // since both names are wanted.
    EXPECT_EQ(ShownCursor(), answer == 'b' ? std::make_pair(28, 14) : std::make_pair(25, 12));
  }

  // Esc leaves the form.
  Reboot();
  user().Keys("1");
  Type("datos.bin");
  Type("datos.bin");
  user().Key(27);
  RunDry();
  EXPECT_EQ(Shown(12, 13, 17), "Elija Su Opcion: ");
  EXPECT_EQ(ReadHost(c / "datos.bin"), Pattern(50));
}

}  // namespace
}  // namespace tarmelon
