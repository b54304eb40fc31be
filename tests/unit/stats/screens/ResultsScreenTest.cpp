// The results of the table: the figures, the histogram and the box plot as drawn.
#include <cmath>
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

// Walks through the five pages of results for the values table and compares what is drawn with
// figures worked out beforehand. A case sets the table, queues one Enter for each page after the
// first and lets the script run dry, which leaves the wanted page on the screen. Rows and columns
// count from 1, but a row fetched whole is a string indexed from 0, so column 32 is `row[31]`.
// Further runs in the same test start from the table last set.
constexpr int kCode = 132;

class ResultsScreenTest : public ModuleTest {
 protected:
  // A label from column 4 and its figure.
  struct Line {
    int row;
    const char* label;
    const char* value;
  };
  // A label is compared over its own length only, the figure whole. Lengths in bytes serve as
  // widths because each character of the code page takes one byte.
  void ExpectLines(std::initializer_list<Line> lines) const {
    for (const Line& l : lines) {
      EXPECT_EQ(Shown(l.row).substr(3, std::string(l.label).size()), l.label) << l.row;
      EXPECT_EQ(Figure(l.row), l.value) << l.label;
    }
  }
};

TEST_F(ResultsScreenTest, TheFiguresOfATable) {
  // Sorted: 2 4 4 4 5 5 7 9. The squared deviations from the mean 5 add up to 32, so 32/8 = 4 and
  // 32/7 = 4,571... Q3 is at position 1 + 7·0,75 = 6,25, which gives 5 + 0,25·(7 - 5) = 5,5.
  SetTable({5, 2, 9, 4, 4, 7, 4, 5});
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (1 de 5) "));
  ExpectLines({{3, "N\xA3mero de valores (n)", "8"},
               {4, "Suma", "40"},
               {5, "M\xA1nimo", "2"},
               {6, "M\xA0ximo", "9"},
               {7, "Rango (m\xA0ximo - m\xA1nimo)", "7"},
               {8, "Media", "5"},
               {9, "Mediana", "4,5"},
               {10, "Moda", "4 (3 veces)"},
               {11, "Varianza poblacional (\xE5\xFD)", "4"},
               {12, "Varianza muestral (s\xFD)", "4,57142857142857"},
               {13, "Desviaci\xA2n t\xA1pica poblacional (\xE5)", "2"},
               {14, "Desviaci\xA2n t\xA1pica muestral (s)", "2,1380899352994"},
               {15, "Primer cuartil (Q1)", "4"},
               {16, "Tercer cuartil (Q3)", "5,5"},
               {17, "Rango intercuart\xA1lico (Q3 - Q1)", "1,5"},
               {18, "Coeficiente de variaci\xA2n (s/|media|)", "0,427617987059879  (42,76 %)"}});
  EXPECT_TRUE(ShownHas(20, "Cuartiles por interpolaci\xA2n lineal"));
  EXPECT_TRUE(ShownHas(22, " E N T E R ") && ShownHas(22, "  E  S  C  "));
}

TEST_F(ResultsScreenTest, OneValueTwoModesManyModes) {
  // One value leaves n - 1 = 0 to divide by, so the sample figures give a reason instead of a
  // number, while the median is still the value itself.
  SetTable({7.5});
  RunUntilDry(kCode);
  EXPECT_EQ(Figure(10), "ninguna: ning\xA3n valor se repite");
  EXPECT_EQ(Figure(12), "no definida: un solo valor");
  EXPECT_EQ(Figure(14), "no definida: un solo valor");
  EXPECT_EQ(Figure(18), "no definido: un solo valor");
  EXPECT_EQ(Figure(9), "7,5");

  // Two modes are listed in rising order, not in the order entered.
  SetTable({3, 1, 2, 3, 1});
  user().Idle(10);
  RunUntilDry(kCode);
  EXPECT_EQ(Figure(10), "1; 3 (2 veces)");

  std::vector<double> pairs;
  // Fifty values, each twice: the line names the first five and counts the other 45.
  for (int i = 1; i <= 50; ++i) pairs.insert(pairs.end(), {i * 1.0, i * 1.0});
  SetTable(pairs);
  user().Idle(10);
  RunUntilDry(kCode);
  EXPECT_EQ(Figure(10), "1; 2; 3; 4; 5; ... y 45 m\xA0s (2 veces)");

  // The coefficient divides by the mean, which is 0 here.
  SetTable({-1, 1});
  user().Idle(10);
  RunUntilDry(kCode);
  EXPECT_EQ(Figure(18), "no definido: media 0 o casi 0");
}

