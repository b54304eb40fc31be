/*
 * Checks the text, position and colours of the graphics error box by reading cells back from the
 * page. Three of the tests go through Shown, which boots a machine, shows one code and returns the
 * page as it stood while the box waited. Expected text comes from GraphMessage in the full sweep
 * and from literals in the samples. The last test calls ReportError instead and compares the page
 * before and after.
 */
#include <set>

#include "Cp437.h"
#include "ErrorBoxReport.h"
#include "ErrorBoxTestSupport.h"
#include "GraphCatalogue.h"
#include "GraphErrorBox.h"
#include "MachineFixture.h"

namespace tarmelon {
namespace {

using Codes = std::initializer_list<std::int16_t>;

// The graphics library's result codes that have a description of their own.
const std::set<int> kGraphCodes = {-1, -2,  -3,  -4,  -5,  -6,  -7, -8,
                                   -9, -10, -11, -12, -13, -14, -18};

class GraphErrorBoxTest : public MachineTest {
 protected:
  PageBytes Shown(std::int16_t code) {
    Boot();
    // The Enter has to be queued before Show, because Show does not return until its Wait has read
    // a key.
    user().Key(13);
    RecordingBox<GraphErrorBox> box(*machine);
    box.Init();
    box.Show(code, 0);
    // Each Wait overwrites the recorded page, so a single wait proves that the page returned is
    // the one this code drew.
    EXPECT_EQ(box.waits, 1);
    return box.shown;
  }
};

TEST_F(GraphErrorBoxTest, EveryEntryReadsBackFromThePage) {
  for (int code = -25; code <= 10; ++code) {
    const auto c = static_cast<std::int16_t>(code);
    const auto lines = GraphMessage(c);
    // Code 0 has no entry, so its lines are the fallback; comparing data pointers tells a code's
    // own entry from that shared one, even if the texts were equal.
    EXPECT_EQ(lines.data() != GraphMessage(0).data(), kGraphCodes.count(code) == 1) << code;
    const PageBytes page = Shown(c);
    EXPECT_EQ(TextOf(page, 29, 10, 26), " MENSAJE DE ERROR GRAFICO ");
    std::string expected[3];
    for (auto& row : expected) row.assign(59, ' ');
    for (const MessageLine& l : lines) {
      ASSERT_GE(l.row, 12);
      ASSERT_LE(l.row, 14);
      ASSERT_LE(l.column + static_cast<int>(l.text.size()) - 1, 70) << code;
      // Maps screen cells to string positions: row 12, column 15 becomes expected[0] from index 3.
      // The assertions above keep the row index within 0 to 2 and the text within the 59 columns
      // 12 to 70.
      expected[l.row - 12].replace(static_cast<std::size_t>(l.column - 12), l.text.size(), l.text);
    }
    for (int row = 11; row <= 17; ++row) {
      const std::string want = row >= 12 && row <= 14 ? expected[row - 12] : std::string(59, ' ');
      EXPECT_EQ(TextOf(page, 12, row, 59), want) << "code " << code << " row " << row;
      EXPECT_EQ(AttrOf(page, 12, row), 14 + 16 * 4);
    }
  }
}

TEST_F(GraphErrorBoxTest, SampleEntriesAsWritten) {
  const PageBytes three = Shown(-3);
  EXPECT_EQ(TextOf(three, 15, 12, 52), "\"NO SE HA ENCONTRADO ARCHIVO CONTROLADOR DE GRAFICO\"");
  EXPECT_EQ(TextOf(three, 14, 14, 54), "VERIFIQUE LA EXISTENCIA DE LOS ARCHIVOS: *.BGI y *.CHR");
  for (std::int16_t code : Codes{-5, -6, -7, -9}) {
    EXPECT_EQ(TextOf(Shown(code), 23, 14, 35), "RETIRE DE MEMORIA RAM PROGRAMAS TSR") << code;
  }
  const PageBytes five = Shown(-5);
  EXPECT_EQ(TextOf(five, 25, 12, 31), "\"POCA MEMORIA LIBRE PARA CARGAR");
  EXPECT_EQ(TextOf(five, 25, 13, 28), " EL CONTROLADOR DE GRAFICOS\"");
  EXPECT_EQ(TextOf(Shown(-13), 22, 12, 37),
            std::string("\"ARCHIVO FUENTE CORRUPTO ó NO VALIDO\""_cp));
  for (std::int16_t code : Codes{-8, -11, -12, -13, -14, -18}) {
    ASSERT_EQ(GraphMessage(code).size(), 1u) << code;
    EXPECT_EQ(GraphMessage(code).front().row, 12) << code;
  }
}

TEST_F(GraphErrorBoxTest, UnknownCodesOnRowTwelve) {
  for (std::int16_t code : Codes{-15, -16, -17, 0, 5}) {
    const PageBytes p = Shown(code);
    EXPECT_EQ(TextOf(p, 30, 12, 19), "\"ERROR DESCONOCIDO\"") << code;
    EXPECT_EQ(TextOf(p, 12, 14, 59), std::string(59, ' ')) << code;
  }
}

TEST_F(GraphErrorBoxTest, SameBoxAndScreenGivenBack) {
  {
    auto cli = machine->video.InterruptsOff();
    // Seven is odd, so the bytes run through all 256 values before repeating. A page put back one
    // row off, 160 bytes, would differ by 96 in every byte.
    for (int i = 0; i < kPageBytes; ++i) machine->video.Set(i, static_cast<std::uint8_t>(i * 7));
  }
  const PageBytes before = Page();
  user().Extended(75);  // the Left arrow's scan code confirms here as well
  ReportError<GraphErrorBox>(-3);
  EXPECT_EQ(Page(), before);
  EXPECT_EQ(backend->Bells(), 3);
  // The live page is already restored here, so the box is looked for in the last frame the backend
  // was given.
  const PageBytes& last = *backend->LastFrame().page;
  EXPECT_EQ(TextOf(last, 29, 10, 26), " MENSAJE DE ERROR GRAFICO ");
  EXPECT_EQ(TextOf(last, 15, 12, 4), "\"NO ");
}

}  // namespace
}  // namespace tarmelon
