/*
 * Looks a name up on disk and then either displays its attribute bits in a window or overwrites
 * them. Both operations start with FindEntry, so a missing file is reported before any window
 * opens or any attribute changes. Errors go to the user through ReportError here, and the caller
 * learns of them only through a 0/1 byte.
 */
#include "AttributeOperations.h"

#include <string>

#include "ChoiceInput.h"
#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "Machine.h"
#include "MousePointer.h"
#include "Screen.h"
#include "Windows.h"
#include "dos/DosErrors.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

constexpr int kVolumeLabelCode = 505;

// The first entry, or the code to show (no match at all is "file not found").
int FindEntry(std::string_view name, dos::FoundEntry& entry) {
  dos::FindState state;
  const int code = Dos().FindFirst(name, dos::kEveryEntry, state, entry);
  // A search that ends at once reports "no more files", which would puzzle the user, so it is
  // turned into "file not found"; 0 still means that `entry` is filled.
  return code == dos::kNoMoreFiles ? dos::kFileNotFound : code;
}

struct AttributeLine {
  int row;
  std::string_view label;
  std::uint8_t bit;
  std::string_view set, clear;
};

constexpr AttributeLine kShownLines[] = {
    {9, " SOLO LECTURA:                 ", dos::kReadOnly, "= +R    ", "= -R    "},
    {10, " OCULTO:                       ", dos::kHidden, "= +H    ", "= -H    "},
    {11, " ARCHIVO DEL SISTEMA:          ", dos::kSystem, "= +S    ", "= -S    "},
    {12, " ETIQUETA DE VOLUMEN:          ", dos::kVolumeLabel, "= VERDADERO ", "= FALSO "},
    {13, " SUBDIRECTORIO:                ", dos::kDirectory, "= VERDADERO ", "= FALSO "},
};

enum class Mark { Enter, Close };

// Polls mouse and keyboard in turn, so whichever acts first ends the wait. The click ranges are
// the cells of the marks ShowFileAttributes draws: "<ENTER>" has 7 characters from column 32,
// hence 32 to 38 on row 16. Moving a mark means changing its range here.
Mark WaitForEnterOrClose() {
  MouseReset();
  Mark mark = Mark::Enter;
  for (;;) {
    MouseShow();
    const Pointer p = ReadPointer();
    const int key = WaitingKey();
    if (key == 13 || p.ClickedOn(32, 38, 16)) break;
    if (key == kEsc || p.ClickedOn(74, 76, 4)) {
      mark = Mark::Close;
      break;
    }
  }
  MouseHide();
  return mark;
}

}  // namespace

void WriteTypedName(std::string_view name) {
  std::string line(1, ' ');
  line += name;
  line += ' ';
  WriteAt(7, 6, 0, 7, line);
}

void ShowFileAttributes(std::string_view name, std::uint8_t& shown) {
  HideCursor();
  shown = 1;
  dos::FoundEntry entry;
  // The lookup comes before the snapshot, so the error path has no window to undo.
  if (const int code = FindEntry(name, entry)) {
    ReportError(code);
    shown = 0;
    return;
  }
  ScreenSnapshot snapshot;
  SaveScreen(snapshot);
  DrawWindow(4, 4, 78, 18, 0, 7, true, 0, ' ', 2, " Archivo Encontrado ");
  WriteAt(74, 4, 0, 2, "[X]");
  WriteTypedName(name);
  WriteAt(7, 7, 0, 7, " TIENE ESTOS ATRIBUTOS: ");
  for (const AttributeLine& line : kShownLines) {
    const std::string_view value = (entry.attributes & line.bit) ? line.set : line.clear;
    WriteAt(7, line.row, 0, 7, std::string(line.label) + std::string(value));
  }
  WriteAt(25, 16, 0, 7, "PULSE ");
  WriteAt(32, 16, 15, 1, "<ENTER>");
  WriteAt(40, 16, 0, 7, " PARA  CONTINUAR");
  // Both ways out close the window alike; the result only picks which mark is shown as pressed
  // during the pause.
  if (WaitForEnterOrClose() == Mark::Enter) {
    WriteAt(32, 16, 15, 0, "<ENTER>");
  } else {
    WriteAt(74, 4, 15, 0, "[X]");
  }
  Pause(250);
  RestoreScreen(snapshot);
}

void ApplyFileAttributes(std::string_view name, bool readOnly, bool hidden, bool system,
                         bool archive, std::uint8_t& failed) {
  failed = 0;
  dos::FoundEntry entry;
  if (const int code = FindEntry(name, entry)) {
    ReportError(code);
    failed = 1;
    return;
  }
  // The search takes in every kind of entry, so a volume label can match the name; it is turned
  // away before SetAttributes is reached.
  if (entry.attributes & dos::kVolumeLabel) {
    HideCursor();
    ScreenSnapshot snapshot;
    SaveScreen(snapshot);
    TheMachine().crt.Window(1, 1, 80, 25);
    ReportError(kVolumeLabelCode);
    RestoreScreen(snapshot);
    failed = 1;
    return;
  }
  // The value is built from the four flags alone, and the bits just found are not merged in:
  // read-only and archive asked for gives kReadOnly | kArchive, which clears hidden and system.
  const auto bits =
      static_cast<std::uint8_t>((readOnly ? dos::kReadOnly : 0) | (hidden ? dos::kHidden : 0) |
                                (system ? dos::kSystem : 0) | (archive ? dos::kArchive : 0));
  // A change the filesystem cannot keep (no extended attributes there) fails with its code.
  if (const int code = Dos().SetAttributes(name, bits)) {
    HideCursor();
    ReportError(code);
    failed = 1;
  }
}

}  // namespace tarmelon
