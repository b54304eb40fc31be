/*
 * Runs two keyboard dialogs that ask for a file name and then either display that file's
 * attributes or replace them. Both draw a fresh frame, take the name into the shared
 * AttributeContext and hand the work to ShowFileAttributes or ApplyFileAttributes, whose 0/1
 * result byte decides what is asked next. Setting goes through ChooseAttributes first, which fills
 * the four want flags that ApplyFileAttributes and ShowResults then read. Boxes opened over the
 * frame save the screen beneath and put it back before returning.
 */
#include "AttributeForms.h"

#include <string>

#include "AttributeOperations.h"
#include "ChoiceInput.h"
#include "LineInput.h"
#include "Machine.h"
#include "Screen.h"
#include "StatusPanel.h"
#include "Windows.h"

namespace tarmelon {
namespace {

void EscHint() {
  Crt& crt = TheMachine().crt;
  MoveCursor(3, 24);
  NormalText();
  BrightText();
  crt.Write("[Esc]");
  NormalText();
  crt.Write(" Salir.");
}

void DrawFrame(std::string_view title) {
  NormalText();
  ClearScreen();
  DrawWindow(2, 2, 79, 23, 15, 0, true, 0, ' ', 2, " NAVRO - QLV - VUQ ");
  LabelBox(25, 6, 15, 0, title, true);
  WriteAt(3, 22, 0, 7, " Directorio Actual:   ");
  WriteAt(24, 22, 0, 7, ShortCurrentDir());
  LabelBox(5, 14, 0, 7,
           " INTRODUCE NOMBRE DEL ARCHIVO:                                         ", true);
  EscHint();
}

// Column 35 is the first cell after the caption " INTRODUCE NOMBRE DEL ARCHIVO:", 30 characters
// from column 5 in DrawFrame; changing that caption means moving this field.
bool AskName(AttributeContext& c) {
  return AskTyped(35, 14, 40, c.fileName);
}

// True to try another name.
bool AskRepeat(AttributeContext& c, int cursorColumn) {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  LabelBox(9, 17, 15, 1, " DESEA REPETIR LA OPERACION? [S/N]...   ", false);
  EscHint();
  SmallCursorAt(cursorColumn, 17);
  // Esc is stored in `answer` as it is and counts as a no, so callers see one false for both N and
  // Esc.
  c.answer = static_cast<std::uint8_t>(ReadAnswer("SN"));
  RestoreScreen(snapshot);
  return c.answer == 'S';
}

// `echoColumn` is the cell just after the text, which starts at column 5: the read-only text has
// 40 characters, so its answer goes at 5 + 40 = 45. `field` points at the flag that takes the
// answer, which lets one loop serve all the rows.
struct Question {
  int row;
  std::string_view text;
  int echoColumn;
  bool AttributeContext::*field;
};

constexpr Question kQuestions[] = {
    {8, " PONERLO A SOLO LECTURA (+-R) ? [S/N]...", 45, &AttributeContext::wantReadOnly},
    {9, " PONERLO A OCULTO (+-H) ? [S/N]...", 39, &AttributeContext::wantHidden},
    {10, " PONERLO A ARCHIVO DEL SISTEMA (+-S) ? [S/N]...", 52, &AttributeContext::wantSystem},
    {11, " PONERLO A ARCHIVO? (+-A) [S/N]...", 39, &AttributeContext::wantArchive},
};

// The four questions and the confirmation; false (nothing changed) after Esc.
bool ChooseAttributes(AttributeContext& c) {
  HideCursor();
  // Two snapshots nest here: `window` brings back the name form on leaving, `box` the questions
  // under the confirmation.
  ScreenSnapshot window;
  SaveScreen(window);
  DrawWindow(4, 6, 78, 18, 0, 7, true, 0, ' ', 2, " ELIJA ATRIBUTOS ");
  WriteAt(6, 18, 0, 7, "[Esc]");
  for (;;) {
    // Answers from a pass refused with N are blanked before asking again. The rows must match
    // kQuestions, and the longest text with its two-cell echo takes 49 of the 51 cells.
    for (int row = 8; row <= 11; ++row) WriteAt(5, row, 0, 7, std::string(51, ' '));
    for (const Question& q : kQuestions) {
      WriteAt(5, q.row, 0, 7, q.text);
      SmallCursorAt(q.echoColumn, q.row);
      const char answer = ReadAnswer("SN");
      c.answer = static_cast<std::uint8_t>(answer);
      // Flags answered before Esc keep their new values in the context, but nothing is applied,
      // and a later pass asks all four again before they are used.
      if (answer == kEsc) {
        HideCursor();
        RestoreScreen(window);
        return false;
      }
      WriteAt(q.echoColumn, q.row, 0, 7, std::string{answer, ' '});
      c.*q.field = answer == 'S';
    }
    HideCursor();
    ScreenSnapshot box;
    SaveScreen(box);
    LabelBox(8, 15, 15, 1, " ESTA USTED COMPLETAMENTE SEGURO? [S/N]...   ", false);
    SmallCursorAt(50, 15);
    const char sure = ReadAnswer("SN");
    c.answer = static_cast<std::uint8_t>(sure);
    RestoreScreen(box);
    // N goes back to the first question; S and Esc both leave the window, and only S returns true.
    if (sure == 'N') continue;
    RestoreScreen(window);
    return sure == 'S';
  }
}

struct ResultLine {
  int row;
  std::string_view label;
  bool AttributeContext::*field;
  std::string_view set, clear;
};

constexpr ResultLine kResults[] = {
    {10, " SOLO LECTURA:                       ", &AttributeContext::wantReadOnly, "= +R ",
     "= -R "},
    {11, " OCULTO:                             ", &AttributeContext::wantHidden, "= +H ", "= -H "},
    {12, " ARCHIVO DEL SISTEMA:                ", &AttributeContext::wantSystem, "= +S ", "= -S "},
    {13, " ARCHIVO:                            ", &AttributeContext::wantArchive, "= +A ", "= -A "},
};

// What was set, as it was asked for (the file is not read again); true to set another.
bool ShowResults(AttributeContext& c) {
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(4, 4, 78, 20, 0, 7, true, 0, ' ', 2, " Resultados ");
  WriteAt(6, 20, 0, 7, "[Esc]");
  WriteTypedName(c.fileName);
  WriteAt(7, 7, 0, 7, " HA QUEDADO CON ESTOS ATRIBUTOS: ");
  for (const ResultLine& line : kResults) {
    WriteAt(7, line.row, 0, 7,
            std::string(line.label) + std::string(c.*line.field ? line.set : line.clear));
  }
  const bool again = AskRepeat(c, 47);
  RestoreScreen(snapshot);
  return again;
}

}  // namespace

void ShowAttributesForm(AttributeContext& context) {
  do {
    DrawFrame(" SABER ATRIBUTOS DE ARCHIVOS. ");
    if (!AskName(context)) return;
    ShowFileAttributes(context.fileName, context.shown);
    // An error leaves `shown` at 0, and only then is the repeat question asked; a yes redraws the
    // whole frame.
    if (context.shown == 1) return;
  } while (AskRepeat(context, 46));
}

void SetAttributesForm(AttributeContext& context) {
  for (;;) {
    DrawFrame(" FIJAR ATRIBUTOS DE ARCHIVOS. ");
    // Giving up the attribute window returns to the name prompt over the same frame; giving up the
    // name leaves the form with nothing set in this pass.
    do {
      if (!AskName(context)) return;
    } while (!ChooseAttributes(context));
    std::uint8_t failed = 0;
    ApplyFileAttributes(context.fileName, context.wantReadOnly, context.wantHidden,
                        context.wantSystem, context.wantArchive, failed);
    // Both outcomes end in the repeat question: at once after a failure, whose error box has
    // already been shown, or over the results after a success.
    if (!(failed ? AskRepeat(context, 46) : ShowResults(context))) return;
  }
}

}  // namespace tarmelon
