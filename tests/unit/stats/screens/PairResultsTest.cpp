// The results of the pairs table from 132: its figures, its scatter plot and the
// prediction, on the headless machine.
#include <string>
#include <vector>

#include "Cp437.h"
#include "ModuleFixture.h"

namespace tarmelon {
namespace {

using dos::testing::WriteHost;

constexpr int kCodeLoad = 110, kCodeResults = 132;

class PairResultsTest : public ModuleTest {
 protected:
  // Over pairs already there, with `replacing`.
  void LoadPairs(const std::string& text, bool replacing = false) {
    WriteHost(folder / "PARES.TXT", text);
    user().Keys("2");
    Type("PARES.TXT");
    if (replacing) user().Keys("s");
    Esc();
    Run(kCodeLoad);
  }
  // The cells of the plot that are not blank, on rows 3 to 17.
  int PlotCells(char c) const {
    int n = 0;
    for (int row = 3; row <= 17; ++row) {
      for (int column = 2; column <= 79; ++column) n += Shown(column, row, 1)[0] == c ? 1 : 0;
    }
    return n;
  }
};

// Anscombe's first set.
constexpr const char* kAnscombe =
    "10;8,04\n8;6,95\n13;7,58\n9;8,81\n11;8,33\n14;9,96\n6;7,24\n4;4,26\n12;10,84\n7;4,82\n"
    "5;5,68\n";

TEST_F(PairResultsTest, FiguresOfAnscombesFirstSet) {
  LoadPairs(kAnscombe);
  RunUntilDry(kCodeResults);  // the values table is empty: no question
  EXPECT_TRUE(ShownHas(1, " Resultados de los pares (1 de 3) ")) << Shown(1);
  // Each reference rounded to 15 digits by /usr/bin/python3 with python3-mpmath
  // (mp.dps = 50, mp.nstr(v, 15)) from the doubles of the data.
  struct Line {
    int row;
    const char* label;
    const char* value;
  };
  for (const Line& l : {Line{3, "N\xA3mero de pares (n)", "11"},
                        {4, "Media de x", "9"},
                        {5, "Media de y", "7,50090909090909"},
                        {6, "Desviaci\xA2n t\xA1pica muestral de x (sx)", "3,3166247903554"},
                        {7, "Desviaci\xA2n t\xA1pica muestral de y (sy)", "2,03156813592582"},
                        {8, "Covarianza muestral (sxy)", "5,501"},
                        {9, "Correlaci\xA2n de Pearson (r)", "0,81642051634484"},
                        {10, "Determinaci\xA2n (r\xFD)", "0,666542459508775"},
                        {11, "Recta de m\xA1nimos cuadrados", "y = a + b\xFAx"},
                        {12, "  Ordenada en el origen (a)", "3,00009090909091"},
                        {13, "  Pendiente (b)", "0,500090909090909"},
                        {14, "  Error t\xA1pico de a", "1,12474679080864"},
                        {15, "  Error t\xA1pico de b", "0,117905500595634"},
                        {16, "  Error t\xA1pico de la estimaci\xA2n (se)", "1,23660332272632"}}) {
    EXPECT_EQ(Shown(4, l.row, static_cast<int>(std::string(l.label).size())), l.label) << l.row;
    EXPECT_EQ(Figure(l.row), l.value) << l.label;
  }
}

TEST_F(PairResultsTest, TheScatterPlotShowsEveryPairAndTheLine) {
  LoadPairs(kAnscombe);
  user().Key(13);
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(1, " Resultados de los pares (2 de 3): Diagrama de dispersi\xA2n ")) << Shown(1);
  EXPECT_EQ(PlotCells('\xFE'), 11) << "eleven pairs, none in the same cell";
  EXPECT_GE(PlotCells('\xFA'), 40) << "the line across the plot";
  EXPECT_TRUE(ShownHas(18, "\xC4\xC4\xC4") && ShownHas(18, "\xC0")) << "the x axis: " << Shown(18);
  EXPECT_TRUE(ShownHas(19, "10")) << "the x scale: " << Shown(19);
  EXPECT_TRUE(ShownHas(20, "\xFE un par")) << Shown(20);
}

TEST_F(PairResultsTest, ThePagesTurnBackAndSayWhichShows) {
  LoadPairs(kAnscombe);
  user().Key(13).Extended(73);  // Enter to the plot, PgUp back to the figures
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(1, " Resultados de los pares (1 de 3) ")) << Shown(1);
  EXPECT_EQ(Shown(4, 22, 13), "P\xA0gina 1 de 3");
  user().Idle(10);
  user().Extended(79);  // End: the prediction
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(1, " Resultados de los pares (3 de 3): Predicci\xA2n ")) << Shown(1);
  EXPECT_EQ(Shown(4, 22, 13), "P\xA0gina 3 de 3");
}