TEST_F(ResultsScreenTest, TinyValuesKeepTheirSpreadOnTheScreen) {
  // The variances are below the smallest double, 2/3 E-400 and 1E-400, and exact all the same.
  SetTable({1e-200, 2e-200, 3e-200});
  RunUntilDry(kCode);
  // Squaring a deviation of 1E-200 in a plain double would give 0 and lose the spread. The sum of
  // squares is 2E-400: divided by 3 it is 6,67E-401, by 2 it is 1E-400.
  EXPECT_EQ(Figure(11), "6,66666666666667E-401");
  EXPECT_EQ(Figure(12), "1E-400");
  EXPECT_EQ(Figure(13), "8,16496580927726E-201");
  EXPECT_EQ(Figure(14), "1E-200");
  EXPECT_EQ(Figure(18), "0,5  (50 %)");
}

TEST_F(ResultsScreenTest, ShapeOtherMeansAndAPercentile) {
  // References as in TableStatisticsTest (mpmath): skewness 0,81848755335679968, the others
  // exact or to 15 digits.
  SetTable({5, 2, 9, 4, 4, 7, 4, 5});
  user().Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (2 de 5): Forma y otras medias "));
  ExpectLines({{3,
                "Asimetr\xA1"
                "a (muestral)",
                "0,8184875533568"},
               {4, "Curtosis (exceso, muestral)", "0,940625"},
               {5, "Media geom\x82trica", "4,60321559604674"},
               {6, "Media arm\xA2nica", "4,20175072947061"},
               {7, "Error t\xA1pico de la media (s/\xFBn)", "0,755928946018454"}});
  EXPECT_TRUE(
      ShownHas(14, "Curtosis  = n(n+1)/((n-1)(n-2)(n-3)) \xFA \xE4 z^4 - 3(n-1)\xFD/((n-2)(n-3))"));
  EXPECT_TRUE(ShownHas(22, " PERCENTIL "));
  // Before the first percentile nothing speaks of "another" one.
  EXPECT_TRUE(ShownHas(9, "Percentil: pulse P y escriba cu\xA0l (de 0 a 100)")) << Shown(9);
  EXPECT_FALSE(ShownHas(20, "otro percentil")) << Shown(20);
  // P, then a refused 150, then 90: position 1 + 7·0,9 = 7,3, so 7 + 0,3·(9 - 7).
  user().Idle(10).Key(13).Key('P').Keys("150").Key(13).Key(13).Keys("90").Key(13);
  // After 150 the first Enter sends the number and the second closes the refusal; the field then
  // takes the 90.
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(9).substr(3, 12), "Percentil 90");
  EXPECT_EQ(Figure(9), "7,6");
  EXPECT_TRUE(ShownHas(20, "Pulse P para calcular otro percentil.")) << Shown(20);
  // Esc in the field keeps the page as it was.
  user().Idle(10).Key(13).Keys("P12,5").Key(13).Key('P').Key(27);
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(9).substr(3, 14), "Percentil 12,5");
  // Position 1 + 7·0,125 = 1,875 gives 2 + 0,875·(4 - 2) = 3,75. The P and Esc that followed did
  // not clear it.
  EXPECT_EQ(Figure(9), "3,75");
  // A click on the button asks as P does.
  user().Idle(10).Key(13).Idle(10).Click(68, 22);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(9, "Percentil (de 0 a 100):")) << Shown(9);
}

TEST_F(ResultsScreenTest, APercentileRefusedSaysWhy) {
  SetTable({1, 2, 3});
  // No key closes the box here, so its text can be read.
  user().Key(13).Key('P').Keys("150").Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(12, "\" Valor Demasiado Grande \""));
  EXPECT_TRUE(ShownHas(14, "El M\xA0ximo Para El Percentil Es 100."));
}

