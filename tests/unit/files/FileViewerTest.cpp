// The paged file viewer on real files: its window, the line rules, the pages, the errors and
// the retries.
#include <sys/stat.h>
#include <unistd.h>

#include "Cp437.h"
#include "FileViewer.h"
#include "FilesFixture.h"
#include "RetryQuestion.h"
#include "dos/DosErrors.h"

namespace tarmelon {
namespace {

using dos::testing::WriteHost;

// Holds the text from RecordStop, a plain function without state of its own. SetUp empties it, so
// an empty string after a run means that no stop message came.
std::string stopMessage;  // what the viewer's stop was given
void RecordStop(std::string_view message) {
  stopMessage = message;
}

// Tests queue keys first, then run the viewer and read the cells it left on the screen. The viewer
// loops until Esc, so runs that should stop midway go through RunUntilDry, which ends them when
// the queued input is used up.
class FileViewerTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    stopMessage.clear();
  }
  // Views `bytes` as C:\T.TXT; the viewer is left waiting where the script ends.
  void View(const std::string& bytes) {
    WriteHost(c / "t.txt", bytes);
    Type("t.txt");
    RunUntilDry([] { FileViewer(&RecordStop); });
  }
  // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
  // erased and the result is "".
  std::string Line(int row) const {
    std::string s = Shown(1, row, 80);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  std::vector<std::string> Lines(int count) const {
    std::vector<std::string> rows;
    for (int row = 1; row <= count; ++row) rows.push_back(Line(row));
    return rows;
  }
  // The label takes columns 12 to 38 and the empty field 39 to 68. The frame's cursor counts from
  // 0, so row 12, column 38 is the field's first cell, (39, 13) on the screen.
  bool AsksForAName() const {
    return Shown(12, 13, 27) == "Introduzca Nombre de Arch: " &&
           Shown(39, 13, 30) == std::string(30, ' ') && backend->LastFrame().cursor.row == 12 &&
           backend->LastFrame().cursor.column == 38;
  }
  static std::string Numbered(int from, int to) {
    std::string s;
    for (int i = from; i <= to; ++i) s += "linea " + std::to_string(i) + "\r\n";
    return s;
  }
};

constexpr const char* kEndPrompt = " Pulse [ENTER] Para Continuar...";
constexpr const char* kPagePrompt = " Oprime [ENTER] Para Continuar...[Esc] Para Salir...";

TEST_F(FileViewerTest, WindowLabelAndField) {
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_EQ(Shown(23, 10, 36), " Contenido De Archivo (por paginas) ");
  EXPECT_EQ(Shown(12, 21, 5), "[Esc]");
  EXPECT_TRUE(AsksForAName());
  EXPECT_EQ(ShownAttr(39, 13), 0x1E);
  // The directory's field starts at column 32, so 37 cells end at column 68 and 69 already has the
  // window's own colour.
  EXPECT_EQ(ShownAttr(68, 12), 0x1E);  // 37 blue blanks under the directory
  EXPECT_EQ(ShownAttr(69, 12), 0x70);
}

TEST_F(FileViewerTest, EscInTheNameGivesTheScreenBack) {
  const PageBytes before = Page();
  user().Key(13).Key(27);  // an empty name is asked again
  // Called without RunUntilDry because Esc must make the viewer return by itself.
  FileViewer(&RecordStop);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());
}

TEST_F(FileViewerTest, ALostDriveClosesTheViewerOrItStartsAgainElsewhere) {
  // Changing to the empty drive succeeds; the error comes up later, when the viewer runs there.
  ASSERT_EQ(dos->ChangeDir("A:\\"), 0);  // no disk in the drive
  const PageBytes before = Page();
  user().Key(13).Key('N');  // the error box, then "change directory?"
  FileViewer(&RecordStop);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(user().ScriptDone());

  // Answering "N" left A: current, so this second run meets the same error box before "S" leads to
  // another directory.
  user().Key(13).Key('S').Keys("C:\\").Key(13).Key(27);  // to C:, then the window again
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_TRUE(AsksForAName());
  EXPECT_EQ(Shown(32, 12, 4), "C:\\>");
}

TEST_F(FileViewerTest, TwentyTwoLinesAPageThenTheEndOnAnEmptyScreen) {
  // Exactly one full page: the page prompt appears although no line is left, and the end prompt
  // then comes on a cleared screen, on row 2.
  View(Numbered(1, 22));
  EXPECT_EQ(Line(1), "linea 1");
  EXPECT_EQ(Line(22), "linea 22");
  EXPECT_EQ(Line(23), "");
  EXPECT_EQ(Line(24), kPagePrompt);
  EXPECT_EQ(ShownAttr(1, 1), 0x07);  // the attribute the program started with

  Type("t.txt");
  user().Key('x').Key(13);  // only Enter or Esc answers
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_EQ(Lines(3), (std::vector<std::string>{"", kEndPrompt, ""}));
}

