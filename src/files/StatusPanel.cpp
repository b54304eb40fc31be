/*
 * Writes the labels and values of the status block and decides what a dialog does when its drive
 * is lost. WriteFirstValues goes as far as the capacity, where -1 means that the drive does not
 * answer; WriteSpaceAndMemory adds the rest from that capacity. RefreshStatusPanel opens the drive
 * check between the two, and SettleStatusPanel repeats it until the panel is complete or the
 * dialog must close. The values are written in the text colours set beforehand, so that setting
 * has to come first.
 */
#include "StatusPanel.h"

#include <algorithm>

#include "DriveCheckDialog.h"
#include "FileServices.h"
#include "Machine.h"
#include "PanelFormats.h"
#include "Screen.h"

namespace tarmelon {
namespace {

constexpr int kValueColumn = 32;
// The directory and its ">" end at the right frame (column 71).
constexpr std::size_t kDirCells = 71 - kValueColumn;

// Trailing blanks go back to the window's colours: they only cover what a longer earlier
// value left there.
void WriteCovering(int column, int row, std::string_view padded) {
  // For an all-blank text npos + 1 wraps to 0, so the whole text counts as trailing blanks.
  // "9:05.07 " gives 7, and one blank goes to the eighth cell.
  const std::size_t end = padded.find_last_not_of(' ') + 1;
  WriteInTextColours(column, row, padded.substr(0, end));
  if (end < padded.size()) WriteAt(column + static_cast<int>(end), row, 0, 7, padded.substr(end));
}

void WriteDirectory(PanelVariant variant, std::string& dirText) {
  WriteInTextColours(kValueColumn, 12,
                     std::string(static_cast<std::size_t>(variant.blankWidth), ' '));
  std::string dir;
  Dos().GetDir(0, dir);
  dirText = dir.substr(0, variant.dirLimit);
  // At most 38 characters and the ">" fit the 39 cells. `dirText` may keep more than is shown.
  const std::string shown = dirText.substr(0, kDirCells - 1) + ">";
  WriteInTextColours(kValueColumn, 12, shown);
  // The rest of the row up to the frame is cleared too, so that no part of a longer earlier
  // path stays behind a shorter one.
  const std::size_t covered = std::max(shown.size(), static_cast<std::size_t>(variant.blankWidth));
  // With 33 blanks under a short path, 6 more cells from column 65 are cleared; a text that fills
  // all 39 cells needs none.
  if (covered < kDirCells) {
    WriteAt(kValueColumn + static_cast<int>(covered), 12, 0, 7,
            std::string(kDirCells - covered, ' '));
  }
}

void WriteClock() {
  WriteCovering(52, 18, PanelTime(Dos().GetTime()));
  WriteCovering(52, 19, PanelDate(Dos().GetDate()));
}

// Relies on the text colours set by WriteFirstValues. Used space is not asked for but derived as
// capacity less free space.
void WriteSpaceAndMemory(std::int64_t capacity) {
  const std::int64_t free = Dos().DiskFree(0);
  WriteInTextColours(kValueColumn, 17, PanelNumber(capacity - free));
  WriteInTextColours(kValueColumn, 18, PanelNumber(free));
  WriteInTextColours(60, 15, PanelNumber(TheMachine().heap.Free()));
  WriteInTextColours(60, 16, PanelNumber(kStackSegmentShown));
}

// Steps up to the capacity; returns it.
std::int64_t WriteFirstValues(PanelVariant variant, std::string& dirText) {
  SetTextColours(14, 1);
  WriteDirectory(variant, dirText);
  WriteClock();
  const std::int64_t capacity = Dos().DiskSize(0);
  WriteInTextColours(kValueColumn, 16, PanelNumber(capacity));
  return capacity;
}

}  // namespace

void DrawStatusLabels(std::string_view firstLabel, std::string_view secondLabel) {
  SetTextColours(0, 7);
  const struct {
    int column, row;
    std::string_view text;
  } labels[] = {
      {12, 12, "Directorio Actual: "},
      {12, 13, firstLabel},
      {12, 14, secondLabel},
      {12, 16, "Cap. del Disco: "},
      {12, 17, "Espacio Ocupado:"},
      {12, 18, "Espacio Libre: "},
      {44, 15, "Mem. Disp.:"},
      {44, 16, "Segm. de Pila:"},
      {44, 18, "Hora:"},
      {44, 19, "Fecha:"},
  };
  for (const auto& label : labels) {
    // An empty label, such as the default second one, leaves its row untouched.
    if (!label.text.empty()) WriteInTextColours(label.column, label.row, label.text);
  }
}

// Changes `driveValid` only through the drive check; when the drive answers, it keeps the value
// the caller gave.
PanelOutcome RefreshStatusPanel(PanelVariant variant, std::string& dirText,
                                std::uint8_t& driveValid) {
  const std::int64_t capacity = WriteFirstValues(variant, dirText);
  if (capacity == -1) {
    DriveCheckDialog(driveValid);
    return driveValid == 1 ? PanelOutcome::Restart : PanelOutcome::Close;
  }
  WriteSpaceAndMemory(capacity);
  return PanelOutcome::Done;
}

bool SettleStatusPanel(PanelVariant variant, std::string& dirText, std::uint8_t& driveValid,
                       const std::function<void()>& draw) {
  for (;;) {
    if (draw) draw();
    switch (RefreshStatusPanel(variant, dirText, driveValid)) {
      case PanelOutcome::Done:
        return true;
      case PanelOutcome::Restart:
        // Goes on with the outer loop, so the window is drawn again before the values.
        continue;
      case PanelOutcome::Close:
        return false;
    }
  }
}

// Does not open the drive check on -1, as that would start the dialog again from within itself.
void RefreshStatusValues(PanelVariant variant, std::string& dirText, std::uint8_t& driveValid) {
  const std::int64_t capacity = WriteFirstValues(variant, dirText);
  driveValid = capacity != -1 ? 1 : 0;
  WriteSpaceAndMemory(capacity);
}

std::string ShortCurrentDir() {
  std::string dir;
  Dos().GetDir(0, dir);
  return dir.substr(0, 33) + ">";
}

}  // namespace tarmelon
