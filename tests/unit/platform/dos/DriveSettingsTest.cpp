/*
 * Checks how environment variables and a working directory become a drive table. The environment
 * is passed in as a lookup function, so each test supplies its own map and the real environment
 * plays no part. The result holds either a DriveTable or, on a malformed value, a message.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Cp437.h"
#include "dos/DriveSettings.h"

namespace tarmelon::dos {
namespace {

Getenv From(const std::map<std::string, std::string>& vars) {
  // The lambda owns a copy of the map, so the pointers it returns outlive the temporary passed in
  // and stay valid as long as the lambda does. A missing name gives null, as getenv does.
  return [vars](const char* name) -> const char* {
    const auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(DriveSettings, DefaultsMapCToTheRootAndStartAtTheWorkingDirectory) {
  const auto parsed = ParseDriveSettings(From({}), "/home/usuario/docs");
  ASSERT_TRUE(std::holds_alternative<DriveTable>(parsed));
  const DriveTable& t = std::get<DriveTable>(parsed);
  EXPECT_EQ(t.drives[0].kind, Drive::Kind::NoMedium);
  EXPECT_EQ(t.drives[1].kind, Drive::Kind::Unmapped);
  EXPECT_EQ(t.drives[2].kind, Drive::Kind::Folder);
  EXPECT_EQ(t.drives[2].hostRoot, "/");
  EXPECT_EQ(t.drives[2].label, kDefaultLabel);
  EXPECT_EQ(t.startDrive, 2);
  EXPECT_EQ(t.startDirHost, (std::vector<std::string>{"home", "usuario", "docs"}));
}

TEST(DriveSettings, MappedFoldersLabelsAndTheClosestStart) {
  const auto parsed = ParseDriveSettings(From({{"TARMELON_DRIVE_D", "/home//usuario/./"},
                                               {"TARMELON_DRIVE_A", "/media/floppy"},
                                               {"TARMELON_LABEL_D", "música"}}),
                                         "/home/usuario/docs");
  ASSERT_TRUE(std::holds_alternative<DriveTable>(parsed));
  const DriveTable& t = std::get<DriveTable>(parsed);
  EXPECT_EQ(t.drives[3].hostRoot, "/home/usuario");
  EXPECT_EQ(t.drives[0].kind, Drive::Kind::Folder);
  // Code page 437 has no capital Ú, so that letter stays as it is while the others are raised.
  EXPECT_EQ(t.drives[3].label, std::string("MúSICA"_cp));
  EXPECT_EQ(t.startDrive, 3);
  // D: is rooted at /home/usuario, which contains the working directory, so only the part below
  // that root remains.
  EXPECT_EQ(t.startDirHost, std::vector<std::string>{"docs"});
}

TEST(DriveSettings, MalformedValuesNameTheVariable) {
  const std::pair<const char*, const char*> bad[] = {
      {"TARMELON_DRIVE_E", "relativa/carpeta"},
      {"TARMELON_DRIVE_E", "/home/../etc"},
      {"TARMELON_DRIVE_E", ""},
      {"TARMELON_LABEL_C", "DEMASIADO LARGA"},
      {"TARMELON_LABEL_C", "A*B"},
      {"TARMELON_LABEL_C", "☃"},
  };
  for (const auto& [name, value] : bad) {
    const auto parsed = ParseDriveSettings(From({{name, value}}), "/");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << name << "=" << value;
    EXPECT_NE(std::get<std::string>(parsed).find(name), std::string::npos);
  }
}

}  // namespace
}  // namespace tarmelon::dos