TEST_F(ResultsScreenTest, ShapeAndMeansWhereTheyAreNotDefined) {
  struct Case {
    std::vector<double> values;
    std::vector<std::string> figures;  // rows 3 to 7
  };
  const std::string equal = "no definida: valores todos iguales";
  const std::string notPositive = "no definida: valores 0 o negativos";
  // In {-1, 3} s is the root of 8, and divided by the root of 2 that is 2; the -1 rules out both
  // means. Four equal values are enough in number but have no spread to divide by. A lone 6 is
  // also "all equal", yet the reason given is the count, so that is the one that comes first.
  const Case cases[] = {
      {{-1, 3},
       {"no definida: menos de 3 valores", "no definida: menos de 4 valores", notPositive,
        notPositive, "2"}},
      {{6, 6, 6, 6}, {equal, equal, "6", "6", "0"}},
      {{6},
       {"no definida: menos de 3 valores", "no definida: menos de 4 valores", "6", "6",
        "no definido: un solo valor"}},
  };
  for (const Case& c : cases) {
    SetTable(c.values);
    user().Idle(10).Key(13);
    RunUntilDry(kCode);
    for (int row = 3; row <= 7; ++row) {
      EXPECT_EQ(Figure(row), c.figures[static_cast<std::size_t>(row - 3)]) << c.values[0];
    }
  }
}

TEST_F(ResultsScreenTest, TheFrequencyTable) {
  // Sturges: 1 + log2(8) = 4 classes. The range 7 over 4 is 1,75, taken up to a width of 2 from 2.
  // Each class leaves out its upper border except the last, which is closed.
  SetTable({5, 2, 9, 4, 4, 7, 4, 5});
  user().Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (3 de 5): Tabla de frecuencias "));
  EXPECT_TRUE(ShownHas(3, "Clases (regla de Sturges): 4, de ancho 2"));
  const char* rows[] = {
      "Clase                          f        f/n     F        F/n",
      "[2; 4)                         1      0,125     1      0,125",
      "[4; 6)                         5      0,625     6       0,75",
      "[6; 8)                         1      0,125     7      0,875",
      "[8; 10]                        1      0,125     8          1",
      "Total                          8          1",
  };
  for (int i = 0; i < 6; ++i) {
    const std::string row = Shown(5 + i).substr(2, 60);
    // The blanks at the end are cut before comparing, so the expected rows need no padding.
    EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), rows[i]) << i;
  }
  // This cell is the count of the class [2; 4), bright white on red.
  EXPECT_EQ(ShownAttr(34, 6), 0x4F);
  EXPECT_TRUE(ShownHas(20, "Pulse C para otras clases."));
  EXPECT_TRUE(ShownHas(22, "  CLASES   "));
}

TEST_F(ResultsScreenTest, TheLongestLabelsKeepTheFrequencyTableInsideTheFrame) {
  // The single class runs from the value to itself. Each border takes 22 characters, so the label
  // takes 48 of the 80 columns.
  SetTable({-1.23456789012345e-100});
  user().Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(6),
            "\xBA [-1,23456789012345E-100; -1,23456789012345E-100]   1      1   1      1" +
                std::string(7, ' ') + "\xBA");
  // Three values a third each in labels of 15 digits: four decimals where six do not fit.
  SetTable({-1.23456789012345e-100, -1.2345678901233e-100, -1.234567890123e-100});
  user().Idle(10).Key(13).Key(13);
  RunUntilDry(kCode);
  const std::string row = Shown(6);
  EXPECT_EQ(row, "\xBA [-1,23456789012345E-100; -1,2345678901233E-100)   1 0,3333   1 0,3333" +
                     std::string(8, ' ') + "\xBA")
      << row;
}