TEST_F(PairResultsTest, APredictionForATypedX) {
  LoadPairs(kAnscombe);
  user().Key(13).Key(13);
  Type("20");
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(1, "Predicci\xA2n")) << Shown(1);
  EXPECT_TRUE(ShownHas(5, "y = 3,00009090909091 + 0,500090909090909\xFAx")) << Shown(5);
  // 13,0019090909091: a + 20 b, from the same references.
  EXPECT_EQ(Shown(27, 10, 17), "13,0019090909091 ") << Shown(10);
  user().Key(13).Key(13);
  Type("");  // an empty x ends the results
  Run(kCodeResults);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(PairResultsTest, WhatTheTableCannotGiveIsSaidSo) {
  struct Case {
    const char* file;
    int row;
    const char* value;
  };
  for (const Case& c : {Case{"1;2\n", 6, "no definido: un solo par"},
                        {"1;2\n1;5\n1;7\n", 9, "no definido: todos los x son iguales"},
                        {"1;2\n1;5\n1;7\n", 12, "no definido: todos los x son iguales"},
                        {"1;4\n2;4\n3;4\n", 9, "no definido: todos los y son iguales"},
                        {"1;4\n2;4\n3;4\n", 13, "0"},
                        {"1;2\n3;8\n", 14, "no definido: solo dos pares"},
                        {"1;2\n3;8\n", 12, "-1"}}) {
    LoadPairs(c.file, c.file != std::string("1;2\n"));
    RunUntilDry(kCodeResults);
    EXPECT_EQ(Figure(c.row), c.value) << c.file;
  }
  // No line: the plot without one, and no prediction.
  LoadPairs("1;2\n1;5\n", true);
  user().Key(13);
  RunUntilDry(kCodeResults);
  EXPECT_EQ(PlotCells('\xFE'), 2);
  EXPECT_EQ(PlotCells('\xFA'), 0);
  user().Key(13).Key(13);
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(8, "No hay recta de la que predecir:")) << Shown(8);
}

// The two samples of InferenceTestsTest; each figure is its reference there (Fractions and
// mpmath) to the digits shown: 15 for the statistics, those the quantile or the tail promises
// for the intervals and p-values.
constexpr const char* kTwoSamples =
    "2,1;1,8\n2,4;2,0\n1,9;2,2\n2,8;1,7\n2,5;2,1\n2,2;1,9\n2,6;2,4\n2,3;1,6\n";

TEST_F(PairResultsTest, InferenceOnThePairsFromTheirFirstPage) {
  struct Case {
    const char* file;
    std::string keys;  // from the first page: I, the test's letter, its fields
    int line;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {kTwoSamples, "iw\r", 0, "Welch: t = 2,79193508276484   gl = 13,9210274047589"},
           {kTwoSamples, "iw\r", 4, "media x - media y = 0,3875"},
           {kTwoSamples, "iw\r", 5,
            "error t\xA1pico = \xFB(sx\xFD/n + sy\xFD/n) = 0,138792625370165"},
           {kTwoSamples, "ic\r", 0, "Combinada: t = 2,79193508276484   gl = 14"},
           {kTwoSamples, "ic\r", 3, "\xE6x - \xE6y al 95 %: [0,08981942472491; 0,68518057527509]"},
           {kTwoSamples, "ic\r", 4, "F = sx\xFD/sy\xFD = 1,16290726817043   gl = 7 y 7"},
           {kTwoSamples, "ip0,9\r", 0, "media de d = 0,3875   sd = 0,401559460105225"},
           {kTwoSamples, "ip0,9\r", 1, "Pareada: t = 2,72939780960943   gl = 7"},
           {kTwoSamples, "ip0,9\r", 4,
            "\xE6"
            "d al 90 %: [0,1185215436945; 0,65647845630551]"},
           // y without spread: Welch's gl are x's alone (n - 1), t = -2/sqrt(1/3) = -sqrt(12);
           // no F.
           {"1;4\n2;4\n3;4\n", "iw\r", 0, "Welch: t = -3,46410161513775   gl = 2"},
           {"1;4\n2;4\n3;4\n", "ic\r", 4,
            "F = sx\xFD / sy\xFD: no definida, todos los y son iguales."},
           // Counts: a die thrown 60 times, every face alike (y = 1), 4,2 with 5 gl.
           {"8;1\n12;1\n9;1\n11;1\n6;1\n14;1\n", "ia", 0, "ji-cuadrado = 4,2   gl = 5"},
           {"8;1\n12;1\n9;1\n11;1\n6;1\n14;1\n", "ia", 1,
            "p = P(X \xF2 ji-cuadrado) = 0,5209949534314"},
           {"8;1\n12;1\n9;1\n11;1\n6;1\n14;1\n", "ia", 4, ""},  // no expected count under 5
           // Rows 20 30 50 / 30 20 10: 992/45 with 2 gl, 1,63346453822544E-5.
           {"20;30\n30;20\n50;10\n", "ii", 0, "ji-cuadrado = 22,0444444444444   gl = 2"},
           {"20;30\n30;20\n50;10\n", "ii", 3, "La menor frecuencia esperada es 18,75."},
           {"3;1\n1;3\n", "ii", 4,
            "Aviso: 4 esperadas menores que 5; la aproximaci\xA2n puede ser pobre."},
       }) {
    LoadPairs(c.file, true);
    user().Keys(c.keys);
    RunUntilDry(kCodeResults);
    EXPECT_EQ(Result(c.line), c.text) << c.keys;
    user().Idle(10);
  }
}