// On a terminal one row short, a prompt the text pushed down to row 25 is in view; one on
// row 24 is in view as the page starts.
TEST_F(FileViewerTest, APromptOnTheLastRowIsInViewOnAShortTerminal) {
  user().ShowRows(24);
  View(Numbered(1, 22));
  EXPECT_EQ(Line(24), kPagePrompt);
  EXPECT_EQ(user().ViewFirstRow(), 1);

  BootFiles();
  user().ShowRows(24);
  View(std::string(100, 'x') + "\r\n" + Numbered(2, 22));
  EXPECT_EQ(Line(25), kPagePrompt);
  EXPECT_EQ(user().ViewFirstRow(), 2);
}

TEST_F(FileViewerTest, EmptyLinesAreNeitherShownNorCounted) {
  std::string bytes;
  // Each numbered line is followed by further line ends with no text between them. Were those
  // counted, the page would be full long before "linea 22".
  for (int i = 1; i <= 23; ++i) bytes += "linea " + std::to_string(i) + "\r\n\r\n\r\r\n";
  View(bytes);
  EXPECT_EQ(Line(2), "linea 2");
  EXPECT_EQ(Line(22), "linea 22");
  EXPECT_EQ(Line(24), kPagePrompt);
}

// The expected rows run down to the end prompt, so its place is checked as well. In the backspace
// case "c" overwrites "b", three steps back stop at the first column, and "d" overwrites "a",
// giving "dc". The 300 characters are cut to 255, which is 3 * 80 + 15, and the rest of that line
// is dropped. The literal after \x1a is split because "de" would be read as more hex digits.
TEST_F(FileViewerTest, TheLineRules) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> rows;
    int bells = 0;
  } cases[] = {
      {"CR alone ends a line", "uno\rdos\r\n", {"uno", "dos", "", kEndPrompt}},
      {"LF alone moves down in one line", "a\nb\nc", {"a", " b", "  c", "", kEndPrompt}},
      {"a LF after the CR is the line end", "a\r\n\nb", {"a", "", "b", "", kEndPrompt}},
      {"Ctrl-Z ends the file",
       "antes\x1a"
       "despues\r\n",
       {"antes", "", kEndPrompt}},
      {"backspace moves back", "ab\bc\b\b\bd", {"dc", "", kEndPrompt}},
      {"the bell sounds and takes no cell", "x\ay", {"xy", "", kEndPrompt}, 1},
      {"300 characters: 255 over four rows",
       std::string(300, 'x') + "\r\nfin",
       {std::string(80, 'x'), std::string(80, 'x'), std::string(80, 'x'), std::string(15, 'x'),
        "fin", "", kEndPrompt}},
  };
  for (const auto& k : cases) {
    // A new machine for each case, so that rows and bells of the one before are not counted.
    BootFiles();
    View(k.bytes);
    EXPECT_EQ(Lines(static_cast<int>(k.rows.size())), k.rows) << k.what;
    EXPECT_EQ(user().Bells(), k.bells) << k.what;
  }
}

TEST_F(FileViewerTest, EveryOtherByteIsAGlyphInItsCell) {
  // The explicit length keeps the zero byte, which would otherwise end the string. The escape
  // sequences must land in cells as characters instead of clearing the screen or setting a title.
  View(std::string("\x1b[2J\x1b]0;t\x01\x00\x9b\xff", 12));
  const std::string expected("\x1b[2J\x1b]0;t\x01\x00\x9b\xff", 12);
  EXPECT_EQ(Shown(1, 1, 12), expected);
  EXPECT_EQ(Line(3), kEndPrompt);
}

TEST_F(FileViewerTest, EscAtAPromptBringsTheWindowBackForAnotherName) {
  // Thirty lines make a page of 22 and a second one of 8, so a prompt with text still to come is
  // waiting for Esc.
  View(Numbered(1, 30));
  ASSERT_EQ(Line(24), kPagePrompt);
  Type("t.txt");
  user().Key(27);
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_TRUE(AsksForAName());
  EXPECT_EQ(Shown(23, 10, 36), " Contenido De Archivo (por paginas) ");

  Type("t.txt");
  user().Key(13);  // the second page, then the end
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_EQ(Line(1), "linea 23");
  EXPECT_EQ(Line(8), "linea 30");
  EXPECT_EQ(Line(10), kEndPrompt);
}