TEST_F(ResultsScreenTest, TheClassesChosenServeTableAndHistogram) {
  SetTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // C, a refused 14, then 2; on to the histogram.
  user().Key(13).Key(13).Key('C').Keys("14").Key(13).Key(13).Keys("2").Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, "Histograma"));
  EXPECT_TRUE(ShownHas(3, "Clases (elegidas): 2, de ancho 5"));
  EXPECT_EQ(Shown(5).substr(24, 6), "[0; 5)");
  EXPECT_EQ(Shown(6).substr(23, 7), "[5; 10]");
  // The 5 lies on the border and counts in the upper class: 1 to 4 make four values, 5 to 10 make
  // six.
  EXPECT_EQ(Shown(5).substr(71, 2), "4 ");
  EXPECT_EQ(Shown(6).substr(71, 2), "6 ");
  // The refusal said why; 0 gives Sturges' rule back, here asked on the histogram.
  user().Idle(10).Key(13).Key(13).Key('C').Keys("14").Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(14, "El M\xA0ximo Para El N\xA3mero De Clases Es 13."));
  user().Idle(10).Key(13).Key(13).Key(13).Key('C').Keys("0").Key(13);
  RunUntilDry(kCode);
  // 1 + log2(10) = 4,3 goes up to 5 classes, and 9/5 = 1,8 up to a width of 2.
  EXPECT_TRUE(ShownHas(3, "Clases (regla de Sturges): 5, de ancho 2"));
  // Thirteen classes fill the page to row 20: 0,8 wide from 0,8, the last one empty.
  user().Idle(10).Key(13).Key(13).Key(13).Key('C').Keys("13").Key(13);
  RunUntilDry(kCode);
  // The range 9 over 13 is 0,69, taken up to 0,8. The thirteenth class starts at 0,8 + 12·0,8 =
  // 10,4, above the largest value, and stands on row 5 + 12 = 17.
  EXPECT_TRUE(ShownHas(17, "[10,4; 11,2]")) << Shown(17);
  EXPECT_TRUE(ShownHas(20, "Frecuencia (valores en cada clase)"));
  // And the table of thirteen, its total on row 19 above the legend.
  user().Idle(10).Key(13).Key(13).Key('C').Keys("13").Key(13);
  RunUntilDry(kCode);
  // The headings take row 5 here, so the classes fill rows 6 to 18, one lower than in the
  // histogram.
  EXPECT_EQ(Shown(18).substr(2, 60),
            "[10,4; 11,2]                   0          0    10          1");
  EXPECT_EQ(Shown(19).substr(2, 43), "Total                         10          1");
  EXPECT_TRUE(ShownHas(20, "f absoluta, f/n relativa"));
}

