#include "StatusPanel.h"

#include "DriveCheckDialog.h"
#include "FileServices.h"
#include "Machine.h"
#include "PanelFormats.h"
#include "Screen.h"

namespace tarmelon {
namespace {

constexpr int kValueColumn = 32;
// The directory and its ">" end at the right frame (column 71).
constexpr int kDirCells = 71 - kValueColumn;

void WriteValue(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  TheMachine().crt.Write(text);
}

void WriteDirectory(PanelVariant variant, std::string& dirText) {
  // The blanks cover the whole row inside the frame, so no longer earlier path is left
  // behind a shorter one.
  WriteValue(kValueColumn, 12, std::string(kDirCells, ' '));
  std::string dir;
  Dos().GetDir(0, dir);
  dirText = dir.substr(0, variant.dirLimit);
  WriteValue(kValueColumn, 12, dirText.substr(0, kDirCells - 1) + ">");
}

void WriteClock() {
  WriteValue(52, 18, PanelTime(Dos().GetTime()));
  WriteValue(52, 19, PanelDate(Dos().GetDate()));
}

void WriteSpaceAndMemory(std::int64_t capacity) {
  const std::int64_t free = Dos().DiskFree(0);
  WriteValue(kValueColumn, 17, PanelNumber(capacity - free));
  WriteValue(kValueColumn, 18, PanelNumber(free));
  WriteValue(60, 15, PanelNumber(TheMachine().heap.Free()));
  WriteValue(60, 16, PanelNumber(kStackSegmentShown));
}

// Steps up to the capacity; returns it.
std::int64_t WriteFirstValues(PanelVariant variant, std::string& dirText) {
  SetTextColours(14, 1);
  WriteDirectory(variant, dirText);
  WriteClock();
  const std::int64_t capacity = Dos().DiskSize(0);
  WriteValue(kValueColumn, 16, PanelNumber(capacity));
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
    if (!label.text.empty()) WriteValue(label.column, label.row, label.text);
  }
}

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

void RefreshStatusValues(PanelVariant variant, std::string& dirText, std::uint8_t& driveValid) {
  const std::int64_t capacity = WriteFirstValues(variant, dirText);
  driveValid = capacity != -1 ? 1 : 0;
  WriteSpaceAndMemory(capacity);
}

}  // namespace tarmelon
