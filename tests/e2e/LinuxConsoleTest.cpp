// The desktop on the Linux console itself, where the machine has a spare virtual terminal and
// the tests run as root: read back from the kernel's copy of the screen, each cell is a glyph
// of the console's font and a VGA attribute, the very page the program models. In a UTF-8
// locale every glyph is the page's code page 437 byte. In the C locale the program sends
// ASCII and the terminal's line set, so the console shows the VT100 line characters from its
// font: single lines for double ones, the medium shade for the light one, ASCII look-alikes
// for the accented letters; the full block and the colours are the same.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <csignal>
#include <memory>
#include <regex>
#include <string>

#include "ConsoleSession.h"
#include "Cp437.h"

namespace tarmelon::e2e {
namespace {

struct Locale {
  const char* name;      // LC_ALL
  std::uint8_t fill;     // the desktop's light shade
  const char* aboutTop;  // the About box's top row, columns 18 to 53
  const char* version;
  const char* dialogTop;  // the Change Directory window's top row, columns 10 to 71
};

const Locale kUtf8{"C.UTF-8", 0xB0, "╔═════════════ Acerca ═════════════╗", "Versión I",
                   "╔════════════════════ Cambiar Directorio ════════════════════╗"};
const Locale kC{"C", 0xB1, "┌───────────── Acerca ─────────────┐", "Version I",
                "┌──────────────────── Cambiar Directorio ────────────────────┐"};

void PrintTo(const Locale& l, std::ostream* os) {
  *os << l.name;
}

class LinuxConsole : public ::testing::TestWithParam<Locale> {
 protected:
  void SetUp() override {
    std::string whyNot;
    console_ = VirtualConsole::Claim(whyNot);
    if (!console_) GTEST_SKIP() << "no Linux console to test on: " << whyNot;
    session_ = std::make_unique<ConsoleSession>(
        *console_, TARMELON_PROGRAM,
        std::vector<std::pair<std::string, std::string>>{{"TARMELON_DELAY_SCALE", "0"},
                                                         {"LC_ALL", GetParam().name}});
  }
  // The program goes before the console is given back.
  void TearDown() override { session_.reset(); }

  VirtualConsole& Vt() { return *console_; }
  std::string Rows() { return e2e::Rows(*console_); }
  std::string Text(int column, int row, int length) {
    return Cp437ToUtf8(console_->Glyphs(column, row, length), true);
  }
  // Every cell of the row from `column` to `last` has `attribute`.
  bool Coloured(int row, int column, int last, std::uint8_t attribute) {
    for (int c = column; c <= last; ++c) {
      if (console_->At(c, row).attribute != attribute) return false;
    }
    return true;
  }
  bool AboutShown() { return console_->Glyphs(34, 19, 2) == "OK"; }
  bool Blank() {
    for (int row = 1; row <= console_->Rows(); ++row) {
      if (!console_->Text(row).empty() || !Coloured(row, 1, console_->Columns(), 0x07)) {
        return false;
      }
    }
    return true;
  }