TEST_F(PairResultsTest, TheExpectedCountsPagedAndTablesThatAreNotCounts) {
  LoadPairs("20;30\n30;20\n50;10\n");
  user().Keys("iiv");
  RunUntilDry(kCodeResults);
  // Each heading ends over its counts' last digit or starts over their first.
  EXPECT_EQ(Shown(1).substr(0, 66),
            "  Par  x observada   x esperada           y observada   y esperada");
  EXPECT_EQ(Shown(2).substr(0, 62),
            "    1           20   31,25                         30   18,75 ");
  EXPECT_EQ(Shown(4).substr(0, 61),
            "    3           50   37,5                          10   22,5 ");
  user().Idle(10);
  LoadPairs("8;1\n12;1\n", true);
  user().Keys("iav");
  RunUntilDry(kCodeResults);
  EXPECT_EQ(Shown(1).substr(0, 32), "  Par  x observada   x esperada ");
  EXPECT_EQ(Shown(2).substr(0, 24), "    1            8   10 ");
  user().Idle(10);
  LoadPairs(kTwoSamples, true);
  user().Keys("ia");
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(12, "\" Las Frecuencias Deben Ser Enteras \"")) << Shown(12);
  user().Idle(10);
  // Equal x and y in every pair: no test of two samples.
  LoadPairs("1;1\n2;2\n3;3\n", true);
  user().Keys("ip");
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(12, "\" No Hay Prueba Posible \"")) << Shown(12);
  // Esc leaves the window, Esc the results, and the screen is as it was.
  user().Key(13).Key(27).Key(27);
  Run(kCodeResults);
  EXPECT_TRUE(backend->ScriptDone());
}

// x = 1..8 and the y of InferenceTestsTest's slope.
constexpr const char* kLine = "1;2,1\n2;3,9\n3;6,2\n4;7,8\n5;10,1\n6;12,2\n7;13,8\n8;16,1\n";

TEST_F(PairResultsTest, TheSlopeTestedAndItsIntervalsAtATypedX) {
  LoadPairs(kLine);
  user().Keys("ir\r");
  RunUntilDry(kCodeResults);
  EXPECT_EQ(Result(0), "Prueba de b = 0: t = 71,8556519615987   gl = 6");
  EXPECT_EQ(Result(3), "a al 95 %: [-0,30779632048906; 0,37922489191763]");
  EXPECT_EQ(Result(4), "b al 95 %: [1,9295938110753; 2,0656442841628]");
  user().Idle(10);
  // The prediction at x = 10: the x stays named beside the answers, the level for the next.
  user().Key(13).Key(13);
  Type("10");
  Type("");
  RunUntilDry(kCodeResults);
  EXPECT_EQ(Shown(27, 10, 17), "20,0119047619048 ");
  EXPECT_EQ(Shown(34, 8, 21), "Cifras para x = 10   ");
  EXPECT_EQ(Shown(29, 14, 35), "[19,606597638056; 20,417211885753] ");
  EXPECT_EQ(Shown(29, 15, 35), "[19,413050821006; 20,610758702803] ");
  EXPECT_EQ(Shown(8, 8, 24), std::string(24, ' ')) << "the field is empty for the next x";
  user().Idle(10);
  // Two pairs: a line, but no intervals.
  LoadPairs("1;2\n3;8\n", true);
  user().Keys("ir");
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(12, "\" No Hay Prueba Posible \"")) << Shown(12);
  user().Idle(10);
  user().Key(13).Key(13);
  Type("2");
  RunUntilDry(kCodeResults);
  EXPECT_EQ(Shown(27, 10, 2), "5 ");
  EXPECT_TRUE(ShownHas(12, "Intervalos: hacen falta tres pares o m\xA0s.")) << Shown(12);
}

// The editor keeps nothing past a field's end: the prediction's x (24 columns) and level (12)
// refuse a full field rather than read it cut, as the other fields do.
TEST_F(PairResultsTest, APredictionsFullFieldsAreRefused) {
  LoadPairs(kLine);
  user().Key(13).Key(13);
  Type("1,0000000000000000000000");  // 24: 1,00000000000000000000005 would be taken as 1
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(12, "\" N\xA3mero Demasiado Largo \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14, "El Campo Admite 23 Caracteres;")) << Shown(14);
  user().Idle(10);
  user().Key(13).Key(13);
  Type("10");
  Type("0,9999999999");  // 12: 0,99999999999 would be taken as 0,9999999999
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(12, "\" N\xA3mero Demasiado Largo \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14, "El Campo Admite 11 Caracteres;")) << Shown(14);
}

}  // namespace
}  // namespace tarmelon
