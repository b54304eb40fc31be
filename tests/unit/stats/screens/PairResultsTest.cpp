// The results of the pairs table from 132: its figures, its scatter plot and the
// prediction, on the headless machine.
#include <string>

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
  EXPECT_TRUE(ShownHas(1, " Resultados De Los Pares (1 de 3) ")) << Shown(1);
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
  EXPECT_TRUE(ShownHas(1, "Diagrama De Dispersi\xA2n")) << Shown(1);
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
  EXPECT_TRUE(ShownHas(1, " Resultados De Los Pares (1 de 3) ")) << Shown(1);
  EXPECT_EQ(Shown(4, 22, 13), "P\xA0gina 1 de 3");
  user().Idle(10);
  user().Extended(79);  // End: the prediction
  RunUntilDry(kCodeResults);
  EXPECT_TRUE(ShownHas(1, "Predicci\xA2n")) << Shown(1);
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

}  // namespace
}  // namespace tarmelon
