// Saving the table to a text file and loading it back, through the DOS file services.
#include <algorithm>
#include <string>
#include <vector>

#include "DataArea.h"
#include "DataFile.h"
#include "Entries.h"
#include "Host.h"
#include "PairTable.h"
#include "RetryLoop.h"
#include "Table.h"
#include "TableChoice.h"

namespace tarmelon::statistics {
namespace {

constexpr Colours kDialog{0, 7};
constexpr int kNameColumn = 33, kNameRow = 13, kNameWidth = 36;
constexpr std::uint8_t kReadOnlyAttribute = 0x01, kDirectoryAttribute = 0x10;
constexpr int kFileNotFound = 2, kAccessDenied = 5;

// The window of the file dialogs, with the folder that a name without one is in and the
// name field. A long folder shows its end, where its own name is.
void DrawDialog(std::string_view title) {
  Window(10, 10, 71, 21, kDialog, title);
  constexpr std::size_t kFolderWidth = 58 - 9;
  std::string folder = CurrentFolder();
  if (folder.size() > kFolderWidth)
    folder = "..." + folder.substr(folder.size() - kFolderWidth + 3);
  Write(12, 11, kDialog, Join({"Carpeta: ", folder}));
  Write(12, 13, kDialog, "Nombre del archivo: ");
  Write(12, 21, kDialog, "[Esc]");
}

void Status(std::string_view first, std::string_view second = {}) {
  Blank(12, 16, 58, kDialog);
  Blank(12, 17, 58, kDialog);
  Write(12, 16, kDialog, first.substr(0, 58));
  Write(12, 17, kDialog, second.substr(0, 58));
}

// A name typed in the field; empty after Esc. An empty field is asked again.
std::string AskName() {
  for (;;) {
    const std::optional<std::string> name = EditField(kNameColumn, kNameRow, kNameWidth, {});
    if (!name) return {};
    if (!name->empty()) return *name;
  }
}

// Runs a DOS call until it succeeds or the user gives up; true on success.
template <class Call>
bool WithRetry(Call call) {
  return tarmelon::WithRetry(call, ReportAndAskRetry);
}

// The file services release the handle whether or not the close succeeds: a failure is
// reported once, with nothing to try again.
bool Close(int handle) {
  const int code = Kit().fileClose(handle);
  if (code != 0) Kit().errorBox(static_cast<std::int16_t>(code), 3);
  return code == 0;
}

bool WriteAll(int handle, const std::string& text) {
  std::size_t at = 0;
  return WithRetry([&] {
    std::size_t done = 0;
    const int code = Kit().fileWrite(handle, text.data() + at, text.size() - at, &done);
    at += done;
    return code;
  });
}

bool Exists(std::string_view name, std::uint8_t& attributes) {
  return Kit().fileAttributes(name.data(), name.size(), &attributes) == 0;
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return UpCase(x) == UpCase(y); });
}

// The folder of a DOS name, with its drive: all before its last part.
std::string_view FolderOf(std::string_view name) {
  const std::size_t slash = name.find_last_of("\\/");
  if (slash != std::string_view::npos) return name.substr(0, slash + 1);
  return name.size() >= 2 && name[1] == ':' ? name.substr(0, 2) : std::string_view{};
}

// A name beside `target` that no file has; empty when all are taken.
std::string TemporaryName(std::string_view target) {
  for (int i = 0; i < 100; ++i) {
    const std::string name =
        Join({FolderOf(target), "TARMEL", std::to_string(i / 10), std::to_string(i % 10), ".$$$"});
    std::uint8_t attributes = 0;
    if (!SameName(name, target) && !Exists(name, attributes)) return name;
  }
  return {};
}

// What DOS refuses to replace (a read-only file, a folder) is refused before anything is
// written; a file gone meanwhile has nothing to refuse.
int Replaceable(const std::string& name) {
  std::uint8_t attributes = 0;
  if (!Exists(name, attributes)) return 0;
  return (attributes & (kReadOnlyAttribute | kDirectoryAttribute)) != 0 ? kAccessDenied : 0;
}