TEST_F(ResultsScreenTest, HistogramWithItsScale) {
  SetTable({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  user().Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (4 de 5): Histograma "));
  EXPECT_TRUE(ShownHas(3, "Clases (regla de Sturges): 5, de ancho 2"));
  const char* labels[] = {"[0; 2)", "[2; 4)", "[4; 6)", "[6; 8)", "[8; 10]"};
  for (int i = 0; i < 5; ++i) {
    const std::string row = Shown(5 + i);
    const std::string label = labels[i];
    // Labels are set to the right and end at column 30, so the place where one starts depends on
    // its length.
    EXPECT_EQ(row.substr(30 - label.size(), label.size()), label) << i;
    EXPECT_EQ(row[31], '\xB3');
    // Two values in each class, the longest bar: the whole 38 cells.
    EXPECT_EQ(row.substr(32, 38), std::string(38, '\xDB')) << i;
    EXPECT_EQ(row.substr(71, 2), "2 ");
  }
  EXPECT_EQ(ShownAttr(33, 5), 0x4F);
  // The corner is in column 32 and the 38 cells of the bars follow it: 1 of 2 is 19 cells on, at
  // index 31 + 19 = 50, and 2 is at 31 + 38 = 69.
  const std::string axis = Shown(10);
  EXPECT_EQ(axis[31], '\xC0');
  EXPECT_EQ(axis[50], '\xC2');  // 1, half way
  EXPECT_EQ(axis[69], '\xC2');  // 2
  const std::string scale = Shown(11);
  EXPECT_EQ(scale[31], '0');
  EXPECT_EQ(scale[50], '1');
  EXPECT_EQ(scale[69], '2');
  EXPECT_TRUE(ShownHas(12, "Frecuencia (valores en cada clase)"));
}

TEST_F(ResultsScreenTest, EachValueInTheClassItsLabelShows) {
  struct Case {
    std::vector<double> values;
    const char* heading;
    std::vector<std::string> labels;
    std::vector<std::string> counts;
  };
  // With the border as computed, the 0,3 would fall into [0,2; 0,3) and be counted in a class
  // whose label excludes it. In the second case three classes of 0,6 from 0 would end at 1,8 and
  // leave out the 1,9.
  const Case cases[] = {
      // The border 0,1 + 0,1·2 is 0,30000000000000004, above the 0,3 typed.
      {{0.1, 0.2, 0.3, 0.4, 0.5},
       "Clases (regla de Sturges): 4, de ancho 0,1",
       {"[0,1; 0,2)", "[0,2; 0,3)", "[0,3; 0,4)", "[0,4; 0,5]"},
       {"1", "1", "1", "2"}},
      // 0,6 wide would stop short of 1,9 from 0: 0,8.
      {{0.1, 0.7, 1.3, 1.9},
       "Clases (regla de Sturges): 3, de ancho 0,8",
       {"[0; 0,8)", "[0,8; 1,6)", "[1,6; 2,4]"},
       {"2", "1", "1"}},
  };
  for (const Case& c : cases) {
    SetTable(c.values);
    user().Idle(10).Key(13).Key(13).Key(13);
    RunUntilDry(kCode);
    EXPECT_TRUE(ShownHas(3, c.heading)) << Shown(3);
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      const std::string row = Shown(5 + static_cast<int>(i));
      EXPECT_EQ(row.substr(30 - c.labels[i].size(), c.labels[i].size()), c.labels[i]) << row;
      // The blank after the count is part of the check: without it a 1 would also match the start
      // of a 10.
      EXPECT_EQ(row.substr(71, 2), c.counts[i] + " ") << row;
    }
  }
}

TEST_F(ResultsScreenTest, HalfCellsAndAnEmptyClass) {
  // Classes of 1, 3 and 0 values under a longest bar of 3: 76 half cells for 3 values.
  SetTable({0, 1, 1.2, 1.4, 3, 3});
  user().Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  // Four classes 0,8 wide: 1 | 3 | 0 | 2.
  EXPECT_EQ(Shown(5).substr(32, 14), std::string(12, '\xDB') + "\xDD ");  // 25 halves
  // Three of three is 76 halves, the full 38 cells; the blank after them shows that the bar goes
  // no further.
  EXPECT_EQ(Shown(6).substr(32, 39), std::string(38, '\xDB') + " ");
  // An empty class gets no half cell, unlike a small one, but its 0 is still written in the column
  // of the counts.
  EXPECT_EQ(Shown(7).substr(32, 2), "  ");
  EXPECT_EQ(Shown(7).substr(71, 1), "0");
  // One value beside 199 in nine classes, a 200th of the scale: half a cell all the same.
  std::vector<double> values(199, 0.0);
  values.push_back(1);
  SetTable(values);
  user().Idle(10).Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  // 199/200 of 76 halves is 75,6, which rounds to the whole bar. For the single value 76/200 is
  // 0,38, which would round to nothing, so the least bar is half a cell.
  EXPECT_EQ(Shown(5).substr(32, 39), std::string(38, '\xDB') + " ");  // 199 of 200
  EXPECT_EQ(Shown(13).substr(31, 3), "\xB3\xDD ");
  EXPECT_EQ(Shown(13).substr(71, 2), "1 ");
}

TEST_F(ResultsScreenTest, LongClassLabelsMoveTheAxisAndStayInsideTheFrame) {
  // Borders of 10 digits: labels 29 wide, the axis a column on.
  SetTable({-10000000.001, -10000000.009});
  user().Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(5).substr(0, 33), "\xBA [-10000000,01; -10000000,005) \xB3");
  EXPECT_EQ(Shown(6).substr(0, 33), "\xBA    [-10000000,005; -10000000] \xB3");
  EXPECT_EQ(Shown(5).substr(33, 40), std::string(37, '\xDB') + " 1 ");  // 37 cells to column 70
  // The tick for 1 stays in column 70, where the bars end. As the axis moves right the bars get
  // shorter, and the counts keep their column.
  EXPECT_EQ(Shown(7).substr(32, 39), "\xC0" + std::string(36, '\xC4') + "\xC2 ");
  // The longest label there is: one class of a 22-character value.
  SetTable({-1.23456789012345e-100});
  user().Idle(10).Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(5).substr(0, 52), "\xBA [-1,23456789012345E-100; -1,23456789012345E-100] \xB3");
  // The same rule at its extreme: the axis is in column 52, which leaves 18 cells up to column 70.
  EXPECT_EQ(Shown(5).substr(52, 21), std::string(18, '\xDB') + " 1 ");
}

