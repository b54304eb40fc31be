/*
 * Boots a machine with a chosen clock date, has DateSentence write that date at a column and row,
 * then reads the page back. Text and colours are both checked, up to the cells just outside the
 * sentence. Calls with a position out of range are compared with the page and attribute taken
 * beforehand.
 */
#include "DateSentence.h"
#include "MachineFixture.h"

namespace tarmelon {
namespace {

using DateSentenceTest = MachineTest;

TEST_F(DateSentenceTest, SpanishDayAndMonthNames) {
  struct Case {
    int year, month, day;
    std::string sentence;
  };
  for (const Case& c : {Case{2001, 3, 5, "LUNES 5 DE MARZO DE 2001"},
                        {2001, 9, 26, "MIERCOLES 26 DE SEPTIEMBRE DE 2001"},
                        {2001, 3, 2, "VIERNES 2 DE MARZO DE 2001"},
                        {2000, 1, 2, "DOMINGO 2 DE ENERO DE 2000"},
                        {2004, 2, 29, "DOMINGO 29 DE FEBRERO DE 2004"},
                        {1999, 12, 25, "SABADO 25 DE DICIEMBRE DE 1999"},
                        {2002, 4, 9, "MARTES 9 DE ABRIL DE 2002"},
                        {2003, 7, 31, "JUEVES 31 DE JULIO DE 2003"}}) {
    Settings s;
    s.clockStart = ClockSetting{c.year, c.month, c.day, 12, 0, 0};
    Boot(s);
    DateSentence(25, 15, 14, 4);
    const std::string row = Row(15);
    // Columns count from 1 and string positions from 0, so column 25 is position 24.
    EXPECT_EQ(row.substr(24, c.sentence.size()), c.sentence);
    EXPECT_EQ(row.find_first_not_of(' ', 24 + c.sentence.size()), std::string::npos)
        << c.sentence << ": nothing follows";
    EXPECT_EQ(row.substr(0, 24), std::string(24, ' '));
    EXPECT_EQ(Attr(25, 15), 0x4E);
    // The last coloured cell is 25 + length - 1: LUNES 5 DE MARZO DE 2001 has 24 characters, so
    // column 48 is still 0x4E (background 4, foreground 14) and column 49 keeps 0x07.
    EXPECT_EQ(Attr(24 + static_cast<int>(c.sentence.size()), 15), 0x4E);
    EXPECT_EQ(Attr(25 + static_cast<int>(c.sentence.size()), 15), 0x07);
  }
}

TEST_F(DateSentenceTest, LongestSentenceFitsAtColumn44) {
  Settings s;
  s.clockStart = ClockSetting{2001, 9, 26, 12, 0, 0};
  Boot(s);
  DateSentence(44, 1, 15, 1);
  EXPECT_EQ(Text(44, 1, 34), "MIERCOLES 26 DE SEPTIEMBRE DE 2001");
  // 34 characters from column 44 end at 44 + 33 = 77.
  EXPECT_EQ(Attr(77, 1), 0x1F);
}

TEST_F(DateSentenceTest, OutsideItsRangeNothingIsWritten) {
  struct Case {
    int column, row;
  };
  // Column 44 is accepted above, so 45 pins the upper limit; the last case breaks both limits at
  // once.
  for (const Case& c : {Case{45, 10}, {0, 10}, {10, 0}, {10, 26}, {-3, -3}}) {
    Boot();
    const PageBytes before = Page();
    const std::uint8_t attr = machine->crt.TextAttr();
    DateSentence(c.column, c.row, 14, 4);
    EXPECT_EQ(Page(), before) << c.column << "," << c.row;
    EXPECT_EQ(machine->crt.TextAttr(), attr) << "the colours stay too";
  }
}

TEST_F(DateSentenceTest, SetsTheColoursOfOrdinaryOutput) {
  DateSentence(1, 1, 14, 4);
  EXPECT_EQ(machine->crt.TextAttr(), 0x4E);
}

}  // namespace
}  // namespace tarmelon
