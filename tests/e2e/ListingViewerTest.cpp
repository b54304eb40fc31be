// The directory listing, the file search and the paged viewer from the menu on a real
// terminal, on a temporary folder mapped as drive C:.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "DesktopSession.h"

namespace tarmelon::e2e {
namespace {

namespace fs = std::filesystem;

// Drives three read-only views of the mapped folder: the listing and the search, which share one
// chooser window, and the viewer, which asks for a name and shows the file page by page. Each test
// writes its files first, opens a window from the menu, and compares screen cells with what those
// files must produce. Leaving a view returns to the window it came from, and one more Esc or a
// click on the close box returns to the menu. The last test also reads the raw bytes sent to the
// terminal.
class ListingViewerE2e : public DesktopSession {
 protected:
  void SetUp() override {
    DesktopSession::SetUp();
    Start({{"TARMELON_DRIVE_C", Drive('c')}, {"TARMELON_DELAY_SCALE", "0.5"}});
  }

  void OpenListing() { Open({5, 6}, "Listar Directorio Con Comodines y Buscar Archivo"); }
  void OpenViewer() { Open({16, 9}, "Contenido De Archivo (por paginas)"); }
  bool ShowsChooser() { return Shows(13, "Elija Su Opcion:"); }
  // The dialog is gone: the desktop's fill where its corner stood, the bar above.
  void ExpectBackAtTheMenu() {
    ASSERT_TRUE(session_->WaitFor([&] { return Vt().At(10, 10).ch == 0xB0; })) << Rows();
    EXPECT_NE(Vt().Text(1).find("DIRECTORIO"), std::string::npos);
  }
};

TEST_F(ListingViewerE2e, ListsAFolderWithASubdirectoryAHiddenFileAndALongName) {
  fs::create_directory(Host("sub"));
  Write(".oculto", "1");
  Write("un nombre largo.texto", "12345");
  Write("a.txt", "hola");
  OpenListing();
  ASSERT_TRUE(ShowsChooser()) << Rows();
  session_->Type("1");
  ASSERT_TRUE(session_->WaitForText(13, "Especificador de Archivos")) << Rows();
  Enter("*.*");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows("OSTRELIA ...Pulse <Enter>..."); })) << Rows();
  EXPECT_EQ(Vt().Text(2).substr(0, 26), "-A-S-H-R Volumen  TARMELON");
  // The leading dot is dropped from the short name, and the file shows as hidden with +H.
  EXPECT_EQ(Vt().Text(4).substr(0, 33), "-A-S+H-R  OCULTO~1              1");
  EXPECT_EQ(Vt().Text(5).substr(0, 33), "-A-S-H-R  A         .TXT        4");
  EXPECT_EQ(Vt().Text(6).substr(0, 39), "<DIR> -A-S-H-R  SUB                   0");
  // The short name is built from the long one: blanks go, the first six letters in capitals get
  // ~1, and the extension is cut to three, so "un nombre largo.texto" gives UNNOMB~1 .TEX.
  EXPECT_EQ(Vt().Text(7).substr(0, 33), "-A-S-H-R  UNNOMB~1  .TEX        5");
  // The volume label counts as an entry: one label, three files and one directory make 5.
  EXPECT_EQ(Vt().Text(8), "En Total son 5 Archivo(s)");
  EXPECT_EQ(Vt().Text(9), "Realmente es: MS-DOS Versión 7.10");
  const VtCell cell = Vt().At(1, 4);
  EXPECT_EQ(cell.fg, 7);  // the attribute the program started with
  EXPECT_EQ(cell.bg, 0);
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitFor([&] { return ShowsChooser(); })) << Rows();
  session_->Type("\x1b");
  ExpectBackAtTheMenu();
}

TEST_F(ListingViewerE2e, SearchesAFileAlongTwoDirectoriesAndClosesByClicks) {
  fs::create_directory(Host("dir1"));
  fs::create_directory(Host("dir2"));
  fs::create_directory(Host("dir1/buscado.txt"));  // a directory of that name: no match
  Write("dir2/buscado.txt", "x");
  // Mode 0444 is what makes the result window report a read-only file below.
  chmod(Host("dir2/buscado.txt").c_str(), 0444);
  OpenListing();
  session_->MouseSgr(2, 46, 13, true);  // "[2]" with the right button, a slow click
  ASSERT_TRUE(session_->WaitForText(13, "Introduzca Nombre de Archivo:")) << Rows();
  // The release is sent only after the next window is up, so the press alone must have made the
  // choice.
  session_->MouseSgr(2, 46, 13, false);
  Enter("buscado.txt");
  // The directories are separated by a semicolon. dir1 holds only a directory of that name, so the
  // search has to go on to dir2.
  Enter("dir1;dir2");
  ASSERT_TRUE(session_->WaitForText(6, "Archivo Encontrado")) << Rows();
  EXPECT_EQ(Vt().Cells(5, 8, 30), " El Archivo: dir2\\buscado.txt ");
  EXPECT_NE(Vt().Text(11).find("EL ARCHIVO ES DE SOLO LECTURA"), std::string::npos);
  EXPECT_NE(Vt().Text(15).find("NO SE TRATA DE UN DIRECTORIO"), std::string::npos);
  session_->Click(35, 19);  // "<ENTER>"
  ASSERT_TRUE(session_->WaitFor([&] { return ShowsChooser(); })) << Rows();
  session_->Click(69, 10);  // the close box
  ExpectBackAtTheMenu();
}