TEST_F(FileViewerTest, NamesThatOpenNoFileReportTheirCodeAndAskAgain) {
  mkdir((c / "carpeta").c_str(), 0755);
  // Opening a FIFO for reading normally blocks until a writer comes, so a viewer that tried it
  // would hang this test.
  ASSERT_EQ(mkfifo((c / "tubo").c_str(), 0644), 0);
  RunUntilDry([] { FileViewer(&RecordStop); });
  // A copy of the page, since the boots below replace the machine whose frame it comes from.
  const PageBytes asking = *backend->LastFrame().page;
  const struct {
    const char* name;
    const char* heading;
  } cases[] = {
      {"nada.txt", "\" Archivo No Encontrado \""},
      {"carpeta", "\" Acceso Al Archivo Denegado \""},  // a directory as a file
      {"*.txt", "\" Archivo No Encontrado \""},
      {"..\\x.txt", "\" Encaminamiento No Encontrado \""},  // above the root
      {"Q:x.txt", "\" Número de Unidad De Disco Inválido \""},
      {"A:x.txt", "\" Unidad De Disco No Preparada \""},
      {"tubo", "\" Acceso Al Archivo Denegado \""},  // a FIFO is never opened
      {"CON", "\" Acceso Al Archivo Denegado \""},
  };
  // Each name runs twice: once to leave the error box standing and read its heading, once with
  // Enter to close the box and compare the screen behind it.
  for (const auto& k : cases) {
    BootFiles();
    Type(k.name);
    RunUntilDry([] { FileViewer(&RecordStop); });
    EXPECT_NE(Shown(12, 12, 59).find(Utf8ToCp437(k.heading)), std::string::npos) << k.name;
    BootFiles();
    Type(k.name);
    user().Key(13);
    RunUntilDry([] { FileViewer(&RecordStop); });
    EXPECT_TRUE(AsksForAName()) << k.name;
    // Nothing left of the box: the screen as it first asked (but for the space of a real
    // disk, which others write to meanwhile).
    for (int row = 1; row <= 25; ++row) {
      if (row == 17 || row == 18) continue;
      // A row is 80 cells of two bytes, character and attribute, so row 2 starts at byte 160.
      const auto from = asking.begin() + (row - 1) * 160;
      EXPECT_TRUE(
          std::equal(from, from + 160, backend->LastFrame().page->begin() + (row - 1) * 160))
          << k.name << ", row " << row;
    }
  }
}

TEST_F(FileViewerTest, AFailedReadIsReportedAndTriedAgainOrGivenUp) {
  // Reading a process's memory at offset 0 fails with an I/O error: a regular file that
  // opens but cannot be read.
  ASSERT_EQ(symlink("/proc/self", (c / "proc").c_str()), 0);
  // The link makes C:\PROC stand for the test's own process folder, so this name reaches its
  // memory file.
  Type("proc\\mem");
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_NE(Shown(12, 12, 59).find("\" Error De Lectura En El Disco \""), std::string::npos);

  BootFiles();
  Type("proc\\mem");
  user().Key(13);
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_EQ(Shown(28, 12, 26), "¿Intentar De Nuevo?  [S/N]"_cp);

  BootFiles();
  Type("proc\\mem");
  // Enter closes each error box and the letter answers the question after it. The second Enter is
  // needed because the repeated read fails too.
  user().Key(13).Key('s').Key(13).Key('n');  // the same read again, then given up
  RunUntilDry([] { FileViewer(&RecordStop); });
  EXPECT_TRUE(AsksForAName());
  // Giving up a read leads back to the name; it does not go through the stop function.
  EXPECT_TRUE(stopMessage.empty());
}

TEST_F(FileViewerTest, ACloseThatFailsIsTriedAgainOrEndsTheProgram) {
  int calls = 0;
  user().Key(13).Key('S');
  // The first call fails and the second succeeds, so a count of 2 proves that "S" ran the
  // operation once more and that success ended the loop.
  WithRetryOrStop([&] { return ++calls == 1 ? dos::kInvalidHandle : dos::kOk; }, &RecordStop);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(stopMessage.empty());

  // With no keys queued the run ends at the error box, which leaves its heading on the screen to
  // be read.
  RunUntilDry([] { WithRetryOrStop([] { return dos::kWriteError; }, &RecordStop); });
  EXPECT_NE(Shown(12, 12, 59).find("\" Error De Escritura En El Disco \""), std::string::npos);

  BootFiles();
  user().Key(13).Key('N');
  // RecordStop returns instead of ending the program, so the message can be checked after the
  // call.
  WithRetryOrStop([] { return dos::kWriteError; }, &RecordStop);
  EXPECT_EQ(stopMessage, "Error: (I/O)->DOS ó WINDOWS 95..98..2000..Millenium"_cp);
}

}  // namespace
}  // namespace tarmelon