  std::unique_ptr<VirtualConsole> console_;
  std::unique_ptr<ConsoleSession> session_;
};

TEST_P(LinuxConsole, TheFirstScreenIsThePage) {
  const Locale& l = GetParam();
  ASSERT_TRUE(session_->WaitFor([&] { return AboutShown(); })) << Rows();
  // The bar's strip of full blocks, light grey on white: the white background is the blink
  // bit, as on the adapter.
  EXPECT_EQ(Vt().Glyphs(1, 1, 80), std::string(80, '\xDB'));
  EXPECT_TRUE(Coloured(1, 1, 80, 0xF7));
  // The desktop: blue on light grey.
  EXPECT_EQ(Vt().Glyphs(1, 2, 80), std::string(80, static_cast<char>(l.fill)));
  EXPECT_TRUE(Coloured(2, 1, 80, 0x71));
  // The title box, white on red, behind the About box and its shadow.
  EXPECT_TRUE(Coloured(4, 18, 34, 0x4F));
  EXPECT_EQ(Text(18, 5, 36), l.aboutTop) << Rows();
  EXPECT_EQ(Vt().At(17, 6).attribute, 0x08);
  EXPECT_EQ(Text(19, 10, 20), std::string("           ") + l.version);
  EXPECT_EQ(Vt().Text(25), "    tarmelon@ostrelia.example");
  // The button, white on green with its letter in yellow, and its own shadow.
  EXPECT_TRUE(Coloured(18, 29, 41, 0x2F));
  EXPECT_EQ(Vt().At(35, 19).attribute, 0x2E);
  EXPECT_TRUE(Coloured(21, 28, 40, 0x00));
}

TEST_P(LinuxConsole, TheBarAPullDownADialogAndTheFarewell) {
  const Locale& l = GetParam();
  ASSERT_TRUE(session_->WaitFor([&] { return AboutShown(); })) << Rows();
  ASSERT_TRUE(session_->Type("\r"));
  ASSERT_TRUE(session_->WaitFor([&] { return Coloured(1, 5, 14, 0x20); })) << Rows();
  EXPECT_EQ(Vt().Text(1).rfind("████DIRECTORIO█ARCHIVO█ESTADISTICAS█DATOS DEL SISTEMA", 0), 0u)
      << Vt().Text(1);
  EXPECT_TRUE(Coloured(1, 15, 15, 0xF7) && Coloured(1, 16, 22, 0x70));

  ASSERT_TRUE(session_->Type("\r"));
  ASSERT_TRUE(session_->WaitForText(24, " ES POSIBLE CAMBIAR DE DIRECTORIO")) << Rows();
  EXPECT_EQ(Text(4, 3, 18), "CAMBIAR DIRECTORIO");
  EXPECT_TRUE(Coloured(3, 4, 21, 0x20));
  EXPECT_TRUE(Coloured(4, 4, 19, 0x70));
  ASSERT_TRUE(session_->Type("\x1b[B"));
  ASSERT_TRUE(session_->WaitFor([&] { return Coloured(4, 4, 19, 0x20); })) << Rows();
  EXPECT_TRUE(Coloured(3, 4, 21, 0x70));
  ASSERT_TRUE(session_->Type("\x1b[A"));
  ASSERT_TRUE(session_->WaitFor([&] { return Coloured(3, 4, 21, 0x20); })) << Rows();

  ASSERT_TRUE(session_->Type("\r"));
  ASSERT_TRUE(session_->WaitForText(10, "Cambiar Directorio")) << Rows();
  EXPECT_EQ(Text(10, 10, 62), l.dialogTop) << Rows();
  EXPECT_EQ(Text(12, 12, 19), "Directorio Actual: ");
  EXPECT_EQ(Text(12, 13, 10), "Cambiar a:");
  EXPECT_TRUE(Coloured(10, 10, 71, 0x70));
  EXPECT_EQ(Vt().At(9, 11).attribute, 0x08);
  ASSERT_TRUE(session_->Type("\x1b"));
  // The screen under it comes back: the title box again.
  ASSERT_TRUE(session_->WaitFor([&] {
    return Text(18, 5, 17).find("Ostrelia") != std::string::npos;
  })) << Rows();

  ASSERT_TRUE(session_->Type("\r\x1b[A"));  // up wraps to TERMINAR PROGRAMA
  ASSERT_TRUE(session_->WaitForText(24, " SE FINALIZA TOTALMENTE EL PROGRAMA")) << Rows();
  ASSERT_TRUE(session_->Type("\r"));
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status;
  // On the console's only screen, cleared, in its own colours.
  EXPECT_EQ(Vt().Text(1), "GRACIAS POR USAR ESTE PROGRAMA DE: OSTRELIA");
  EXPECT_TRUE(
      std::regex_match(Vt().Text(2), std::regex("Tiempo Transcurrido: 00:00:\\d\\d\\.\\d\\d")))
      << Vt().Text(2);
  for (int row = 3; row <= Vt().Rows(); ++row) EXPECT_EQ(Vt().Text(row), "") << "row " << row;
  for (int row = 1; row <= Vt().Rows(); ++row) {
    EXPECT_TRUE(Coloured(row, 1, Vt().Columns(), 0x07)) << "row " << row;
  }
}

// There is no alternate screen to leave: an end by a signal clears the desktop as the
// program's own end does.
TEST_P(LinuxConsole, ASignalLeavesACleanScreen) {
  ASSERT_TRUE(session_->WaitFor([&] { return AboutShown(); })) << Rows();
  session_->Signal(SIGTERM);
  const auto status = session_->WaitForExit();
  ASSERT_TRUE(status.has_value());
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  EXPECT_TRUE(Blank()) << Rows();
}

std::string LocaleName(const ::testing::TestParamInfo<Locale>& param) {
  return param.param.name[1] == '.' ? "Utf8" : "C";
}

INSTANTIATE_TEST_SUITE_P(Locales, LinuxConsole, ::testing::Values(kUtf8, kC), LocaleName);

}  // namespace
}  // namespace tarmelon::e2e
