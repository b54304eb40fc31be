#include "ListFiles.h"

#include <cstdint>
#include <string>

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "FileServices.h"
#include "ListingLine.h"
#include "Machine.h"
#include "Screen.h"
#include "dos/DosErrors.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

constexpr int kPageLines = 22;

// "." and ".." stand for the listed directory and its parent: the name is the one the
// file services find for that directory (its alias where it has a long name), and nothing
// for a drive's root. They are expanded against the listed directory, which need not be
// the current one.
std::string DotsName(std::string_view listedDir, std::string_view dots) {
  std::string path;
  if (Dos().ExpandPath(std::string(listedDir) + std::string(dots), path) != dos::kOk) return {};
  if (path.size() <= 3) return {};  // "C:\"
  dos::FindState state;
  dos::FoundEntry entry;
  if (Dos().FindFirst(path, dos::kEveryEntry, state, entry) != dos::kOk) {
    return path.substr(path.rfind('\\') + 1);
  }
  return entry.shortName;
}

// The directory the pattern lists, with its final backslash.
std::string ListedDirectory(std::string_view specification) {
  std::string full;
  Dos().ExpandPath(specification, full);
  return full.substr(0, full.rfind('\\') + 1);
}

std::string ShownName(const dos::FoundEntry& entry, std::string_view listedDir) {
  if (entry.name == "." || entry.name == "..") return DotsName(listedDir, entry.name);
  // Long host names show as their 8.3 alias, which can be typed back.
  return entry.shortName;
}

void PagePrompt(Crt& crt) {
  SetCursor('P');
  crt.WriteLn();
  crt.Write("Oprima  <ENTER>  Para Continuar...");
  WaitForEnter();
  crt.DelLine();
  crt.WriteLn();
  HideCursor();
}

void WriteEnd(Crt& crt, std::int64_t entries) {
  crt.WriteLn();
  crt.Write("En Total son " + std::to_string(entries) + " Archivo(s)");
  crt.WriteLn();
  const Machine& m = TheMachine();
  const std::string version = std::to_string(m.DosMajor()) + "." + std::to_string(m.DosMinor());
  if (m.DosMajor() > 6) {
    crt.Write(std::string("Realmente es: MS-DOS Versión "_cp) + version);
    crt.WriteLn();
    crt.Write(
        "ó para los que les encanta [windows] es-> \"Windows 95...98...2000 ó Millenium\""_cp);
    crt.WriteLn();
  } else {
    crt.Write(std::string("MS-DOS Versión "_cp) + version);
  }
  crt.WriteLn();
  crt.Write(Utf8ToCp437(m.settings.credit) + " ...Pulse <Enter>...");
  SetCursor('P');
  WaitForEnter();
}

}  // namespace

int ListFiles(std::string_view specification) {
  Crt& crt = TheMachine().crt;
  SetTextColours(15, 0);
  NormalText();
  dos::FindState state;
  dos::FoundEntry entry;
  int code = Dos().FindFirst(specification, dos::kEveryEntry, state, entry);
  if (code == dos::kNoMoreFiles) {
    crt.Window(1, 1, 80, 25);
    ReportError(dos::kFileNotFound);
    return 0;
  }
  if (code != dos::kOk) {
    HideCursor();
    ReportError(code);
    return 0;
  }
  crt.Window(1, 1, 80, 25);
  ClearScreen();
  const std::string listedDir = ListedDirectory(specification);
  std::int64_t entries = 0;  // no count of a large folder ever wraps
  int pageLines = 0;
  while (code == dos::kOk) {
    crt.WriteLn();
    crt.Write(ListingLine(entry.attributes, ShownName(entry, listedDir), entry.size,
                          dos::UnpackDosTime(entry.time)));
    ++entries;
    if (++pageLines == kPageLines) {
      PagePrompt(crt);
      pageLines = 0;
    }
    code = Dos().FindNext(state, entry);
  }
  WriteEnd(crt, entries);
  return 1;
}

}  // namespace tarmelon
