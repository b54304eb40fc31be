// Host names behind DOS names: case, UTF-8, aliases; erasing, renaming and replacing.
#include <sys/stat.h>

#include "Cp437.h"
#include "DosTestSupport.h"
#include "dos/DosErrors.h"

namespace tarmelon::dos::testing {
namespace {

using NamesTest = DosFixture;

// Readme, README and readme differ only in case, so this needs a host folder that tells case
// apart. A spelling that matches exactly wins; otherwise the candidates that match without regard
// to case are compared byte by byte, so the answer does not depend on the order in which the host
// lists them.
TEST_F(NamesTest, ExactNameFirstThenCaseWithAFixedTieBreak) {
  WriteHost(c / "Readme", "mixed");
  WriteHost(c / "README", "upper");
  WriteHost(c / "readme", "lower");
  EXPECT_EQ(ReadWhole("readme"), "lower");
  EXPECT_EQ(ReadWhole("README"), "upper");
  EXPECT_EQ(ReadWhole("ReadMe"), "upper");  // no exact match: the lowest in byte order
  // With README gone, "ReadMe" still has two candidates: 'R' (0x52) sorts before 'r' (0x72), so
  // Readme wins over readme.
  std::filesystem::remove(c / "README");
  EXPECT_EQ(ReadWhole("ReadMe"), "mixed");
}

TEST_F(NamesTest, Utf8NamesReadAndTypeInCodePage437) {
  mkdir((c / "Música").c_str(), 0755);
  WriteHost(c / "Música/canción.txt", "la la");
  // Code page 437 has no capital ú or ó, so those letters stay small even in a name typed in
  // capitals; only the ASCII letters differ in case from the host's.
  EXPECT_EQ(ReadWhole("\\música\\CANCIóN.TXT"_cp), "la la");
  int h = -1;
  ASSERT_EQ(dos->Create("\\MúSICA\\año.txt"_cp, h), 0);
  dos->Close(h);
  EXPECT_TRUE(HostExists(c / "Música/año.txt"));
  FindState s;
  FoundEntry e;
  // The folder now holds canción.txt and año.txt; a*.* fits only the second. Names come back in
  // code page 437, not UTF-8, hence the converted literals below.
  ASSERT_EQ(dos->FindFirst("\\Música\\a*.*"_cp, 0, s, e), 0);
  EXPECT_EQ(e.name, std::string("año.txt"_cp));
  // Unlike ó, ñ does have a capital in code page 437, so the short name is fully in capitals.
  EXPECT_EQ(e.shortName, std::string("AÑO.TXT"_cp));
}

TEST_F(NamesTest, NamesBeyondCodePage437ShowAsQuestionMarksAndAnswerToTheirAlias) {
  WriteHost(c / "nieve☃.txt", "frío");
  FindState s;
  FoundEntry e;
  ASSERT_EQ(dos->FindFirst("*.txt", 0, s, e), 0);
  EXPECT_EQ(e.name, "nieve?.txt");
  // The snowman is three bytes in UTF-8 but counts as one character: "?" in the shown name, "_" in
  // the alias. NIEVE_ fills the six places before ~1.
  EXPECT_EQ(e.shortName, "NIEVE_~1.TXT");
  EXPECT_EQ(ReadWhole("nieve_~1.txt"), "frío");
  int h = -1;
  EXPECT_EQ(dos->Open("nieve?.txt", 0, h), kFileNotFound);  // "?" is no way in
  mkdir((c / "dír☃").c_str(), 0755);
  ASSERT_EQ(dos->ChangeDir("DíR_~1"_cp), 0);
  std::string cwd;
  dos->GetDir(0, cwd);
  EXPECT_EQ(cwd, std::string("C:\\DíR_~1"_cp));  // the current directory keeps a usable name
  // A relative name must resolve from the alias back to the host's own folder, so x lands in dír☃.
  ASSERT_EQ(dos->Create("x", h), 0);
  dos->Close(h);
  EXPECT_TRUE(HostExists(c / "dír☃/x"));
}

TEST_F(NamesTest, LongNamesAndTheirAliasesReachTheSameFile) {
  mkdir((c / "Mis documentos").c_str(), 0755);
  WriteHost(c / "Mis documentos/Informe anual.docx", "informe");
  // The alias drops the space, keeps the first six letters and cuts the extension to three:
  // "Informe anual.docx" gives INFORM, ~1 and DOC. Aliases work for folders in the middle of a
  // path as well as for the last name.
  EXPECT_EQ(ReadWhole("C:\\MISDOC~1\\INFORM~1.DOC"), "informe");
  EXPECT_EQ(ReadWhole("C:\\mis documentos\\informe anual.docx"), "informe");
  FindState s;
  FoundEntry e;
  ASSERT_EQ(dos->FindFirst("C:\\Mis documentos\\*.doc", 0, s, e), 0);  // matched by alias
  EXPECT_EQ(e.name, "Informe anual.docx");
  // The folder still holds a file. The same call succeeds below once the file is gone, so the
  // refusal comes from the contents and not from the alias.
  EXPECT_EQ(dos->RemoveDir("C:\\MISDOC~1"), kAccessDenied);
  std::filesystem::remove(c / "Mis documentos/Informe anual.docx");
  EXPECT_EQ(dos->RemoveDir("C:\\MISDOC~1"), 0);
}

TEST_F(NamesTest, EraseRefusesWhatDosRefuses) {
  WriteHost(c / "ro.txt", "keep");
  chmod((c / "ro.txt").c_str(), 0444);
  mkdir((c / "dir").c_str(), 0755);
  // On the host, unlink asks for write permission on the folder, not on the file, so it would
  // remove this one. The refusal has to come from a check of the file's own mode.
  EXPECT_EQ(dos->Erase("ro.txt"), kAccessDenied);
  EXPECT_EQ(dos->Erase("dir"), kAccessDenied);
  EXPECT_EQ(dos->Erase("nada"), kFileNotFound);
  // A missing last name and a missing folder on the way to it give different codes.
  EXPECT_EQ(dos->Erase("no\\nada"), kPathNotFound);
  EXPECT_EQ(dos->Erase("NUL"), kAccessDenied);
  EXPECT_TRUE(HostExists(c / "ro.txt"));
  WriteHost(c / "Borrar.TXT", "");
  EXPECT_EQ(dos->Erase("borrar.txt"), 0);
  EXPECT_FALSE(HostExists(c / "Borrar.TXT"));
}

TEST_F(NamesTest, EraseOfALinkRemovesTheLinkOnly) {
  WriteHost(d / "target.txt", "safe");
  std::filesystem::create_symlink(d / "target.txt", c / "link.txt");
  EXPECT_EQ(ReadWhole("link.txt"), "safe");
  EXPECT_EQ(dos->Erase("link.txt"), 0);
  // HostExists uses lstat, so a link left behind would be seen even if its target were gone.
  EXPECT_FALSE(HostExists(c / "link.txt"));
  EXPECT_EQ(ReadHost(d / "target.txt"), "safe");
}

TEST_F(NamesTest, RenameFollowsDosRules) {
  WriteHost(c / "a.txt", "A");
  WriteHost(c / "b.txt", "B");
  WriteHost(c / "ro.txt", "R");
  chmod((c / "ro.txt").c_str(), 0444);
  mkdir((c / "otro").c_str(), 0755);
  // The host's rename would silently replace b.txt, so the target must be looked up first, and
  // without regard to case: B.TXT is b.txt.
  EXPECT_EQ(dos->Rename("a.txt", "B.TXT"), kAccessDenied);  // an existing target
  EXPECT_EQ(ReadHost(c / "b.txt"), "B");
  EXPECT_EQ(dos->Rename("a.txt", "D:\\a.txt"), kNotSameDevice);
  EXPECT_EQ(dos->Rename("ro.txt", "rw.txt"), kAccessDenied);
  EXPECT_EQ(dos->Rename("nada", "x"), kFileNotFound);
  EXPECT_EQ(dos->Rename("a.txt", "falta\\a.txt"), kPathNotFound);
  EXPECT_EQ(dos->Rename("a.txt", "NUL"), kAccessDenied);
  EXPECT_EQ(dos->Rename("C:\\", "raiz"), kAccessDenied);
  EXPECT_EQ(dos->Rename("a.txt", "a|b"), kPathNotFound);

  // OTRO is matched to the existing folder otro, while the last name, which is new, is created
  // exactly as typed.
  ASSERT_EQ(dos->Rename("a.txt", "C:\\OTRO\\Nuevo.txt"), 0);  // a move on the same drive
  EXPECT_EQ(ReadHost(c / "otro/Nuevo.txt"), "A");
  EXPECT_FALSE(HostExists(c / "a.txt"));
  // Ignoring case, the target finds the source itself. That must not count as an existing target,
  // or this would be refused as B.TXT was above.
  ASSERT_EQ(dos->Rename("otro\\nuevo.txt", "otro\\NUEVO.TXT"), 0);  // case only
  EXPECT_EQ(ReadHost(c / "otro/NUEVO.TXT"), "A");
  EXPECT_FALSE(HostExists(c / "otro/Nuevo.txt"));
  ASSERT_EQ(dos->Rename("otro", "Otra carpeta"), 0);
  EXPECT_TRUE(HostExists(c / "Otra carpeta/NUEVO.TXT"));
}

TEST_F(NamesTest, ReplaceRefusesWhatCouldNotBeErasedAndLeavesBothAsTheyWere) {
  WriteHost(c / "nuevo.tmp", "NEW");
  WriteHost(c / "ro.txt", "R");
  chmod((c / "ro.txt").c_str(), 0444);
  mkdir((c / "dir").c_str(), 0755);
  // This link is refused because the file it leads to is read-only; a link to a writable file is
  // replaced, as the next test shows.
  std::filesystem::create_symlink(c / "ro.txt", c / "ro-link.txt");
  struct Case {
    const char* from;
    const char* to;
    int code;
  };
  // The last row has two faults, a missing source and a read-only target; the source is the one
  // reported.
  for (const Case& k : {Case{"nuevo.tmp", "ro.txt", kAccessDenied},
                        {"nuevo.tmp", "ro-link.txt", kAccessDenied},
                        {"nuevo.tmp", "DIR", kAccessDenied},
                        {"nuevo.tmp", "NUL", kAccessDenied},
                        {"nuevo.tmp", "D:\\x.txt", kNotSameDevice},
                        {"nuevo.tmp", "falta\\x.txt", kPathNotFound},
                        {"nuevo.tmp", "a|b", kPathNotFound},
                        {"ro.txt", "otro.txt", kAccessDenied},
                        {"nada.tmp", "ro.txt", kFileNotFound}}) {
    EXPECT_EQ(dos->Replace(k.from, k.to), k.code) << k.from << " -> " << k.to;
  }
  // No row may succeed, so one look after the loop covers them all.
  EXPECT_EQ(ReadHost(c / "nuevo.tmp"), "NEW");
  EXPECT_EQ(ReadHost(c / "ro.txt"), "R");
  EXPECT_TRUE(std::filesystem::is_directory(c / "dir"));
}

TEST_F(NamesTest, ReplaceGivesTheNameToTheNewFileInOneStep) {
  WriteHost(c / "nuevo.tmp", "NEW");
  WriteHost(c / "Datos.Txt", "OLD");
  struct stat before {};
  // A rename keeps the inode of nuevo.tmp, while copying its bytes into the old file would keep
  // that of Datos.Txt. Taking the number beforehand tells the two apart.
  stat((c / "nuevo.tmp").c_str(), &before);
  ASSERT_EQ(dos->Replace("NUEVO.TMP", "DATOS.TXT"), 0);
  EXPECT_EQ(ReadHost(c / "Datos.Txt"), "NEW") << "the host's spelling of the name stays";
  struct stat st {};
  stat((c / "Datos.Txt").c_str(), &st);
  EXPECT_EQ(st.st_ino, before.st_ino) << "the file itself, not a copy";
  EXPECT_FALSE(HostExists(c / "nuevo.tmp"));
  // A link of that name is the entry replaced; what it points to stays.
  WriteHost(d / "apuntado.txt", "POINTED");
  std::filesystem::create_symlink(d / "apuntado.txt", c / "enlace.txt");
  WriteHost(c / "otro.tmp", "NEW2");
  ASSERT_EQ(dos->Replace("otro.tmp", "enlace.txt"), 0);
  // Writing through the link would have left it a link and put NEW2 into the file on D:.
  EXPECT_FALSE(std::filesystem::is_symlink(c / "enlace.txt"));
  EXPECT_EQ(ReadHost(c / "enlace.txt"), "NEW2");
  EXPECT_EQ(ReadHost(d / "apuntado.txt"), "POINTED");
  // To a name no file has: a plain rename.
  ASSERT_EQ(dos->Replace("enlace.txt", "Libre.txt"), 0);
  EXPECT_EQ(ReadHost(c / "Libre.txt"), "NEW2");
}

}  // namespace
}  // namespace tarmelon::dos::testing
