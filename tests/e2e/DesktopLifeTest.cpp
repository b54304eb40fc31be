// The desktop's start and end on a real terminal: the title screen cell for cell, the
// refusals, the heap stop, the monochrome screen and the end through the menu; the terminal
// is given back each time with the program's last text on the normal screen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <cstring>
#include <memory>
#include <regex>
#include <string>

#include "Cp437.h"
#include "PtySession.h"

namespace tarmelon::e2e {
namespace {

using Env = std::vector<std::pair<std::string, std::string>>;

std::unique_ptr<PtySession> Start(Env env, std::vector<std::string> args = {}) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.arguments = std::move(args);
  env.emplace_back("TARMELON_DELAY_SCALE", "0");
  o.environment = std::move(env);
  return std::make_unique<PtySession>(o);
}

bool AboutShown(VtScreen& vt) {
  return vt.Cells(34, 19, 2) == "OK";
}

int ExitStatus(PtySession& s) {
  const auto status = s.WaitForExit();
  EXPECT_TRUE(status.has_value());
  if (!status || !WIFEXITED(*status)) return -1;
  return WEXITSTATUS(*status);
}

void ExpectGivenBack(PtySession& s) {
  EXPECT_FALSE(s.Screen().AltScreen());
  EXPECT_FALSE(s.Screen().MouseReporting());
  EXPECT_TRUE(s.Screen().CursorVisible());
}

TEST(Desktop, TitleScreenCellForCell) {
  auto s = Start({});
  VtScreen& vt = s->Screen();
  ASSERT_TRUE(s->WaitFor([&] { return AboutShown(vt); })) << vt.Text(19);
  s->Type("k");
  // Back whole: the title box, and the fill where the About box stood.
  ASSERT_TRUE(s->WaitFor([&] {
    return !AboutShown(vt) && vt.Cells(19, 6, 15) == "    Tarmelon   " && vt.At(40, 20).ch == 176;
  }));
  // The desktop fill: light shade, blue on light grey, on every row but the bar's and the
  // menu's help and status lines.
  for (int row = 2; row <= 23; ++row) {
    for (int col : {1, 2, 40, 79, 80}) {
      if (row >= 4 && row <= 8 && col >= 17 && col <= 35) continue;
      const VtCell c = vt.At(col, row);
      ASSERT_EQ(c.ch, 176) << col << "," << row;
      ASSERT_EQ(c.fg, 1) << col << "," << row;
      ASSERT_EQ(c.bg, 7) << col << "," << row;
    }
  }
  // The title box: organisation line on row 5, program title on row 6, double frame.
  EXPECT_EQ(vt.Cells(18, 4, 17), std::string("╔═══════════════╗"_cp));
  EXPECT_EQ(vt.Cells(18, 5, 17), std::string("║   Ostrelia    ║"_cp));
  EXPECT_EQ(vt.Cells(18, 6, 17), std::string("║    Tarmelon   ║"_cp));
  EXPECT_EQ(vt.Cells(18, 7, 17), std::string("╚═══════════════╝"_cp));
  const VtCell title = vt.At(22, 6);
  EXPECT_EQ(title.fg, 15);
  EXPECT_EQ(title.bg, 4);
  // The shadow: dark grey on black over the fill, its characters kept.
  for (int row = 5; row <= 8; ++row) {
    const VtCell c = vt.At(17, row);
    EXPECT_EQ(c.ch, 176) << row;
    EXPECT_EQ(c.fg, 8) << row;
    EXPECT_EQ(c.bg, 0) << row;
  }
  for (int col = 18; col <= 33; ++col) EXPECT_EQ(vt.At(col, 8).fg, 8) << col;
  EXPECT_EQ(vt.At(34, 8).fg, 1) << "the shadow ends below the box";
  // The bar strip stays as white-on-grey blocks where no title stands.
  const VtCell strip = vt.At(80, 1);
  EXPECT_EQ(strip.ch, 219);
  EXPECT_EQ(strip.fg, 7);
  EXPECT_EQ(strip.bg, 15 & 7);
  EXPECT_TRUE(strip.blink) << "a background of 15 sets the blink bit";
  EXPECT_FALSE(vt.CursorVisible());
  s->Signal(SIGTERM);
  s->WaitForExit();
}

TEST(Desktop, EndsThroughTerminateWithTheFarewell) {
  auto s = Start({});
  VtScreen& vt = s->Screen();
  ASSERT_TRUE(s->WaitFor([&] { return AboutShown(vt); }));
  s->Type("\r");
  ASSERT_TRUE(s->WaitFor([&] { return !AboutShown(vt); }));
  s->Type("\r");      // open DIRECTORIO
  s->Type("\x1b[A");  // up wraps to its last item
  ASSERT_TRUE(s->WaitForText(24, " SE FINALIZA TOTALMENTE EL PROGRAMA")) << vt.Text(24);
  s->Type("\r");
  EXPECT_EQ(ExitStatus(*s), 0);
  ExpectGivenBack(*s);
  EXPECT_EQ(vt.Text(1), "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA");
  EXPECT_TRUE(std::regex_match(vt.Text(2), std::regex("Tiempo Transcurrido: 00:00:0\\d\\.\\d\\d")))
      << vt.Text(2);
}

// The desktop on a terminal described as the Linux console, past its About box.
std::unique_ptr<PtySession> OnTheLinuxConsole() {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.term = "linux";  // no alternate screen: the desktop is drawn on the normal one
  o.environment = {{"TARMELON_DELAY_SCALE", "0"}};
  auto s = std::make_unique<PtySession>(o);
  EXPECT_TRUE(s->WaitFor([&] { return AboutShown(s->Screen()); }));
  s->Type("\r");
  EXPECT_TRUE(s->WaitFor([&] { return !AboutShown(s->Screen()); }));
  return s;
}

TEST(Desktop, OnTheLinuxConsoleTheFarewellStandsOnACleanScreen) {
  const auto session = OnTheLinuxConsole();
  PtySession& s = *session;
  VtScreen& vt = s.Screen();
  s.Type("\r\x1b[A");
  ASSERT_TRUE(s.WaitForText(24, " SE FINALIZA TOTALMENTE EL PROGRAMA")) << vt.Text(24);
  s.Type("\r");
  EXPECT_EQ(ExitStatus(s), 0);
  EXPECT_EQ(vt.Text(1), "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA");
  EXPECT_EQ(vt.Text(2).rfind("Tiempo Transcurrido: ", 0), 0u) << vt.Text(2);
  for (int row = 3; row <= 25; ++row) EXPECT_EQ(vt.Text(row), "") << "row " << row;
}

// Ended by a signal there, the desktop does not stay under the shell's prompt either.
TEST(Desktop, OnTheLinuxConsoleASignalLeavesACleanScreen) {
  for (const int sig : {SIGTERM, SIGHUP, SIGSEGV}) {
    SCOPED_TRACE(strsignal(sig));
    const auto session = OnTheLinuxConsole();
    PtySession& s = *session;
    VtScreen& vt = s.Screen();
    s.Signal(sig);
    const auto status = s.WaitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == sig);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(vt.Text(row), "") << "row " << row;
    EXPECT_TRUE(vt.At(1, 1).defaultColours);
    EXPECT_TRUE(vt.CursorVisible());
  }
}