TEST_F(ResultsScreenTest, BoxPlotFiguresAsOnTheFirstPage) {
  SetTable({-10000000.001, -10000000.009, -10000000.004});
  user().Key(13).Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_EQ(Shown(16).substr(3, 75), "Bigote inferior: -10000000,009" + std::string(8, ' ') +
                                         "Bigote superior: -10000000,001" + std::string(7, ' '));
  EXPECT_EQ(Shown(18).substr(3, 30), "Mediana:         -10000000,004");
  // Two figures of 22 characters would meet: they lose the digits they must.
  SetTable({-1.23456789012345e-100, -1.5e-101});
  user().Idle(10).Key(13).Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_EQ(
      Shown(16).substr(3, 75),
      "Bigote inferior: -1,234567890123E-100 Bigote superior: -1,5E-101" + std::string(11, ' '));
}

TEST_F(ResultsScreenTest, BoxPlotWithItsOutlierAndScale) {
  // Q1 = 3,25 and Q3 = 7,75 are 4,5 apart, so the whiskers may reach 7,75 + 1,5·4,5 = 14,5. The
  // largest value within that is 9, and 100 is drawn apart.
  SetTable({1, 2, 3, 4, 5, 6, 7, 8, 9, 100});
  user().Key(13).Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (5 de 5): Diagrama de caja "));
  // The scale runs from 1 to 100 over columns 6 to 75: 20 at 19, 40 at 33, ... 100 at 75.
  const std::string box = Shown(9);
  EXPECT_EQ(box[5], '\xC3');  // low whisker, 1
  EXPECT_EQ(box[6], '\xC4');
  EXPECT_EQ(box[7], '\xB2');   // Q1 3,25
  EXPECT_EQ(box[8], '\xDB');   // median 5,5
  EXPECT_EQ(box[10], '\xB2');  // Q3 7,75
  EXPECT_EQ(box[11], '\xB4');  // high whisker, 9
  EXPECT_EQ(box[74], '*');     // 100
  // The median is drawn on the row above too, as part of the box, and row 12 is already below it.
  EXPECT_EQ(Shown(8)[8], '\xDB');
  EXPECT_EQ(Shown(12)[8], ' ');
  const std::string axis = Shown(13);
  for (std::size_t column : {19u, 33u, 47u, 61u, 75u})
    EXPECT_EQ(axis[column - 1], '\xC2') << column;
  EXPECT_EQ(Shown(14).substr(17, 3), "20 ");
  EXPECT_EQ(Shown(14).substr(73, 3), "100");
  EXPECT_TRUE(ShownHas(16, "Bigote inferior: 1"));
  EXPECT_TRUE(ShownHas(16, "Bigote superior: 9"));
  EXPECT_TRUE(ShownHas(17, "Primer cuartil:  3,25"));
  EXPECT_TRUE(ShownHas(18, "Mediana:         5,5"));
  EXPECT_TRUE(ShownHas(18, "Valores at\xA1picos: 1"));
}

TEST_F(ResultsScreenTest, AChartThatCannotBeDrawnIsAGraphicsError) {
  // These are neighbouring doubles: no number fits between them, so no class border can part them.
  SetTable({1, std::nextafter(1.0, 2.0)});
  user().Key(13).Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(10, " MENSAJE DE ERROR GRAFICO "));
  EXPECT_EQ(Shown(12).substr(24, 31), "\"ERROR DE GRAFICOS DESCONOCIDO\"");
  // Three Enters reach the histogram and the fourth closes the box. The page stays, with the
  // reason written where the chart would be.
  user().Key(13).Key(13).Key(13).Key(13);  // the box confirmed, the page stays
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, "Histograma"));
  EXPECT_TRUE(ShownHas(8,
                       "No se puede dibujar la gr\xA0"
                       "fica:"));
  // The frequency table has no classes either, and says so without the graphics box.
  user().Key(13).Key(13);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, "Tabla de frecuencias"));
  EXPECT_TRUE(ShownHas(8, "No se pueden formar las clases:"));
  EXPECT_FALSE(ShownHas(10, " MENSAJE DE ERROR GRAFICO "));
  // Three Enters to the histogram, one for its box, one on to the box plot and one for the box
  // that page raises too.
  user().Key(13).Key(13).Key(13).Key(13).Key(13).Key(13);  // the box plot cannot be drawn either
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, "Diagrama de caja"));
  EXPECT_TRUE(ShownHas(8,
                       "No se puede dibujar la gr\xA0"
                       "fica:"));
  // The figures are still there.
  user().Idle(10);
  RunUntilDry(kCode);
  EXPECT_EQ(Figure(3), "2");
  EXPECT_EQ(Figure(5), "1");
  // Seventeen digits are needed here: with fifteen the maximum would read 1, the same as the
  // minimum.
  EXPECT_EQ(Figure(6), "1,0000000000000002");
}

