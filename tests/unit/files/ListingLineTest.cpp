// The listing's line: attribute marks, name columns, size, date and the 12-hour time.
#include <gtest/gtest.h>

#include "ListingLine.h"
#include "dos/FileAttributes.h"

namespace tarmelon {
namespace {

TEST(TwelveHourTimeTest, HoursFromMidnightToMidnight) {
  // Hours 0 to 12 are shown unchanged, so midnight reads 00 and not 12; from 13 on, 12 is taken
  // off, which turns 13:02:08 into 01:02:08. The suffix changes at hour 12 and ends without a dot.
  const struct {
    int hour, minute, second;
    const char* shown;
  } cases[] = {
      {0, 15, 4, "00:15:04 a.m"},   {9, 5, 0, "09:05:00 a.m"},  {10, 30, 0, "10:30:00 a.m"},
      {11, 59, 58, "11:59:58 a.m"}, {12, 0, 0, "12:00:00 p.m"}, {13, 2, 8, "01:02:08 p.m"},
      {23, 59, 59, "11:59:59 p.m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TwelveHourTime(c.hour, c.minute, c.second), c.shown) << c.hour;
  }
}

TEST(PadRightTest, CutsOrFillsToTheWidth) {
  // The result has exactly the asked width either way: three letters in five columns gain two
  // blanks, ten letters in nine lose the last, and a width of 0 leaves nothing.
  EXPECT_EQ(PadRight("ABC", 5), "ABC  ");
  EXPECT_EQ(PadRight("ABCDEFGHIJ", 9), "ABCDEFGHI");
  EXPECT_EQ(PadRight("", 3), "   ");
  EXPECT_EQ(PadRight("ABC", 0), "");
}

TEST(SplitNameTest, TheExtensionFromTheLastDot) {
  EXPECT_EQ(SplitName("A.TXT").name, "A");
  // The extension keeps its dot, so name and extension joined give the input back; a name without
  // a dot has an empty extension, not ".".
  EXPECT_EQ(SplitName("A.TXT").extension, ".TXT");
  EXPECT_EQ(SplitName("LEAME").extension, "");
  EXPECT_EQ(SplitName("ETIQUETA.123").name, "ETIQUETA");
  EXPECT_EQ(SplitName("").name, "");
}

TEST(ListingLineTest, WholeLines) {
  using namespace dos;
  const DateTime morning{2001, 3, 7, 0, 15, 4};
  const DateTime afternoon{1999, 12, 31, 13, 2, 8};
  // After the marks and two blanks come 10 columns of name, 4 of extension, two blanks and the
  // size, right-aligned in 7. A directory puts <DIR> before the marks and a volume label puts
  // Volumen after them.
  const struct {
    std::uint8_t attributes;
    const char* name;
    std::int64_t size;
    DateTime stamp;
    const char* line;
  } cases[] = {
      {kArchive, "LEAME.TXT", 1234, morning,
       "+A-S-H-R  LEAME     .TXT     1234  Fecha: 07-03-2001  Hora: 00:15:04 a.m"},
      {kDirectory, "CARPETA", 0, afternoon,
       "<DIR> -A-S-H-R  CARPETA               0  Fecha: 31-12-1999  Hora: 01:02:08 p.m"},
      {kReadOnly | kHidden | kSystem | kArchive, "IO.SYS", 40774, morning,
       "+A+S+H+R  IO        .SYS    40774  Fecha: 07-03-2001  Hora: 00:15:04 a.m"},
      {kVolumeLabel, "TARMELON", 0, afternoon,
       "-A-S-H-R Volumen  TARMELON              0  Fecha: 31-12-1999  Hora: 01:02:08 p.m"},
      // A size of more digits takes more columns; nothing is cut.
      {0, "DISCO.IMG", 1073741824, morning,
       "-A-S-H-R  DISCO     .IMG  1073741824  Fecha: 07-03-2001  Hora: 00:15:04 a.m"},
      // A name of no entry (the parent that is a drive's root) leaves its columns blank.
      {kDirectory, "", 0, morning,
       "<DIR> -A-S-H-R                        0  Fecha: 07-03-2001  Hora: 00:15:04 a.m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListingLine(c.attributes, c.name, c.size, c.stamp), c.line) << c.name;
  }
}

}  // namespace
}  // namespace tarmelon
