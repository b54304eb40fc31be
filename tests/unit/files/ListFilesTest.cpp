// The directory listing on the whole screen, on real folders.
#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "Cp437.h"
#include "FilesFixture.h"
#include "ListFiles.h"
#include "Screen.h"

namespace tarmelon {
namespace {

using dos::testing::WriteHost;

// 2001-03-07 13:02:08 in local time, the time the entries are given.
std::time_t Stamp() {
  std::tm tm{};
  tm.tm_year = 101;
  tm.tm_mon = 2;
  tm.tm_mday = 7;
  tm.tm_hour = 13;
  tm.tm_min = 2;
  tm.tm_sec = 8;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

void Touch(const std::string& path) {
  const timespec times[2] = {{Stamp(), 0}, {Stamp(), 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr const char* kWhen = "  Fecha: 07-03-2001  Hora: 01:02:08 p.m";

class ListFilesTest : public FilesTest {
 protected:
  // The row without its trailing blanks.
  std::string Line(int row) const {
    std::string s = Shown(1, row, 80);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  int Listed(std::string_view spec) { return ListFiles(spec); }
  void RestoreScreenBytes(const PageBytes& page) { machine->video.CopyIn(page); }
  // A folder of D: with `files` files F00..., every entry at the same time.
  void FolderOf(const std::string& name, int files) {
    mkdir((d / name).c_str(), 0755);
    for (int i = 0; i < files; ++i) {
      const std::string file = d / (name + "/f" + (i < 10 ? "0" : "") + std::to_string(i));
      WriteHost(file, "x");
      Touch(file);
    }
    Touch(d / name);
  }
};

TEST_F(ListFilesTest, EveryKindOfEntryWithItsMarksNameSizeAndTime) {
  mkdir((d / "lista").c_str(), 0755);
  mkdir((d / "lista/sub").c_str(), 0755);
  WriteHost(d / "lista/.oculto", "1");
  WriteHost(d / "lista/a.txt", "hola!");
  WriteHost(d / "lista/un nombre largo.texto", std::string(1234, 'x'));
  chmod((d / "lista/a.txt").c_str(), 0444);
  for (const char* name :
       {"lista/sub", "lista/.oculto", "lista/a.txt", "lista/un nombre largo.texto", "lista", ""}) {
    Touch(d / name);
  }
  user().Key(13);
  EXPECT_EQ(Listed("D:\\LISTA\\*.*"), 1);
  EXPECT_EQ(Line(1), "");
  // "." and ".." are the listed directory and its parent, a drive's root without a name;
  // the long names show as their aliases.
  EXPECT_EQ(Line(2), std::string("<DIR> -A-S-H-R  LISTA                 0") + kWhen);
  EXPECT_EQ(Line(3), std::string("<DIR> -A-S-H-R                        0") + kWhen);
  EXPECT_EQ(Line(4), std::string("-A-S+H-R  OCULTO~1              1") + kWhen);
  EXPECT_EQ(Line(5), std::string("-A-S-H+R  A         .TXT        5") + kWhen);
  EXPECT_EQ(Line(6), std::string("<DIR> -A-S-H-R  SUB                   0") + kWhen);
  EXPECT_EQ(Line(7), std::string("-A-S-H-R  UNNOMB~1  .TEX     1234") + kWhen);
  EXPECT_EQ(Line(8), "En Total son 6 Archivo(s)");
  EXPECT_EQ(Line(9), "Realmente es: MS-DOS Versión 7.10"_cp);
  EXPECT_EQ(Line(10),
            "ó para los que les encanta [windows] es-> \"Windows 95...98...2000 ó Millenium\""_cp);
  EXPECT_EQ(Line(11), "");
  EXPECT_EQ(Line(12), "OSTRELIA ...Pulse <Enter>...");
  EXPECT_EQ(ShownAttr(1, 2), 0x07);  // the attribute the program started with
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(ListFilesTest, TheRootOfADriveBeginsWithItsVolumeLabel) {
  WriteHost(d / "a.txt", "");
  user().Key(13);
  EXPECT_EQ(Listed("D:*.*"), 1);
  // The label's line fills the row, so the next entry stands one row further down.
  EXPECT_EQ(Shown(1, 2, 26), "-A-S-H-R Volumen  DATOS   ");
  EXPECT_EQ(Line(3), "");
  EXPECT_EQ(Shown(1, 4, 20), "-A-S-H-R  A         ");
  EXPECT_EQ(Line(5), "En Total son 2 Archivo(s)");
}

TEST_F(ListFilesTest, TwentyTwoEntriesFillAPageAndTheNextWaitsForEnter) {
  FolderOf("p", 21);  // with "." and "..": 23 entries
  RunUntilDry([&] { Listed("D:\\P\\*.*"); });
  EXPECT_EQ(Line(23), std::string("-A-S-H-R  F19                   1") + kWhen);  // the 22nd
  EXPECT_EQ(Line(24), "Oprima  <ENTER>  Para Continuar...");
  EXPECT_FALSE(ShownAnywhere("F20"));
  EXPECT_FALSE(ShownAnywhere("En Total"));

  FolderOf("q", 21);
  WriteHost(d / "q/f21", "x");
  Touch(d / "q/f21");
  user().Key(13);
  RunUntilDry([&] { Listed("D:\\Q\\*.*"); });
  // The prompt's line is gone; the listing scrolled on below the first page.
  EXPECT_FALSE(ShownAnywhere("Oprima"));
  EXPECT_EQ(Line(16), std::string("-A-S-H-R  F19                   1") + kWhen);
  EXPECT_EQ(Line(17), "");  // where the prompt and the row under it were
  EXPECT_EQ(Line(18), "");
  EXPECT_EQ(Line(19), std::string("-A-S-H-R  F20                   1") + kWhen);
  EXPECT_EQ(Line(20), std::string("-A-S-H-R  F21                   1") + kWhen);
  EXPECT_EQ(Line(21), "En Total son 24 Archivo(s)");
  EXPECT_EQ(Line(25), "OSTRELIA ...Pulse <Enter>...");
}

// On a terminal one row short, the listing's prompts are in view: the page's on row 24, the
// end's on row 25.
TEST_F(ListFilesTest, ThePromptsAreInViewOnAShortTerminal) {
  FolderOf("q", 22);
  user().ShowRows(24);
  RunUntilDry([&] { Listed("D:\\Q\\*.*"); });
  EXPECT_EQ(Line(24), "Oprima  <ENTER>  Para Continuar...");
  EXPECT_EQ(user().ViewFirstRow(), 1);
  user().Key(13);
  RunUntilDry([&] { Listed("D:\\Q\\*.*"); });
  EXPECT_EQ(Line(25), "OSTRELIA ...Pulse <Enter>...");
  EXPECT_EQ(user().ViewFirstRow(), 2);
}

TEST_F(ListFilesTest, NamesTheCodePageLacksShowAsAliasesThatCanBeTypedBack) {
  mkdir((d / "n").c_str(), 0755);
  WriteHost(d / "n/caf\xC3\xA9\xE2\x9C\x93.txt", "");  // "café✓.txt": no ✓ in code page 437
  user().Key(13);
  EXPECT_EQ(Listed("D:\\N\\*.*"), 1);
  const std::string row = Line(4);
  EXPECT_EQ(row.find("\xC3\xA9"), std::string::npos);  // no byte of the host's UTF-8
  EXPECT_EQ(row.find("\xE2\x9C\x93"), std::string::npos);
  const std::string alias = row.substr(10, 8);
  const std::string ext = row.substr(20, 4);
  std::uint8_t attributes = 0;
  const std::string typed = "D:\\N\\" + alias.substr(0, alias.find(' ')) + ext;
  EXPECT_EQ(dos->GetAttributes(typed, attributes), 0) << typed;
}

TEST_F(ListFilesTest, BadSpecificationsReportTheirCodeAndLeaveTheScreen) {
  WriteAt(1, 1, 15, 1, "PANTALLA");
  const struct {
    const char* spec;
    const char* heading;
  } cases[] = {
      {"NADA.*", "\" Archivo No Encontrado \""},  // nothing matches the wildcard
      {"NADA.TXT", "\" Archivo No Encontrado \""},
      {"C:\\NOHAY\\*.*", "\" Encaminamiento No Encontrado \""},
      {"..\\*.*", "\" Encaminamiento No Encontrado \""},  // above the root
      {"Q:*.*", "\" Número de Unidad De Disco Inválido \""},
      {"A:*.*", "\" Unidad De Disco No Preparada \""},
  };
  for (const auto& k : cases) {
    const PageBytes before = Page();
    user().Key(13);
    EXPECT_EQ(Listed(k.spec), 0) << k.spec;
    EXPECT_EQ(Page(), before) << k.spec;
    RunUntilDry([&] { Listed(k.spec); });  // leaves the box on the page
    EXPECT_NE(Shown(12, 12, 59).find(Utf8ToCp437(k.heading)), std::string::npos) << k.spec;
    RestoreScreenBytes(before);
  }
}

TEST_F(ListFilesTest, TheVersionLinesFollowTheDosVersion) {
  const struct {
    int major, minor;
    std::vector<std::string> lines;  // from the row under the total
  } cases[] = {
      {7,
       0,
       {"Realmente es: MS-DOS Versión 7.0",
        "ó para los que les encanta [windows] es-> \"Windows 95...98...2000 ó Millenium\"", "",
        "OSTRELIA ...Pulse <Enter>..."}},
      {6, 22, {"MS-DOS Versión 6.22", "OSTRELIA ...Pulse <Enter>..."}},
  };
  for (const auto& v : cases) {
    Settings s;
    s.dosMajor = v.major;
    s.dosMinor = v.minor;
    BootFiles(s, false);  // a DOS before 7 is refused at start-up, not here
    WriteHost(c / "x", "");
    user().Key(13);
    EXPECT_EQ(Listed("C:\\X"), 1);
    EXPECT_EQ(Line(3), "En Total son 1 Archivo(s)");
    for (std::size_t i = 0; i < v.lines.size(); ++i) {
      EXPECT_EQ(Line(4 + static_cast<int>(i)), Utf8ToCp437(v.lines[i])) << v.major;
    }
  }
}

}  // namespace
}  // namespace tarmelon
