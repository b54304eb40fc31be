/*
 * Checks what the program shows and returns when its overlay file cannot be used. Two tests call
 * OverlayFailure directly with a code and a number of siren sounds, and read the explanation from
 * the screen rows. The other two run OverlayStart itself, once with too little heap, which must
 * end the program, and once with a usable file, which must leave the page untouched.
 */
#include <string>

#include "Cp437.h"
#include "MachineFixture.h"
#include "Overlay.h"
#include "OverlayStart.h"

namespace tarmelon {
namespace {

class OverlayStartTest : public MachineTest {
 protected:
  void TearDown() override { OverlayInitFrom("MIRVELAN.OVR", {}); }

  // The row as the console left it, without trailing blanks.
  std::string Line(int row) const {
    std::string s = Row(row);
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // erased.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  std::string At12(int row) const {
    // The row from column 12 on. The minimum keeps substr from throwing on a row shorter than 11
    // characters, which gives an empty string instead.
    return Line(row).substr(std::min<std::size_t>(11, Line(row).size()));
  }
};

TEST_F(OverlayStartTest, EachCodesExplanation) {
  const std::string credit = Settings{}.credit, contact = Settings{}.contact;
  struct Case {
    std::int16_t code;
    std::vector<std::pair<int, std::string>> lines;
    // The credit stands on this row and the contact on the next; only code -1 has them one row
    // higher, at 15 and 16.
    int creditRow;
  };
  const Case cases[] = {
      {-1,
       {{12, "          \" Error sin especificar \""},
        {14, "    Se desconoce el error...consultar a:"}},
       15},
      {-2,
       {{12, "         \" Archivo de Solapamiento No Encontrado  \""},
        {14, std::string("    El Archivo No Existe, El Nombre Es Incorrecto ó Su"_cp)},
        {15, "    Trayectoria Esta Equivocada.(Archivo: Mirvelan.ovr)"}},
       16},
      {-3, {{12, "             \" Memoria Insuficiente \""}}, 16},
      {-4,
       {{12, "    \" Error de lectura en archivo .OVR \""},
        {14, std::string(" Error en CRC(Comprobación Redundante Ciclica)"_cp)},
        {15, " Consiga Archivo .OVR nuevo con:"}},
       16},
      {-5, {{12, "              \" Controlador de EMS no cargado \""}}, 16},
      {-6, {{12, "                   \"Memoria EMS insuficiente \""}}, 16},
      {-7, {{12, "                     \"Error Desconocido \""}}, 16},
      {5, {{12, "                     \"Error Desconocido \""}}, 16},
  };
  for (const Case& c : cases) {
    Boot();
    // Only Enter ends the wait; the letters before it are read and dropped.
    user().Keys("ab").Key(27).Key(13);
    OverlayFailure(c.code, 3);
    EXPECT_EQ(backend->Bells(), 3) << c.code;
    EXPECT_TRUE(machine->pump.Keys().empty()) << c.code;
    std::vector<int> used;
    for (const auto& [row, text] : c.lines) {
      EXPECT_EQ(At12(row), text) << c.code << " row " << row;
      // At12 cuts off the first eleven columns, so they are checked here on their own.
      EXPECT_EQ(Line(row).substr(0, 11), std::string(11, ' ')) << c.code;
      used.push_back(row);
    }
    EXPECT_EQ(At12(c.creditRow), credit) << c.code;
    EXPECT_EQ(At12(c.creditRow + 1), contact) << c.code;
    used.push_back(c.creditRow);
    used.push_back(c.creditRow + 1);
    EXPECT_EQ(Line(18), "                        Pulse <ENTER> Para Continuar") << c.code;
    // Every row not claimed by the explanation, the credit, the contact or the prompt must be
    // blank, so a stray line fails the test too.
    for (int row = 1; row <= 25; ++row) {
      if (row == 18 || std::find(used.begin(), used.end(), row) != used.end()) continue;
      EXPECT_EQ(Line(row), "") << c.code << " row " << row;
    }
    EXPECT_EQ(Attr(12, 12), 0x07) << "the colours of the program's start";
  }
}

TEST_F(OverlayStartTest, SirenSoundsWhateverTheSoundSetting) {
  Toolkit().soundEnabled = false;
  user().Key(13);
  OverlayFailure(-2, 2);
  EXPECT_EQ(backend->Bells(), 2);
}

TEST_F(OverlayStartTest, FailureEndsWithStatusOneAndLeavesItsText) {
  Settings s;
  // One byte short of the buffer is enough to fail, and it leads to the explanation of code -3.
  s.heapBytes = kOverlayBufferBytes - 1;  // the file is found, its buffer does not fit
  Boot(s);
  user().Key(13);
  EXPECT_EQ(ExitStatusOf([] { OverlayStart(); }), 1);
  EXPECT_EQ(At12(12), "             \" Memoria Insuficiente \"");
  // The cursor row counts from 0 and the text rows from 1; the prompt is on row 18, so two line
  // ends lead to row 20.
  EXPECT_EQ(machine->video.Cursor().row + 1, 20) << "two line ends below the prompt";
  const std::string left = LeftText(machine->video);
  EXPECT_NE(left.find("Memoria Insuficiente"), std::string::npos);
  EXPECT_NE(left.find("Pulse <ENTER> Para Continuar"), std::string::npos);
}

TEST_F(OverlayStartTest, UsableFileDrawsNothing) {
  const PageBytes before = Page();
  OverlayStart();  // the build's overlay file lies beside the tests
  EXPECT_EQ(Page(), before);
  EXPECT_NE(OverlayModule(), nullptr);
}

}  // namespace
}  // namespace tarmelon