TEST(Desktop, RefusesAnOldDosWithoutTakingTheScreen) {
  auto s = Start({{"TARMELON_DOS_VERSION", "6.22"}});
  EXPECT_EQ(ExitStatus(*s), 0);
  VtScreen& vt = s->Screen();
  EXPECT_EQ(vt.Received().find("\x1b[?1049h"), std::string::npos) << "no full-screen output";
  EXPECT_EQ(vt.Bells(), 1);
  EXPECT_EQ(vt.Text(1),
            "  !Lo Siento!...Este programa no se puede ejecutar en MS-DOS: 6.22 o anterior");
  EXPECT_EQ(vt.Text(3), "  ...versiones MS-DOS: 6.22 ó inferiores no son adecuadas.");
  EXPECT_EQ(vt.Text(7), "   tarmelon@ostrelia.example");
  ExpectGivenBack(*s);
}

TEST(Desktop, RefusesChristmasDay) {
  auto s = Start({{"TARMELON_CLOCK", "2030-12-25T09:00:00"}, {"TARMELON_CREDIT", "Ñandú"}});
  EXPECT_EQ(ExitStatus(*s), 0);
  VtScreen& vt = s->Screen();
  EXPECT_EQ(vt.Text(1), "!Lo Siento!...!Rechazo la Fecha de la PC...");
  EXPECT_EQ(vt.Text(2), " ...Cambiela y Reinicie el Programa!...Ñandú");
  ExpectGivenBack(*s);
}

