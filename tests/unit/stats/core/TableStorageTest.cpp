// The table in the shell's data area and in its text file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "DataArea.h"
#include "DataFile.h"

namespace tarmelon::statistics {
namespace {

TEST(DataAreaTest, LayoutAsDocumented) {
  StatisticsArea area;
  // The area starts full of 0xAA, so each zero checked below must have been written by WriteTable
  // and cannot be left over from fresh memory.
  std::memset(area.bytes, 0xAA, sizeof area.bytes);
  const std::vector<double> values = {1.5, -2};
  WriteTable(area, values);
  EXPECT_EQ(area.bytes[0], 2);
  EXPECT_EQ(area.bytes[1], 0);
  // The count stands in byte 0 and the values begin at byte 40, eight bytes each; what lies
  // between must be zero.
  for (int i = 2; i < 40; ++i) EXPECT_EQ(area.bytes[i], 0) << i;
  // 1.5 is 3FF8000000000000, least significant byte first.
  const std::uint8_t one_and_a_half[8] = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
  EXPECT_EQ(std::memcmp(area.bytes + 40, one_and_a_half, 8), 0);
  EXPECT_EQ(area.bytes[48 + 7], 0xC0);  // -2 is C000000000000000
  // Two values end at 40 + 2 * 8 = 56. The unused slots must be cleared too, or an old table's
  // numbers would linger behind a shorter one. ASSERT stops at the first bad byte instead of
  // reporting each.
  for (std::size_t i = 56; i < sizeof area.bytes; ++i) ASSERT_EQ(area.bytes[i], 0) << i;
  EXPECT_EQ(ReadTable(area), values);
}

TEST(DataAreaTest, AZeroAreaIsAnEmptyTable) {
  const StatisticsArea area{};
  EXPECT_TRUE(ReadTable(area).empty());
}

// A full table reads back whole, so the empty results that follow come from the bytes changed by
// hand: a count one past the 200 values that fit, then a value that is no finite number.
TEST(DataAreaTest, WhatTheModuleCouldNotHaveWrittenReadsAsEmpty) {
  StatisticsArea area{};
  std::vector<double> full(kTableCapacity, 3.25);
  WriteTable(area, full);
  EXPECT_EQ(ReadTable(area).size(), kTableCapacity);
  area.bytes[0] = 201;
  EXPECT_TRUE(ReadTable(area).empty());
  // The count has to be valid again before the NaN goes in. With 201 still there the table would
  // read as empty anyway and the NaN would prove nothing.
  area.bytes[0] = 1;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::memcpy(area.bytes + 40, &nan, 8);
  EXPECT_TRUE(ReadTable(area).empty());
}

// Feeds the blocks in order and then finishes, so a test decides where the text is cut by how it
// splits its strings. The reader must carry its state over each cut.
DataFileTable ReadTable(const std::vector<std::string>& blocks, std::size_t rows) {
  DataFileReader reader(rows);
  for (const std::string& block : blocks) reader.Feed(block);
  return reader.Finish();
}

// The values table's file, its first column.
DataFileResult Read(const std::vector<std::string>& blocks) {
  // Column 0 gives the values and nullopt means no frequency column, so each row counts once. The
  // capacity bounds both the rows read and the values returned.
  return ChooseColumns(ReadTable(blocks, kTableCapacity), {{0}, std::nullopt}, kTableCapacity);
}

TEST(DataFileTest, SavedThenLoadedGivesTheSameTable) {
  const std::vector<double> values = {0.1, -0.0, 1e-300, 1e100, -123456789.125, 2.0 / 3, 42};
  const std::string text = FormatDataFile(values);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "# Tarmelon: tabla de datos, un valor por linea");
  // The search text begins with a line end, so 0.1 must open its line. Numbers are written with a
  // point, whatever the comma on screen, and negative zero keeps its sign.
  EXPECT_NE(text.find("\r\n0.1\r\n-0\r\n1e-300\r\n1e+100\r\n"), std::string::npos) << text;
  const DataFileResult back = Read({text});
  EXPECT_EQ(back.error, DataFileError::kNone);
  // Asserted, because the loop below indexes both vectors by the same i.
  ASSERT_EQ(back.values.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(back.values[i], values[i]) << i;
    // -0.0 == 0.0 holds, so the comparison above would not notice a lost sign.
    EXPECT_EQ(std::signbit(back.values[i]), std::signbit(values[i])) << i;
  }
}

TEST(DataFileTest, LineEndsCommentsAndTheEndMark) {
  // One text mixes LF, CR LF and a lone CR as line ends, and a comma and a point as decimal marks.
  // The last 4 has no line end: the 0x1A byte closes it and ends the data, so 99 is not read. The
  // literal is cut after \x1A because the escape would otherwise take the 99 as more hex digits.
  const DataFileResult r = Read({"# medidas\n 3,5 \r\n\r\n\t7.25\t# con tabulador\r-1\n\n# fin\n4",
                                 "\x1A"
                                 "99\n"});
  EXPECT_EQ(r.error, DataFileError::kNone);
  EXPECT_EQ(r.values, (std::vector<double>{3.5, 7.25, -1, 4}));
  // A CR LF split between two blocks is one line end.
  const DataFileResult split = Read({"1\r", "\nx\n"});
  EXPECT_EQ(split.error, DataFileError::kBadValue);
  EXPECT_EQ(split.line, 2);
}

TEST(DataFileTest, AByteOrderMarkAtTheStartIsSkipped) {
  struct Case {
    std::vector<std::string> blocks;
    DataFileError error;
    std::vector<double> values;
  };
  // The mark is tried whole, cut over three blocks, and alone. The literals are split after the
  // escapes so that a digit following them is not read as part of the escape.
  for (const Case& c : {Case{{"\xEF\xBB\xBF"
                              "1,5\r\n2\r\n"},
                             DataFileError::kNone,
                             {1.5, 2}},
                        {{"\xEF", "\xBB",
                          "\xBF"
                          "3\n"},
                         DataFileError::kNone,
                         {3}},
                        {{"\xEF\xBB\xBF"}, DataFileError::kNoValues, {}},
                        // Only at the start, and only whole: otherwise its bytes are the line's.
                        {{"1\n\xEF\xBB\xBF"
                          "2\n"},
                         DataFileError::kBadValue,
                         {}},
                        // A first line that is no number is a header, here of nothing.
                        {{"\xEF\xBB"
                          "5\n"},
                         DataFileError::kNoValues,
                         {}},
                        {{"\xEF\xBB"}, DataFileError::kNoValues, {}}}) {
    const DataFileResult r = Read(c.blocks);
    EXPECT_EQ(r.error, c.error) << c.blocks.front();
    if (c.error == DataFileError::kNone) {
      EXPECT_EQ(r.values, c.values);
    }
  }
}

TEST(DataFileTest, ErrorsTellTheLine) {
  struct Case {
    std::string text;
    DataFileError error;
    int line;
    const char* shown;
  };
  // 301 digits, beyond the 256 characters a line may hold, so it is refused as a bad value and not
  // as one out of range. Only its beginning is shown in the error.
  const std::string long_line = "1" + std::string(300, '0') + "\n";
  for (const Case& c : {Case{"1\n# nota\n\n2,5\ndos\n3\n", DataFileError::kBadValue, 5, "dos"},
                        {"1e400\n", DataFileError::kOutOfRange, 1, "1e400"},
                        {"2\n -1e101\t\n", DataFileError::kOutOfRange, 2, "-1e101"},
                        {"valor\n1\n3,,1\n", DataFileError::kBadValue, 3, "3,,1"},
                        {"4\n" + long_line, DataFileError::kBadValue, 2,
                         "1000000000000000000000000000000000000000"},
                        {"# nada\n\n", DataFileError::kNoValues, 0, ""},
                        {"", DataFileError::kNoValues, 0, ""}}) {
    const DataFileResult r = Read({c.text});
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_EQ(r.text, c.shown) << c.text;
  }
  // A line too long for a value is refused at once, before its end arrives.
  DataFileReader reader(kTableCapacity);
  reader.Feed("1\n" + std::string(256, '7'));
  EXPECT_FALSE(reader.Done());
  reader.Feed("7");
  EXPECT_TRUE(reader.Done());
  EXPECT_EQ(reader.Finish().failure.line, 2);
  std::string many = "# doscientos uno\n";
  for (int i = 0; i < 201; ++i) many += std::to_string(i) + "\n";
  const DataFileResult r = Read({many});
  EXPECT_EQ(r.error, DataFileError::kTooManyValues);
  EXPECT_EQ(r.line, 202);
}

// Reads columns 0 and 1 as x and y. The result is one flat list, x then y for each line, so 1,5;2
// followed by 3;4 gives 1.5, 2, 3, 4.
DataFileResult ReadPairs(const std::string& text) {
  return ChooseColumns(ReadTable({text}, kPairCapacity), {{0, 1}, std::nullopt}, kPairCapacity);
}

TEST(PairFileTest, SavedThenLoadedGivesTheSamePairs) {
  const std::vector<Pair> pairs = {{0.1, -3}, {1e-300, 1e100}, {2.0 / 3, -0.0}};
  const std::string text = FormatPairFile(pairs);
  // Comparing the whole text pins the separator, the line ends and the sign of -0, which comparing
  // the values below cannot see.
  EXPECT_EQ(text,
            "# Tarmelon: tabla de pares x;y, un par por linea\r\n0.1;-3\r\n1e-300;1e+100\r\n"
            "0.6666666666666666;-0\r\n");
  const DataFileResult back = ReadPairs(text);
  EXPECT_EQ(back.error, DataFileError::kNone);
  EXPECT_EQ(back.values, (std::vector<double>{0.1, -3, 1e-300, 1e100, 2.0 / 3, -0.0}));
}

TEST(PairFileTest, TwoNumbersALineBySemicolonOrBlanks) {
  // The separator may change from line to line. Blanks around a semicolon are dropped, and a run
  // of blanks parts two numbers just once.
  const DataFileResult r =
      ReadPairs("# x;y\n1,5;2\n 3.5 ; -4 \n\n5\t6 # con tabulador\n7,25   8,5\n");
  EXPECT_EQ(r.error, DataFileError::kNone);
  EXPECT_EQ(r.values, (std::vector<double>{1.5, 2, 3.5, -4, 5, 6, 7.25, 8.5}));
  struct Case {
    std::string text;
    DataFileError error;
    int line;
  };
  for (const Case& c : {Case{"1;2\n3\n", DataFileError::kWrongCount, 2},
                        {"1;2;3\n4;5\n", DataFileError::kWrongCount, 2},
                        {"1 2 3\n4 5 6 7\n", DataFileError::kWrongCount, 2},
                        {"5\n6\n", DataFileError::kWrongCount, 1},
                        {"1;\n", DataFileError::kWrongCount, 1},
                        {";2\n", DataFileError::kWrongCount, 1},
                        {"1;dos\n", DataFileError::kBadValue, 1},
                        {"1;1e101\n", DataFileError::kOutOfRange, 1},
                        {"# nada\n", DataFileError::kNoValues, 0}}) {
    const DataFileResult bad = ReadPairs(c.text);
    EXPECT_EQ(bad.error, c.error) << c.text;
    EXPECT_EQ(bad.line, c.line) << c.text;
  }
  std::string many;
  for (int i = 0; i < 101; ++i) many += std::to_string(i) + ";1\n";
  const DataFileResult full = ReadPairs(many);
  EXPECT_EQ(full.error, DataFileError::kTooManyValues);
  EXPECT_EQ(full.line, 101);
}

// The files students already have: headers, both spreadsheet conventions, quotes, several
// columns and frequencies.
TEST(DataFileTest, FilesAsSpreadsheetsWriteThem) {
  struct Case {
    std::string text;
    ColumnChoice choice;
    std::vector<double> values;
    std::vector<std::string> names;
  };
  const std::optional<std::size_t> none;
  // The choice lists the value columns in the order wanted, then the frequency column: {1, 0}
  // turns 1,5 and 2,5 into 2.5, 1.5. With frequencies, 12;3 7;0 5;1 gives 12 three times, no 7,
  // and 5 once. A # within quotes belongs to the name, and a UTF-8 ñ becomes the single byte 0xA4,
  // while a lone 0xA5 is kept as it is.
  for (const Case& c : {
           Case{"valor\n1\n2\n", {{0}, none}, {1, 2}, {"valor"}},
           {"x;y\r\n1,5;2\r\n", {{0, 1}, none}, {1.5, 2}, {"x", "y"}},
           {"\"Peso\";\"Altura\"\r\n\"70,5\";\"1,75\"\r\n",
            {{0, 1}, none},
            {70.5, 1.75},
            {"Peso", "Altura"}},
           {"1.5,2.5\n3,4\n", {{0, 1}, none}, {1.5, 2.5, 3, 4}, {}},
           {"1.5, 2.5\n", {{1}, none}, {2.5}, {}},
           {"\"1,5\",\"2,5\"\n\"-3\",4\n", {{1, 0}, none}, {2.5, 1.5, 4, -3}, {}},
           {"a,b,c\n1,2,3\n4,5,6\n", {{2}, none}, {3, 6}, {"a", "b", "c"}},
           // Decimal commas, as the module has always read them; blanks part the values.
           {"12,3\n15,2\n", {{0}, none}, {12.3, 15.2}, {}},
           // An exponent's letter makes no header.
           {"1,5E3\n2,5\n", {{0}, none}, {1500, 2.5}, {}},
           {"1.5E3,2\n3,4\n", {{0, 1}, none}, {1500, 2, 3, 4}, {}},
           {"1,5 2,5\n3,5 4,5\n", {{1}, none}, {2.5, 4.5}, {}},
           {"peso corporal\n70\n", {{0}, none}, {70}, {"peso corporal"}},
           // A header with commas says they part the values.
           {"valor,frecuencia\n12,3\n15,2\n",
            {{0}, 1},
            {12, 12, 12, 15, 15},
            {"valor", "frecuencia"}},
           {"12;3\n7;0\n5;1\n", {{0}, 1}, {12, 12, 12, 5}, {}},
           {"f;x\n2;0,5\n", {{1}, 0}, {0.5, 0.5}, {"f", "x"}},
           // What the chosen columns do not take is not read.
           {"a;b\n1;x\n2;\n", {{0}, none}, {1, 2}, {"a", "b"}},
           {"A\xC3\xB1o;\"Nota #1\" # de junio\n2024;7\n",
            {{1, 0}, none},
            {7, 2024},
            {"A\xA4o", "Nota #1"}},
           {"\xA5;n\n1;2\n", {{0}, none}, {1}, {"\xA5", "n"}},
       }) {
    const DataFileTable table = ReadTable({c.text}, kTableCapacity);
    const DataFileResult r = ChooseColumns(table, c.choice, kTableCapacity);
    EXPECT_EQ(r.error, DataFileError::kNone) << c.text << " line " << r.line;
    EXPECT_EQ(r.values, c.values) << c.text;
    // The names belong to the table, not to the choice, so unchosen columns are named too.
    EXPECT_EQ(table.names, c.names) << c.text;
  }
}

TEST(DataFileTest, BadColumnsAndFrequenciesTellTheLine) {
  struct Case {
    std::string text;
    ColumnChoice choice;
    DataFileError error;
    int line;
    // The number of fields the line should have had; it stays 0 for errors other than kWrongCount.
    std::size_t expected = 0;
  };
  const std::optional<std::size_t> none;
  std::string rows;
  // Frequency 0 adds no value, so 201 such rows can only run into the limit on rows, never the one
  // on values.
  for (int i = 0; i < 201; ++i) rows += "1;0\n";
  for (const Case& c : {
           Case{"x;y\n1;2\n3;4;5\n", {{0, 1}, none}, DataFileError::kWrongCount, 3, 2},
           {"x;y\n1;2\n3\n", {{0, 1}, none}, DataFileError::kWrongCount, 3, 2},
           {"x\n1\n", {{0, 1}, none}, DataFileError::kWrongCount, 2, 2},
           {"valor\n", {{0}, none}, DataFileError::kNoValues, 0},
           {"valor\n1\ndos\n", {{0}, none}, DataFileError::kBadValue, 3},
           {"1;2,5\n", {{0}, 1}, DataFileError::kBadFrequency, 1},
           {"1;2\n1;-1\n", {{0}, 1}, DataFileError::kBadFrequency, 2},
           {"1;201\n", {{0}, 1}, DataFileError::kBadFrequency, 1},
           {"1;uno\n", {{0}, 1}, DataFileError::kBadFrequency, 1},
           {"1;150\n2;50\n3;1\n", {{0}, 1}, DataFileError::kTooManyValues, 3},
           {"dos;1\n", {{0}, 1}, DataFileError::kBadValue, 1},
           {"v;f\ndos;1\n", {{0}, 1}, DataFileError::kBadValue, 2},
           {"1;0\n", {{0}, 1}, DataFileError::kNoValues, 0},
           {rows, {{0}, 1}, DataFileError::kTooManyRows, 201},
       }) {
    const DataFileResult r =
        ChooseColumns(ReadTable({c.text}, kTableCapacity), c.choice, kTableCapacity);
    EXPECT_EQ(r.error, c.error) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_EQ(r.expected, c.expected) << c.text;
    // A failure returns nothing, even when earlier lines were good: the 200 values gathered before
    // 3;1 are not handed over.
    EXPECT_TRUE(r.values.empty()) << c.text;
  }
}

}  // namespace
}  // namespace tarmelon::statistics