TEST_F(ListingViewerE2e, ViewsAThirtyLineFileAndLeavesWithEscAtTheFirstPrompt) {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "Linea numero " + std::to_string(i) + "\r\n";
  Write("treinta.txt", text);
  OpenViewer();
  Enter("treinta.txt");
  ASSERT_TRUE(session_->WaitForText(24, " Oprime [ENTER] Para Continuar...[Esc] Para Salir..."))
      << Rows();
  EXPECT_EQ(Vt().Text(1), "Linea numero 1");
  EXPECT_EQ(Vt().Text(22), "Linea numero 22");
  EXPECT_FALSE(Shows("Linea numero 23"));
  session_->Type("\x1b");
  ASSERT_TRUE(session_->WaitForText(10, "Contenido De Archivo (por paginas)")) << Rows();
  // The title can be back before the rest of the window; the cursor in the name field shows that
  // it is ready for the Esc.
  ASSERT_TRUE(session_->WaitFor([&] {
    return Vt().CursorRow() == 13 && Vt().CursorColumn() == 39;
  })) << Rows();
  session_->Type("\x1b");
  ExpectBackAtTheMenu();
}

TEST_F(ListingViewerE2e, ViewsABinaryFileAsGlyphs) {
  std::string bytes;
  // The 128 high bytes, five control bytes and the zeros contain no line end, so the viewer gets
  // them as one line.
  for (int b = 128; b < 256; ++b) bytes += static_cast<char>(b);
  bytes += std::string("\x01\x02\x03\x1b\x7f", 5);
  bytes += std::string(5000, '\0');
  Write("datos.bin", bytes);
  OpenViewer();
  Enter("datos.bin");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows(" Pulse [ENTER] Para Continuar..."); }))
      << Rows();
  // The first 255 bytes of the one line, each in its cell as its glyph.
  for (int i = 0; i < 128; ++i) {
    // The line wraps at 80 columns: i = 79 is column 80 of row 1, and i = 80 is column 1 of row 2.
    EXPECT_EQ(Vt().At(i % 80 + 1, i / 80 + 1).ch, 128 + i) << i;
  }
  // The last high byte, i = 127, stands in column 48 of row 2, so the control bytes follow from
  // column 49.
  EXPECT_EQ(Vt().Cells(49, 2, 5), std::string("\x01\x02\x03\x1b\x7f", 5));
  session_->Type("\r");
  ASSERT_TRUE(session_->WaitForText(10, "Contenido De Archivo (por paginas)")) << Rows();
  session_->Type("\x1b");
  ExpectBackAtTheMenu();
}

TEST_F(ListingViewerE2e, EscapeSequencesInAFileNeverReachTheTerminal) {
  // The literal is split after \x1b and \x9b because the c and the 2 that follow are hex digits
  // and would be read as part of the escape.
  const std::string sequences =
      "\x1b[2J\x1b[H\x1b[?1049l\x1b[?1000l\x1b[?1006l\x1b[?25l\x1b]0;TITULO\x1b\\"
      "\x1b[5;10r\x1b[31;44m\x1b(0\x1b"
      "c\x9b"
      "2J\x1bP+q\x1b\\";
  std::string text;
  for (int i = 0; i < 5; ++i) text += sequences + "\r\n";
  Write("escapes.txt", text);
  OpenViewer();
  // Measured once the dialog is open and before the name is sent, so all output for the file falls
  // after this mark.
  const std::size_t sentBefore = Vt().Received().size();
  Enter("escapes.txt");
  ASSERT_TRUE(session_->WaitFor([&] { return Shows(" Pulse [ENTER] Para Continuar..."); }))
      << Rows();
  const std::string sent = Vt().Received().substr(sentBefore);
  // Only some of the file's sequences are searched for; the clear-screen one is covered by the
  // cell check below. The search is by bytes, so a 0x9b inside a glyph's UTF-8 encoding would fail
  // it as well.
  for (const char* raw : {"\x1b[?1049l", "\x1b[?1000l", "\x1b]0;", "\x1b[5;10r",
                          "\x1b"
                          "c",
                          "\x9b", "\x1bP+q", "\x1b(0"}) {
    // The message skips the first byte, so a failure does not print a live escape sequence on the
    // tester's own terminal.
    EXPECT_EQ(sent.find(raw), std::string::npos) << "sent raw: " << raw + 1;
  }
  // The terminal is as the program keeps it, and the file's bytes stand in their cells.
  EXPECT_TRUE(Vt().AltScreen());
  EXPECT_TRUE(Vt().MouseReporting());
  // The escape byte takes a cell of its own, so the four bytes of the first sequence fill columns
  // 1 to 4.
  EXPECT_EQ(Vt().Cells(1, 1, 4), "\x1b[2J");
  // The file also asks for red on blue; the unchanged colours show that this was not obeyed.
  EXPECT_EQ(Vt().At(1, 1).fg, 7);
  EXPECT_EQ(Vt().At(1, 1).bg, 0);
  session_->Type("\r");
  // Whatever the file held, the window and the menu come back whole in their places.
  ASSERT_TRUE(session_->WaitForText(10, "Contenido De Archivo (por paginas)")) << Rows();
  // A scroll region or a character set left over from the file would displace or garble this label
  // on row 21.
  EXPECT_EQ(Vt().Cells(12, 21, 5), "[Esc]");
  session_->Type("\x1b");
  ExpectBackAtTheMenu();
}

}  // namespace
}  // namespace tarmelon::e2e