TEST_F(ResultsScreenTest, EachPageCoversWhateverTheScreenHeld) {
  // The 100 is far enough out to be an outlier, so the last page is compared with its asterisk
  // drawn.
  SetTable({1, 2, 3, 4, 100});
  for (int page = 1; page <= 5; ++page) {
    std::vector<PageBytes> shown;
    // The page is drawn over two different backgrounds, zeros and a running count. A cell it
    // failed to write would keep its background and differ between the two frames.
    for (int pattern = 0; pattern < 2; ++pattern) {
      {
        // The braces end the life of `cli` before the module runs.
        auto cli = machine->video.InterruptsOff();
        for (int i = 0; i < kPageBytes; ++i) {
          machine->video.Set(i, static_cast<std::uint8_t>(pattern == 0 ? 0 : i));
        }
      }
      user().Idle(10);
      for (int turn = 1; turn < page; ++turn) user().Key(13);
      RunUntilDry(kCode);
      // The frame is copied, since the next run draws its own.
      shown.push_back(*backend->LastFrame().page);
    }
    EXPECT_EQ(shown[0], shown[1]) << page;
  }
}

TEST_F(ResultsScreenTest, BackAndForthBetweenThePages) {
  SetTable({1, 2, 3});
  struct Case {
    std::vector<int> scans;  // after Enter twice, on page 3
    const char* title;
  };
  const int pgUp = 73, pgDn = 81, up = 72, down = 80, home = 71, end = 79;
  // At the ends the keys stop instead of going round: three Ups from page 3 stay on page 1, and
  // PgDn and Down after End stay on page 5.
  for (const Case& c : {Case{{pgUp}, " Resultados (2 de 5): Forma y otras medias "},
                        {{up, up, up}, " Resultados (1 de 5) "},
                        {{end}, " Resultados (5 de 5): Diagrama de caja "},
                        {{end, pgDn, down}, " Resultados (5 de 5): Diagrama de caja "},
                        {{home, down}, " Resultados (2 de 5): Forma y otras medias "},
                        {{pgDn}, " Resultados (4 de 5): Histograma "}}) {
    user().Idle(10).Key(13).Key(13);
    for (int scan : c.scans) user().Extended(static_cast<std::uint8_t>(scan));
    RunUntilDry(kCode);
    EXPECT_TRUE(ShownHas(1, c.title)) << c.title;
  }
  // Enter on the last page leaves, however it was reached.
  const PageBytes before = Page();
  user().Idle(10).Extended(static_cast<std::uint8_t>(end)).Key(13);
  Run(kCode);
  EXPECT_EQ(Page(), before);
}

TEST_F(ResultsScreenTest, PagesWithKeysAndButtons) {
  SetTable({1, 2, 3});
  const PageBytes before = Page();
  // Four Enters reach the fifth page and the last one leaves it, putting back the screen from
  // before.
  user().Key(13).Key(13).Key(13).Key(13).Key(13);
  Run(kCode);
  EXPECT_EQ(Page(), before);
  user().Key(27);
  Run(kCode);
  EXPECT_EQ(Page(), before);
  // A click on ENTER turns the page, one on ESC leaves.
  user().Idle(10).Click(27, 22).Idle(10).Click(48, 21);
  Run(kCode);
  // Had the first click left the results, the second would still be waiting in the script.
  EXPECT_TRUE(backend->ScriptDone());
  EXPECT_EQ(Page(), before);
  // Both buttons at once is no press.
  user().Idle(10).Mouse(27, 22, 3).Idle(10).Mouse(27, 22, 0);
  RunUntilDry(kCode);
  EXPECT_TRUE(ShownHas(1, " Resultados (1 de 5) "));
}

}  // namespace
}  // namespace tarmelon
