/*
 * Collects two file names and a key character, asks for confirmation and starts the conversion.
 * RunForm drives both directions with the same steps, and a FormTexts table supplies the wording
 * and positions that differ. AskNames, AskKey and Proceed each write their answers into the shared
 * CipherContext and return false to leave the form. The engine's `continueFlag` then decides
 * whether the form is run again.
 */
#include "CipherForms.h"

#include <string>

#include "CharKeyCipher.h"
#include "ChoiceInput.h"
#include "LineInput.h"
#include "Machine.h"
#include "SameFile.h"
#include "Screen.h"
#include "StatusPanel.h"
#include "Windows.h"

namespace tarmelon {
namespace {

// The decrypt wording is longer, so the columns and right edges change along with the texts; a new
// text needs its columns worked out again.
struct FormTexts {
  CipherDirection direction;
  int windowRight;
  std::string_view title;
  int warningRight;
  int warningEscColumn;
  std::string_view warningFirstLine;
  int whichFileColumn;
  int pressColumn;
  int warningCursorColumn;
  std::string_view question;
  int answerColumn;
};

constexpr FormTexts kEncryptForm{
    CipherDirection::Encrypt,
    71,
    " Encriptar Archivos ",
    70,
    12,
    "ES INVALIDO CODIFICAR SOBRE EL MISMO \"ARCHIVO FUENTE\",",
    25,
    22,
    56,
    "PROCEDEMOS LA CODIFICACION? [S/N]... ",
    47,
};
constexpr FormTexts kDecryptForm{
    CipherDirection::Decrypt,
    73,
    " Desencriptar Archivos ",
    71,
    13,
    "ES INVALIDO DECODIFICAR SOBRE EL MISMO \"ARCHIVO FUENTE\",",
    24,
    23,
    57,
    "PROCEDEMOS LA DECODIFICACION? [S/N]... ",
    49,
};

// The module's colours with a bright foreground.
ColourPair WarningColours() {
  ColourPair c = ModuleColours(MonoScreen());
  c.foreground |= 8;
  return c;
}

void DrawForm(const FormTexts& t) {
  DrawWindow(9, 10, t.windowRight, 21, 0, 7, true, 0, ' ', 2, t.title);
  WriteAt(11, 20, 0, 7, "Directorio Actual: ");
  WriteAt(31, 20, 14, 1, ShortCurrentDir());
  WriteAt(12, 21, 0, 7, "[Esc]");
  WriteAt(11, 12, 0, 7, "ARCH. FUENTE: ");
}

// The same text in any case, or another name of the same file: converting would empty the
// source before reading it.
bool SameTarget(const CipherContext& c) {
  return NamesSameFile(c.sourceName, c.destinationName);
}

// 'A', 'B', 'C' or Esc: which name the user corrects.
char SameFileWarning(const FormTexts& t) {
  const ColourPair c = WarningColours();
  const auto line = [&](int column, int row, std::string_view text) {
    WriteAt(column, row, c.foreground, c.background, text);
  };
  HideCursor();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(10, 10, t.warningRight, 21, c.foreground, c.background, true, 0, ' ', 2,
             " ADVERTENCIA ");
  line(t.warningEscColumn, 21, "[Esc]");
  line(13, 12, t.warningFirstLine);
  line(13, 13, "USE UN NOMBRE DISTINTO PARA EL \"ARCHIVO SALIDA\".");
  line(t.whichFileColumn, 15, "CUAL \"ARCHIVO\" DESEA CORREGIR?");
  line(12, 17, "[A] = ARCHIVO FUENTE; [B] = ARCHIVO DESTINO; [C] = AMBOS.");
  line(t.pressColumn, 20, "OPRIMA SU OPCION PARA CONTINUAR...");
  Siren(3);
  SmallCursorAt(t.warningCursorColumn, 20);
  // Esc comes back as itself, and AskNames takes it as leaving the form through its default case.
  const char answer = ReadAnswer("ABC");
  HideCursor();
  RestoreScreen(snapshot);
  return answer;
}

// 'S', 'N' or Esc: whether the candidate is the right key.
char ConfirmKey(std::uint8_t candidate) {
  const ColourPair c = WarningColours();
  const auto line = [&](int column, int row, std::string_view text) {
    WriteAt(column, row, c.foreground, c.background, text);
  };
  HideCursor();
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(10, 10, 70, 18, c.foreground, c.background, true, 0, ' ', 2, " ADVERTENCIA ");
  std::string first = "SI NO ES LA \"CLAVE CORRECTA\"    ";
  first += static_cast<char>(26);  // an arrow
  first += "  [ ";
  first += static_cast<char>(candidate);
  first += " ]";
  line(26, 12, first);
  line(23, 13, "LA DECODIFICACION SERA INCORRECTA.");
  line(12, 16, "ESTA USTED SEGURO QUE ES LA \"CLAVE CORRECTA\"?  [S/N]...");
  line(11, 17, "[Esc] = Abortar.");
  SmallCursorAt(67, 16);
  const char answer = ReadAnswer("SN");
  RestoreScreen(snapshot);
  return answer;
}

// Both names, asked again after the warning as the user chose; false when the form is left.
bool AskNames(CipherContext& c, const FormTexts& t) {
  bool askSource = true;
  bool askDestination = true;
  for (;;) {
    if (askSource && !AskTyped(25, 12, 45, c.sourceName, c.accepted)) return false;
    if (askDestination) {
      WriteAt(11, 14, 0, 7, "ARCH. DE SALIDA: ");
      if (!AskTyped(28, 14, 42, c.destinationName, c.accepted)) return false;
    }
    // The pair is compared again after each correction, so the loop ends only with names of two
    // different files or with the form left.
    if (!SameTarget(c)) return true;
    // Each case sets both flags, since they still hold the previous choice: after B, only the
    // destination is asked and the source name stays as typed.
    switch (SameFileWarning(t)) {
      case 'A':
        askSource = true;
        askDestination = false;
        break;
      case 'B':
        askSource = false;
        askDestination = true;
        break;
      case 'C':
        askSource = askDestination = true;
        break;
      default:
        return false;
    }
  }
}

// One key, upper-cased; a function or cursor key gives 0, and its second code is left for
// the next question. False when the form is left.
bool AskKey(CipherContext& c, const FormTexts& t) {
  Keyboard& keyboard = TheMachine().keyboard;
  WriteAt(11, 16, 0, 7, "INTRODUCE UN CARACTER COMO CLAVE: ");
  for (;;) {
    WriteAt(44, 16, 14, 1, "    ");
    SmallCursorAt(44, 16);
    // Upper-casing makes "a" and "A" the same key, 65, so the user need not remember the case when
    // decrypting.
    c.answer = static_cast<std::uint8_t>(UpCase(static_cast<char>(keyboard.ReadKey())));
    if (c.answer == kEsc) return false;
    // Enter cannot be a key; the field is cleared and read again.
    if (c.answer == 13) continue;
    const char candidate = static_cast<char>(c.answer);
    if (t.direction == CipherDirection::Encrypt) {
      // Encrypting takes the key at once, while decrypting stores it only after ConfirmKey returns
      // S, so a rejected character never reaches `key`.
      c.key = c.answer;
      WriteAt(44, 16, 14, 1, {&candidate, 1});
      return true;
    }
    const char confirmed = ConfirmKey(c.answer);
    if (confirmed == kEsc) return false;
    if (confirmed == 'S') {
      c.key = c.answer;
      WriteAt(45, 16, 14, 1, std::string{candidate, ' '});
      return true;
    }
  }
}

// The last question; true to go ahead.
bool Proceed(CipherContext& c, const FormTexts& t) {
  WriteAt(11, 18, 0, 7, t.question);
  WriteAt(t.answerColumn, 18, 14, 1, "    ");
  SmallCursorAt(t.answerColumn, 18);
  const char answer = ReadAnswer("SN");
  c.answer = static_cast<std::uint8_t>(answer);
  // The question ends in a blank that the field covers: for encrypting, the field starts at 47 and
  // the letter goes at 48, the cell after the 37-character text from column 11.
  WriteAt(t.answerColumn + 1, 18, 15, 1, {&answer, 1});
  return answer == 'S';
}

void RunForm(CipherContext& c, const FormTexts& t) {
  do {
    DrawForm(t);
    // The order matters: each step runs only if the one before succeeded, so the engine gets two
    // checked names and a key from this pass.
    if (!AskNames(c, t) || !AskKey(c, t) || !Proceed(c, t)) return;
    // A refusal to start sets `continueFlag` to 0 and brings the form back; a finished conversion,
    // or one stopped with Esc, leaves it at 1 and ends the form.
    RunCharKeyCipher(c, t.direction, c.sourceName, c.destinationName, c.key);
  } while (c.continueFlag == 0);
}

}  // namespace

void RunEncryptForm(CipherContext& context) {
  RunForm(context, kEncryptForm);
}

void RunDecryptForm(CipherContext& context) {
  RunForm(context, kDecryptForm);
}

}  // namespace tarmelon
