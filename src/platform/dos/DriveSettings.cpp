/*
 * Builds the drive table from built-in defaults, lays the folders and labels from the environment
 * over them letter by letter, and then looks for the drive to start on. The first malformed
 * variable ends the work with a message in place of the table.
 */
#include "DriveSettings.h"

#include "DosName.h"
#include "HostFolderDrive.h"

namespace tarmelon::dos {
namespace {

std::string JoinHostPath(const std::vector<std::string>& parts) {
  if (parts.empty()) return "/";
  std::string s;
  for (const std::string& p : parts) s += "/" + p;
  return s;
}

// Code page 437 has one byte per character, so size() counts characters here.
bool ValidLabel(std::string_view cp437) {
  if (cp437.empty() || cp437.size() > 11) return false;
  for (char c : cp437) {
    if (static_cast<unsigned char>(c) < 32) return false;
    if (std::string_view("*?/\\|.,;:+=[]<>\"").find(c) != std::string_view::npos) return false;
  }
  return true;
}

std::string Malformed(const std::string& name, const char* form) {
  return "tarmelon: " + name + " mal formada; se espera " + form;
}

}  // namespace

std::variant<DriveTable, std::string> ParseDriveSettings(const Getenv& getenv,
                                                         std::string_view hostCwd) {
  DriveTable t;
  t.drives[0].kind = Drive::Kind::NoMedium;
  t.drives[2] = {Drive::Kind::Folder, "/", kDefaultLabel};
  for (int d = 0; d < 26; ++d) {
    const char letter = static_cast<char>('A' + d);
    const std::string driveVar = std::string("TARMELON_DRIVE_") + letter;
    const std::string labelVar = std::string("TARMELON_LABEL_") + letter;
    Drive& drive = t.drives[static_cast<std::size_t>(d)];
    if (const char* v = getenv(driveVar.c_str())) {
      std::vector<std::string> parts;
      if (!SplitHostPath(v, parts)) {
        return Malformed(driveVar, "una carpeta absoluta sin '..', por ejemplo /home/usuario");
      }
      // This replaces the whole entry, label included, so it must come before the label variable
      // is read; the other way round the default would overwrite the user's label.
      drive = {Drive::Kind::Folder, JoinHostPath(parts), kDefaultLabel};
    }
    if (const char* v = getenv(labelVar.c_str())) {
      const ShownName label = ShowHostName(v);
      if (!label.exact || !ValidLabel(label.cp437)) {
        return Malformed(
            labelVar,
            "hasta 11 caracteres de la página 437, sin * ? / \\ | . , ; : + = [ ] < > \"");
      }
      drive.label = UpperCp437(label.cp437);
    }
  }
  // Start on the drive whose folder holds the working directory most closely.
  int start = 0;
  // When no drive holds the working directory, the table's own defaults stand: drive 2 with no
  // folders below it, which is the root of C:.
  std::vector<std::string> below;
  if (DriveOfHostFolder(t, hostCwd, start, below)) {
    t.startDrive = start;
    t.startDirHost = std::move(below);
  }
  return t;
}

}  // namespace tarmelon::dos