// The whole file under `name`, which is erased again when it cannot be written whole. A name
// that cannot be created is reported before anything is written.
bool WriteWhole(const std::string& name, const std::string& text) {
  int handle = -1;
  if (!WithRetry([&] {
        return name.empty() ? kAccessDenied : Kit().fileCreate(name.data(), name.size(), &handle);
      })) {
    return false;
  }
  const bool written = WriteAll(handle, text);
  if (Close(handle) && written) return true;
  Kit().fileErase(name.data(), name.size());
  return false;
}

bool Rename(const std::string& from, const std::string& to) {
  return WithRetry(
      [&] { return Kit().fileRename(from.data(), from.size(), to.data(), to.size()); });
}

bool EraseWithRetry(const std::string& name) {
  return WithRetry([&] { return Kit().fileErase(name.data(), name.size()); });
}

// The new file is written beside the old one, which steps aside under a temporary name
// until the new one has taken its place: a failure at any step, such as a full disk, puts
// back the file that was there and leaves nothing else.
// `saved` says what was saved: "Salvados 3 valores".
void Replace(const std::string& name, const std::string& text, const std::string& saved) {
  const std::string written = TemporaryName(name);
  if (!WriteWhole(written, text)) {
    Status("No se han salvado los valores.", "El archivo queda como estaba.");
    return;
  }
  const std::string aside = TemporaryName(name);
  if (aside.empty() || !Rename(name, aside)) {
    Kit().fileErase(written.data(), written.size());
    Status("No se han salvado los valores.", "El archivo queda como estaba.");
    return;
  }
  if (!Rename(written, name)) {
    Kit().fileErase(written.data(), written.size());
    const bool back = Kit().fileRename(aside.data(), aside.size(), name.data(), name.size()) == 0;
    Status("No se han salvado los valores.",
           back ? std::string("El archivo queda como estaba.")
                : Join({"El archivo anterior está en: "_cp, aside}));
    return;
  }
  if (!EraseWithRetry(aside)) {
    Status(Join({saved, "; el anterior queda en:"}), aside);
    return;
  }
  Status(Join({saved, " en:"}), name);
}

// A new file is written under its own name: one that cannot be created is refused by the
// create, before anything is written. A name that is no file (a device) or in no folder is
// refused by the look-up.
void Save(const std::string& name, const std::string& text, const std::string& saved) {
  std::uint8_t attributes = 0;
  int found = 0;
  if (!WithRetry([&] {
        found = Kit().fileAttributes(name.data(), name.size(), &attributes);
        return found == kFileNotFound ? 0 : found;
      })) {
    Status("No se han salvado los valores.");
    return;
  }
  if (found == kFileNotFound) {
    if (!WriteWhole(name, text)) {
      Status("No se han salvado los valores.");
      return;
    }
    Status(Join({saved, " en:"}), name);
    return;
  }
  const bool asked = (attributes & kDirectoryAttribute) == 0;
  if ((asked && !AskYesNo("¿Reemplazar El Archivo? "_cp)) ||
      !WithRetry([&] { return Replaceable(name); })) {
    Status("No se han salvado los valores.", "El archivo queda como estaba.");
    return;
  }
  Replace(name, text, saved);
}