TEST(Desktop, HeapStopWaitsForEnterAndEnds) {
  auto s = Start({{"TARMELON_HEAP", "20000"}});  // the overlay buffer fits, the menu does not
  VtScreen& vt = s->Screen();
  ASSERT_TRUE(s->WaitForText(1, "       \" Desbordamiento De La Memoria Del Montón \""))
      << vt.Text(1);
  ASSERT_TRUE(s->WaitFor([&] {
    return vt.Text(7) == "Oprima <Enter>...!Se Reiniciará el Sistema Operativo!";
  })) << vt.Text(7);
  EXPECT_EQ(vt.Text(2), "La Memoria Asignada Al Montón Es Insuficiente Para Varia-");
  EXPECT_EQ(vt.Text(5), "Se abortó el programa para evitar pérdida de datos.");
  s->Type("\x1b");
  s->Type("xq ");
  EXPECT_FALSE(s->WaitForExit(300ms).has_value()) << "only Enter ends the stop";
  s->Type("\r");
  EXPECT_EQ(ExitStatus(*s), 3);
  ExpectGivenBack(*s);
  EXPECT_EQ(vt.Text(1), "Tarmelon terminó: memoria del montón insuficiente.");
}

TEST(Desktop, MonochromeWithNoColor) {
  auto s = Start({{"NO_COLOR", "1"}});
  VtScreen& vt = s->Screen();
  ASSERT_TRUE(s->WaitFor([&] { return AboutShown(vt); }));
  s->Type("k");
  ASSERT_TRUE(
      s->WaitFor([&] { return !AboutShown(vt) && vt.Cells(19, 6, 15) == "    Tarmelon   "; }));
  // Black on light grey shows reversed on a monochrome screen, in the default colours.
  const VtCell fill = vt.At(1, 10);
  EXPECT_EQ(fill.ch, 176);
  EXPECT_TRUE(fill.reverse);
  EXPECT_TRUE(fill.defaultColours);
  EXPECT_TRUE(vt.At(22, 6).reverse) << "title box 0 on 7";
  EXPECT_FALSE(vt.At(80, 1).reverse) << "bar strip: white blocks on black";
  EXPECT_TRUE(vt.At(80, 1).bold);
  s->Signal(SIGTERM);
  s->WaitForExit();
}

TEST(Desktop, RefusesToRunWithoutATerminal) {
  PtyOptions o;
  o.program = TARMELON_PROGRAM;
  o.stdinIsTerminal = false;
  PtySession s(o);
  const auto status = s.WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) != 0);
  EXPECT_EQ(s.Screen().Received().find("\x1b[?1049h"), std::string::npos);
}

TEST(Desktop, MalformedSettingNamesTheVariable) {
  auto s = Start({{"TARMELON_HEAP", "mucho"}});
  EXPECT_EQ(ExitStatus(*s), 2);
  EXPECT_NE(s->Screen().Text(1).find("TARMELON_HEAP"), std::string::npos) << s->Screen().Text(1);
}

}  // namespace
}  // namespace tarmelon::e2e
