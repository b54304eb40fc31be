// Saving the table to a text file and loading it back, through the DOS file services.
#include <string>
#include <vector>

#include "DataArea.h"
#include "DataFile.h"
#include "Entries.h"
#include "Host.h"
#include "Table.h"

namespace tarmelon::statistics {
namespace {

constexpr Colours kDialog{0, 7};
constexpr int kNameColumn = 33, kNameRow = 13, kNameWidth = 36;
constexpr std::uint8_t kDirectoryAttribute = 0x10;

// The window of the file dialogs, with its name field.
void DrawDialog(std::string_view title) {
  Window(10, 10, 71, 21, kDialog, title);
  Write(12, 13, kDialog, "Nombre del archivo: ");
  Write(12, 21, kDialog, "[Esc]");
}

// Both rows are blanked over 58 columns, 12 to 69, and the texts cut to the same width, so a long
// file name cannot run over the window's frame at column 71.
void Status(std::string_view first, std::string_view second = {}) {
  Blank(12, 16, 58, kDialog);
  Blank(12, 17, 58, kDialog);
  Write(12, 16, kDialog, first.substr(0, 58));
  Write(12, 17, kDialog, second.substr(0, 58));
}

std::string Count(std::size_t values) {
  return std::to_string(values) + (values == 1 ? " valor" : " valores");
}

// A name typed in the field; empty after Esc. An empty field is asked again.
std::string AskName() {
  for (;;) {
    // Nothing means Esc, while an empty string means Enter on an empty field; the two must stay
    // apart because callers take an empty name as the end of the dialog.
    const std::optional<std::string> name = EditField(kNameColumn, kNameRow, kNameWidth, {});
    if (!name) return {};
    if (!name->empty()) return *name;
  }
}

// Runs a DOS call until it succeeds or the user gives up; true on success.
template <class Call>
bool WithRetry(Call call) {
  for (;;) {
    const int code = call();
    if (code == 0) return true;
    if (!ReportAndAskRetry(code)) return false;
  }
}

bool WriteAll(int handle, const std::string& text) {
  // Kept outside the call so that a retry goes on where the last attempt stopped: if 600 of 1000
  // bytes were written before the error, the next call sends the 400 from offset 600.
  std::size_t at = 0;
  return WithRetry([&] {
    std::size_t done = 0;
    const int code = Kit().fileWrite(handle, text.data() + at, text.size() - at, &done);
    at += done;
    return code;
  });
}

bool Save(const std::string& name, const std::vector<double>& values) {
  std::uint8_t attributes = 0;
  // A zero code means the name exists, and then the user must agree before it is replaced. A
  // directory is not asked about; it goes straight on to the create call.
  if (Kit().fileAttributes(name.data(), name.size(), &attributes) == 0 &&
      (attributes & kDirectoryAttribute) == 0 && !AskYesNo("¿Reemplazar El Archivo? "_cp)) {
    return false;
  }
  int handle = -1;
  if (!WithRetry([&] { return Kit().fileCreate(name.data(), name.size(), &handle); })) {
    return false;
  }
  const bool written = WriteAll(handle, FormatDataFile(values));
  // Closed even when the writing was given up, so that the handle is not left open; success needs
  // both steps.
  const bool closed = WithRetry([&] { return Kit().fileClose(handle); });
  if (!written || !closed) Status("El archivo quedó incompleto."_cp);
  return written && closed;
}

// The file's values, or none after a failure (reported) or a refusal.
std::optional<std::vector<double>> Load(const std::string& name) {
  int handle = -1;
  if (!WithRetry([&] { return Kit().fileOpen(name.data(), name.size(), 0, &handle); })) {
    return std::nullopt;
  }
  DataFileReader reader(kTableCapacity);
  char block[4096];
  bool read = true;
  // Ends when the reader needs no more, when the user gives up on an error, or when a read brings
  // no bytes, which is the end of the file.
  while (read && !reader.Done()) {
    std::size_t done = 0;
    read = WithRetry([&] { return Kit().fileRead(handle, block, sizeof block, &done); });
    if (done == 0) break;
    reader.Feed({block, done});
  }
  // The answer is ignored: the bytes are already in memory, so a failed close takes nothing from
  // the values.
  WithRetry([&] { return Kit().fileClose(handle); });
  // A partly read file yields no values at all, even if what arrived was well formed.
  if (!read) return std::nullopt;
  const DataFileResult result = reader.Finish();
  const std::string_view kept = "La Tabla Se Conserva Como Estaba."_cp;
  switch (result.error) {
    case DataFileError::kNone:
      return result.values;
    case DataFileError::kBadValue:
      // The offending text is shown between the code page 437 guillemets, 0xAE and 0xAF.
      Message(Join({"Valor No Válido En La Línea "_cp, std::to_string(result.line)}),
              {Join({"\xAE", result.text, "\xAF"}), kept});
      break;
    // These texts spell out the capacity, 200, and the first value beyond it, 201; they do not
    // follow kTableCapacity if it changes.
    case DataFileError::kTooManyValues:
      Message(
          "El Archivo Tiene Más De 200 Valores"_cp,
          {Join({"El Valor 201 Está En La Línea "_cp, std::to_string(result.line), "."}), kept});
      break;
    case DataFileError::kNoValues:
      Message("El Archivo No Contiene Valores", {kept});
      break;
  }
  return std::nullopt;
}

}  // namespace

void SaveData(StatisticsArea* data, std::int32_t) {
  // Must come before TableValues, which takes no area of its own.
  UseArea(data);
  const std::vector<double> values = TableValues();
  if (values.empty()) {
    Message("La Tabla Está Vacía"_cp, {"No Hay Datos Que Salvar."});
    return;
  }
  const SavedScreen saved;
  DrawDialog(" Salvar Datos En Archivo ");
  Status(Join({"Valores en la tabla: ", std::to_string(values.size())}));
  // The dialog stays open after a save or a failure, so the same values can go to several files;
  // Esc ends it.
  for (std::string name = AskName(); !name.empty(); name = AskName()) {
    if (Save(name, values)) Status(Join({"Salvados ", Count(values.size()), " en:"}), name);
  }
}

void LoadData() {
  const SavedScreen saved;
  DrawDialog(" Cargar Datos De Un Archivo ");
  Status(Join({"Valores en la tabla: ", std::to_string(TableValues().size())}));
  for (std::string name = AskName(); !name.empty(); name = AskName()) {
    const std::optional<std::vector<double>> values = Load(name);
    // Goes to the loop's step, which asks for another name; the table has not been touched.
    if (!values) continue;
    // Counted anew for each file, since an earlier load in this same dialog may have changed the
    // table.
    const std::size_t before = TableValues().size();
    if (before > 0 &&
        !AskYesNo(Join({"¿Sustituir Los "_cp, std::to_string(before), " Valores? "}))) {
      continue;
    }
    // Reached with a file read and checked whole and any replacement agreed to, so a bad file or a
    // "no" leaves the old table as it was.
    StoreTable(*values);
    Status(Join({"Cargados ", Count(values->size()), " de:"}), name);
  }
}

}  // namespace tarmelon::statistics