// The file's values (x and y one after the other for the pairs), or none after a failure
// (reported) or a refusal.
std::optional<std::vector<double>> Load(const std::string& name, TableKind kind) {
  const bool values = kind == TableKind::kValues;
  int handle = -1;
  if (!WithRetry([&] { return Kit().fileOpen(name.data(), name.size(), 0, &handle); })) {
    return std::nullopt;
  }
  DataFileReader reader(values ? kTableCapacity : kPairCapacity, values ? 1 : 2);
  char block[4096];
  bool read = true;
  while (read && !reader.Done()) {
    std::size_t done = 0;
    read = WithRetry([&] { return Kit().fileRead(handle, block, sizeof block, &done); });
    if (done == 0) break;
    reader.Feed({block, done});
  }
  Close(handle);  // what was read is whole all the same
  if (!read) return std::nullopt;
  const DataFileResult result = reader.Finish();
  const std::string_view kept = "La Tabla Se Conserva Como Estaba."_cp;
  switch (result.error) {
    case DataFileError::kNone:
      return result.values;
    case DataFileError::kBadValue:
      Message(Join({"Valor No Válido En La Línea "_cp, std::to_string(result.line)}),
              {Join({"\xAE", result.text, "\xAF"}), kept});
      break;
    case DataFileError::kOutOfRange:
      Message(Join({"Valor Fuera De Rango En La Línea "_cp, std::to_string(result.line)}),
              {Join({"\xAE", result.text, "\xAF"}), "Los Valores Van De -1E+100 A 1E+100.", kept});
      break;
    case DataFileError::kTooManyValues:
      Message(
          values ? "El Archivo Tiene Más De 200 Valores"_cp
                 : "El Archivo Tiene Más De 100 Pares"_cp,
          {Join({values ? "El Valor 201 Está En La Línea "_cp : "El Par 101 Está En La Línea "_cp,
                 std::to_string(result.line), "."}),
           kept});
      break;
    case DataFileError::kNoValues:
      Message(values ? "El Archivo No Contiene Valores" : "El Archivo No Contiene Pares", {kept});
      break;
    case DataFileError::kWrongCount:
      Message(
          Join({"Se Esperan Dos Valores En La Línea "_cp, std::to_string(result.line)}),
          {Join({"\xAE", result.text, "\xAF"}), "Cada Línea: x;y  (Por Ejemplo 1,5;2)"_cp, kept});
      break;
  }
  return std::nullopt;
}

// "¿Sustituir El Valor? ", "¿Sustituir Los 2 Pares? ".
std::string ReplaceQuestion(TableKind kind, std::size_t count) {
  const bool values = kind == TableKind::kValues;
  if (count == 1) return Join({"¿Sustituir El "_cp, values ? "Valor" : "Par", "? "});
  return Join({"¿Sustituir Los "_cp, std::to_string(count), values ? " Valores? " : " Pares? "});
}

}  // namespace

void SaveData() {
  const std::optional<TableKind> kind = TableWithData(" Salvar Datos En Archivo ");
  if (!kind) return;
  const std::size_t count = CountOf(*kind);
  if (count == 0) {
    Message("La Tabla Está Vacía"_cp, {"No Hay Datos Que Salvar."});
    return;
  }
  const std::string text =
      *kind == TableKind::kValues ? FormatDataFile(TableValues()) : FormatPairFile(PairValues());
  const SavedScreen saved;
  DrawDialog(*kind == TableKind::kValues ? " Salvar Datos En Archivo "
                                         : " Salvar Datos En Archivo: Pares (x, y) ");
  Status(Join({*kind == TableKind::kValues ? "Valores" : "Pares",
               " en la tabla: ", std::to_string(count)}));
  for (std::string name = AskName(); !name.empty(); name = AskName()) {
    Save(name, text, Join({count == 1 ? "Salvado " : "Salvados ", CountText(*kind, count)}));
  }
}

void LoadData() {
  const std::optional<TableKind> kind = AskWhichTable(" Cargar Datos De Un Archivo ");
  if (!kind) return;
  const bool values = *kind == TableKind::kValues;
  const SavedScreen saved;
  DrawDialog(values ? " Cargar Datos De Un Archivo "
                    : " Cargar Datos De Un Archivo: Pares (x, y) ");
  Status(Join({values ? "Valores" : "Pares", " en la tabla: ", std::to_string(CountOf(*kind))}));
  for (std::string name = AskName(); !name.empty(); name = AskName()) {
    const std::optional<std::vector<double>> numbers = Load(name, *kind);
    const std::size_t before = CountOf(*kind);
    if (!numbers || (before > 0 && !AskYesNo(ReplaceQuestion(*kind, before)))) {
      Status(values ? "No se han cargado los valores." : "No se han cargado los pares.",
             "La tabla queda como estaba.");
      continue;
    }
    if (values) {
      StoreTable(*numbers);
    } else {
      std::vector<Pair> pairs;
      for (std::size_t i = 0; i + 1 < numbers->size(); i += 2) {
        pairs.push_back({(*numbers)[i], (*numbers)[i + 1]});
      }
      StorePairs(pairs);
    }
    const std::size_t loaded = CountOf(*kind);
    Status(Join({loaded == 1 ? "Cargado " : "Cargados ", CountText(*kind, loaded), " de:"}), name);
  }
}

}  // namespace tarmelon::statistics
