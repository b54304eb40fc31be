// The counting and probability entries, the module's help, and a toolkit of another
// version, on the headless machine.
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

// A line of a result after a choice (157's distribution, 152's calculation) and its fields.
struct ChoiceCase {
  char choice;
  std::vector<const char*> fields;
  int line;
  const char* text;
};

class CalculatorScreensTest : public ModuleTest {
 protected:
  void Types(std::initializer_list<const char*> fields) {
    for (const char* f : fields) Type(f);
  }
  // 157 first asks which distribution: N, T, J or F; 152 which calculation: B, G or P.
  void Choose(int code, char distribution = 0) {
    if (code == 157) user().Key(static_cast<std::uint8_t>(distribution ? distribution : 'N'));
    if (code == 152) user().Key(static_cast<std::uint8_t>(distribution ? distribution : 'B'));
  }
  // The choice and the fields of the entry of `code`, run until it waits on its result.
  void Calculate(int code, char choice, const std::vector<const char*>& fields) {
    Choose(code, choice);
    for (const char* f : fields) Type(f);
    RunUntilDry(code);
  }
};

TEST_F(CalculatorScreensTest, ExactCountsWholeOrInScientificNotation) {
  struct Case {
    int code;
    std::vector<const char*> fields;
    const char* title;
    const char* value;
  };
  for (const Case& c : std::vector<Case>{
           {147, {"20"}, "P(20) = 20! (19 cifras):", "2432902008176640000"},
           {147, {"0"}, "P(0) = 0! (1 cifra):", "1"},
           // Read whole: the thirty-first character is the 5.
           {147, {"0000000000000000000000000000005"}, "P(5) = 5! (3 cifras):", "120"},
           {148, {"10", "3"}, "P(10,3) (3 cifras):", "720"},
           {149, {"52", "5"}, "C(52,5) (7 cifras):", "2598960"},
           {149, {"100", "50"}, "C(100,50) (30 cifras):", "100891344545564193334812497256"},
           {151, {"2", "10"}, "2^10 (4 cifras):", "1024"},
           {147, {"1000"}, "P(1000) = 1000! (2568 cifras):", "\xF7 4,02387260077094E+2567"}}) {
    for (const char* f : c.fields) Type(f);
    RunUntilDry(c.code);
    EXPECT_EQ(Result(0), c.title) << c.code;
    EXPECT_EQ(Result(1), c.value) << c.code;
    user().Idle(10);
  }
  EXPECT_EQ(Result(2), "Pulse V para ver todas las cifras, p\xA0gina por p\xA0gina.");
  EXPECT_TRUE(ShownHas(20, "  V  E  R  "));
}

TEST_F(CalculatorScreensTest, AHundredAndFiftyEightDigitsFitTheirLines) {
  Type("100");
  RunUntilDry(147);
  EXPECT_EQ(Result(1), "933262154439441526816992388562667004907159682643816214685929638952");
  EXPECT_EQ(Result(2), "175999932299156089414639761565182862536979208272237582511852109168");
  EXPECT_EQ(Result(3), "64000000000000000000000000");
  EXPECT_FALSE(ShownHas(20, "  V  E  R  "));
}

TEST_F(CalculatorScreensTest, AllTheDigitsPaged) {
  Type("1000");
  user().Keys("v");
  RunUntilDry(147);
  EXPECT_EQ(Shown(1).substr(0, 32), " P(1000) = 1000! (2568 cifras): ");
  EXPECT_EQ(Shown(2).substr(0, 73),
            "      1 4023872600 7709377354 3702433923 0039857193 7486421071 4632543799");
  EXPECT_EQ(Shown(3).substr(0, 8), "     61 ");
  EXPECT_EQ(Shown(24).substr(0, 32), " Pulse [ENTER] Para Continuar...");
  // Esc back to the result, Esc out.
  Type("1000");
  user().Keys("v").Key(27).Key(27);
  const PageBytes before = Page();
  Run(147);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(CalculatorScreensTest, SumOfCombinationsBothSides) {
  Types({"10", "2"});
  RunUntilDry(150);
  EXPECT_EQ(Result(0), "Suma de C(i,2), i=2..10 (3 cifras):");
  EXPECT_EQ(Result(1), "165");
  EXPECT_EQ(Result(3), "C(11,3) (3 cifras):");
  EXPECT_EQ(Result(4), "165");
  EXPECT_EQ(Result(6), "Los dos lados son iguales.");
}

TEST_F(CalculatorScreensTest, BadInputTheMessageAndTheFieldAgain) {
  struct Case {
    int code;
    std::vector<const char*> fields;
    const char* heading;
    const char* line;
  };
  for (const Case& c : std::vector<Case>{
           {147, {"-1"}, "El Valor No Puede Ser Negativo", "n Debe Ser 0 O Mayor."},
           {147,
            {"2,5"},
            "Se Esperaba Un N\xA3mero Entero",
            "n Es Un N\xA3mero Entero: Escr\xA1"
            "balo Sin Decimales."},
           {147, {"10001"}, "Valor Demasiado Grande", "El M\xA0ximo Para n Es 10000."},
           {147, {"diez"}, "Formato Num\x82rico Inv\xA0lido", ""},
           {147, {""}, "Falta El Valor", ""},
           {148, {"5", "6"}, "r No Puede Ser Mayor Que n", ""},
           {149, {"5", "6"}, "k No Puede Ser Mayor Que n", ""},
           {150, {"3", "4"}, "K No Puede Ser Mayor Que N", ""},
           {151, {"0"}, "El Valor Debe Ser Positivo", "K Debe Ser 1 O Mayor."},
           {151, {"2", "0"}, "El Valor Debe Ser Positivo", "n Debe Ser 1 O Mayor."},
           {152, {"10", "1,5"}, "Probabilidad Fuera De Rango", "p Debe Estar Entre 0 Y 1."},
           {152, {"10", "-0,1"}, "Probabilidad Fuera De Rango", ""},
           {152, {"10", "0,5", "11"}, "x No Puede Ser Mayor Que n", ""},
           {153, {"10", "11"}, "A No Puede Ser Mayor Que N", ""},
           {153, {"10", "4", "12"}, "La Muestra Es Mayor Que La Poblaci\xA2n", ""},
           {153, {"10", "4", "3", "4"}, "x No Puede Ser Mayor Que n", ""},
           {154, {"-3"}, "El Valor No Puede Ser Negativo", ""},
           {155, {"10", "2"}, "Probabilidad Fuera De Rango", ""},
           {157, {"", "", "1E101"}, "Valor Demasiado Grande", "El M\xA0ximo Para x Es 1E+100."},
           {157, {"", "0"}, "El Valor Debe Ser Positivo", "\xE5 Debe Ser Mayor Que 0."},
           {157,
            {"", "", "1", "", "1"},
            "Probabilidad Fuera De Rango",
            "p Debe Estar Entre 0 Y 1, Sin Incluirlos."},
           {157, {"", "", "1", "", "0"}, "Probabilidad Fuera De Rango", ""},
           // Read whole, 0,99999999999999999999999 is below 1 although its double is not.
           {157, {"", "", "1", "", "1,00000000000000000000001"}, "Probabilidad Fuera De Rango", ""},
           // Thirty-two characters fill the field: what came after them would be lost.
           {147,
            {"00000000000000000000000000000005"},
            "N\xA3mero Demasiado Largo",
            "El Campo Admite 31 Caracteres;"}}) {
    Choose(c.code);
    for (const char* f : c.fields) Type(f);
    RunUntilDry(c.code);
    EXPECT_TRUE(ShownHas(12, std::string("\" ") + c.heading + " \""))
        << c.code << ": " << Shown(12);
    if (*c.line != 0) {
      EXPECT_TRUE(ShownHas(14, c.line)) << c.code << ": " << Shown(14);
    }
    // Confirmed, the same field is asked again, empty, and a good value goes on.
    Choose(c.code);
    for (const char* f : c.fields) Type(f);
    user().Key(13).Key(27);
    if (c.code == 157 || c.code == 152) Esc();
    const PageBytes before = Page();
    Run(c.code);
    EXPECT_EQ(Page(), before) << c.code;
    EXPECT_TRUE(backend->ScriptDone()) << c.code;
  }
}

TEST_F(CalculatorScreensTest, Probabilities) {
  struct Case {
    int code;
    std::vector<const char*> fields;
    int line;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {157, {"", "", "1,96", "", "0,975"}, 0, "P(X \xF3 x) = 0,97500210485178"},
           {157, {"", "", "1,96", "", "0,975"}, 1, "P(X \xF2 x) = 0,02499789514822"},
           {157,
            {"", "", "1,96", "", "0,975"},
            5,
            "Inversa: el x con P(X \xF3 x) = p es  1,9599639845401"},
           {157, {"", "", "-40", "", "0,5"}, 0, "P(X \xF3 x) = 3,65589354092E-350"},
           // Mean 100, deviation 15: P(85 <= X <= 130) = Phi(2) - Phi(-1).
           {157, {"100", "15", "130", "85", ""}, 2, "P(85 \xF3 X \xF3 130) = 0,81859461412036"},
           {157, {"100", "15", "130", "85", ""}, 5, ""},  // no inverse asked for
           // Mirror images, each from its exact tail (the inverse of 1E-8 is -5,612...).
           {157,
            {"", "", "0", "", "0,99999999"},
            5,
            "Inversa: el x con P(X \xF3 x) = p es  5,612001244175"},
           // Twenty-five characters read whole: 1 - p = 1E-23, where the double of p is 1.
           {157,
            {"", "", "0", "", "0.99999999999999999999999"},
            5,
            "Inversa: el x con P(X \xF3 x) = p es  9,973045619842"},
           {157,
            {"", "", "0", "", "0,5000000001"},
            5,
            "Inversa: el x con P(X \xF3 x) = p es  2,506628274631E-10"},
           {152, {"10", "0,5", "5", ""}, 0, "P(X = x) = 0,24609375"},
           {152, {"10", "0,5", "5", ""}, 1, "P(X \xF3 x) = 0,623046875"},
           {152, {"10", "0,5", "5", ""}, 2, "P(X \xF2 x) = 0,623046875"},
           {152, {"10", "0,5", "5", "7"}, 3, "P(5 \xF3 X \xF3 7) = 0,568359375"},  // 582/1024
           {152, {"10", "0,5", "5", ""}, 4, "Media n\xFAp = 5"},
           {152, {"10", "0,5", "5", ""}, 5, "Varianza n\xFAp\xFA(1-p) = 2,5"},
           {152, {"10", "0,5", "5", ""}, 6, "Desviaci\xA2n t\xA1pica = 1,58113883008419"},
           // 1 - p from the digits typed: 1E-16, so the variance 1E-15 and P(X = 9) agree.
           // (9,999999999999991E-16, within the 1E-15 that 15 digits of a logarithm keep.)
           {152, {"10", "0,9999999999999999", "9", ""}, 0, "P(X = x) = 1E-15"},
           {152, {"10", "0,9999999999999999", "9", ""}, 5, "Varianza n\xFAp\xFA(1-p) = 1E-15"},
           {152, {"1000000000", "0,999", "0", ""}, 5, "Varianza n\xFAp\xFA(1-p) = 999000"},
           {152, {"7", "0,999999", "7", ""}, 4, "Media n\xFAp = 6,999993"},
           {152, {"7", "0,999999", "7", ""}, 5, "Varianza n\xFAp\xFA(1-p) = 6,999993E-6"},
           {153, {"10", "4", "3", "2", ""}, 0, "P(X = x) = 0,3"},
           {153, {"10", "4", "3", "3", ""}, 2, "P(X \xF2 x) = 0,033333333333333"},  // 4/120
           {153, {"10", "4", "3", "1", "2"}, 3, "P(1 \xF3 X \xF3 2) = 0,8"},        // (60 + 36)/120
           // 3 (4/10)(6/10)(7/9) = 0,56.
           {153,
            {"10", "4", "3", "2", ""},
            4,
            "Media n\xFA"
            "A/N = 1,2"},
           {153,
            {"10", "4", "3", "2", ""},
            5,
            "Varianza n\xFA(A/N)\xFA(1-A/N)\xFA(N-n)/(N-1) = 0,56"},
           // Never cut at the edge of the line (fractions: n (A/N) (1-A/N) (N-n)/(N-1)).
           {153,
            {"52", "13", "5", "2", ""},
            5,
            "Varianza n\xFA(A/N)\xFA(1-A/N)\xFA(N-n)/(N-1) = 0,863970588235294"},
           {153,
            {"20", "7", "12", "7", ""},
            5,
            "Varianza n\xFA(A/N)\xFA(1-A/N)\xFA(N-n)/(N-1) = 1,14947368421053"},
           {153,
            {"1000000000", "400000000", "100", "50", ""},
            5,
            "Varianza n\xFA(A/N)\xFA(1-A/N)\xFA(N-n)/(N-1) = 23,999997624"},
           {153,
            {"1000000000", "400000000", "100", "50", ""},
            6,
            "Desviaci\xA2n t\xA1pica = 4,89897924306687"},
           {153, {"10", "2", "5", "3", ""}, 0, "P(X = x) = 0"},  // more successes than there are
           {154, {"3", "2", ""}, 0, "P(X = x) = 0,224041807655388"},
           {154, {"3", "2", ""}, 1, "P(X \xF3 x) = 0,423190081126844"},
           {154, {"3", "2", ""}, 2, "P(X \xF2 x) = 0,80085172652854"},
           {154, {"3", "2", "4"}, 3, "P(2 \xF3 X \xF3 4) = 0,61611497105232"},
           // The digits their errors leave within half a unit (mp.dps=50, the terms summed
           // out from x): 0,500011929507539033 and 7,60387488627008944E-220, once shown as
           // 0,500011929507538 and 7,60387488627027E-220.
           {152, {"1000000000", "0,3", "300000000", ""}, 2, "P(X \xF2 x) = 0,50001192950754"},
           {154, {"1000000000", "999000000", ""}, 1, "P(X \xF3 x) = 7,60387488627E-220"},
           {154, {"3", "2", ""}, 6, "Desviaci\xA2n t\xA1pica = 1,73205080756888"},
           // Far below 10^-2147483648: 3.7142181810...E-8565705524 and 1.0000008881...E-3e9.
           {154, {"1", "1000000000", ""}, 0, "P(X = x) = 3,7142E-8565705524"},
           {152, {"1000000000", "0,999", "0", ""}, 0, "P(X = x) = 1E-3000000000"},
           // A mean near the smallest double: 1.0096292...E-308565705523.
           {154, {"1E-300", "1000000000", ""}, 0, "P(X = x) = 1,01E-308565705523"},
           {155,
            {"100", "0,02", "3", ""},
            0,
            "Aprox. buena Poisson (aprox.)           Binomial (exacta)"},
           {155,
            {"100", "0,02", "3", ""},
            1,
            "P(X = x)     0,180447044315484          0,182275941046516"},
           {155,
            {"10", "0,3", "3", ""},
            0,
            "Aprox. pobre Poisson (aprox.)           Binomial (exacta)"},
           // 155 has b, the interval and the moments too; sqrt(2) and sqrt(1,96) = 1,4.
           {155,
            {"100", "0,02", "3", "3"},
            4,
            "P(a \xF3 X \xF3 b) 0,180447044315484          0,182275941046516"},
           {155, {"100", "0,02", "3", ""}, 5, "Media        2                          2"},
           {155, {"100", "0,02", "3", ""}, 6, "Varianza     2                          1,96"},
           {155, {"100", "0,02", "3", ""}, 7, "Desv. t\xA1p.   1,4142135623731            1,4"}}) {
    Choose(c.code);
    for (const char* f : c.fields) Type(f);
    RunUntilDry(c.code);
    EXPECT_EQ(Result(c.line), c.text) << c.code;
    user().Idle(10);
  }
}

TEST_F(CalculatorScreensTest, SamplingDistributionsOnTheNormalScreen) {
  // The exponentials of the logarithms in SamplingDistributionsTest (mpmath), and
  // the mirror image of t = 40 with 3 gl.
  for (const ChoiceCase& c : std::vector<ChoiceCase>{
           {'T', {"5", "2", "0,975"}, 0, "P(T \xF3 t) = 0,94903026058507"},
           {'T', {"5", "2", "0,975"}, 1, "P(T \xF2 t) = 0,050969739414929"},
           {'T', {"5", "2", "0,975"}, 5, "Inversa: el t con P(T \xF3 t) = p es  2,5705818356363"},
           {'T', {"3", "-40", ""}, 0, "P(T \xF3 t) = 0,00001719034039458"},
           // -cot(pi 1E-300), past the 1E150 where the search stops, with the 12 digits a tail
           // of 1E-300 keeps.
           {'T',
            {"1", "0", "1E-300"},
            5,
            "Inversa: el t con P(T \xF3 t) = p es  -3,18309886184E+299"},
           // -2 log(1 - 1E-200): 2E-200, the digits shown all right.
           {'J', {"2", "1", "1E-200"}, 5, "Inversa: el x con P(X \xF3 x) = p es  2E-200"},
           // Beyond 10^-9.2E18 the tail is shown by its power of ten: log10 of
           // erfc(1E100/sqrt(2))/2 is -2,17147240951626E+199 (mpmath).
           {'N', {"", "", "1E100", "", ""}, 1, "P(X \xF2 x) = 10^-2,17147240951626E+199"},
           {'J', {"1", "1E100", ""}, 1, "P(X \xF2 x) = 10^-2,17147240951626E+99"},
           {'J', {"1", "3,84", "0,95"}, 1, "P(X \xF2 x) = 0,050043521248705"},
           {'J', {"1", "3,84", "0,95"}, 5, "Inversa: el x con P(X \xF3 x) = p es  3,8414588206941"},
           {'F', {"5", "10", "3", "0,95"}, 1, "P(X \xF2 x) = 0,065557562093844"},
           {'F', {"5", "10", "3", ""}, 5, ""},
           {'J', {"10000001"}, -1, "El M\xA0ximo Para gl Es 10000000."},
           {'T', {"0"}, -1, "El Valor Debe Ser Positivo"}}) {
    Calculate(157, c.choice, c.fields);
    const std::string text(c.text);
    if (c.line < 0) {
      EXPECT_TRUE(ShownHas(12, text) || ShownHas(14, text)) << c.choice << text;
    } else {
      // 14 digits: the 15th may differ by one, 1E-15 of the probability.
      EXPECT_EQ(Result(c.line).substr(0, text.empty() ? std::string::npos : text.size()), text)
          << c.choice;
    }
    user().Idle(10);
  }
}

// 152's geometric and one proportion: the references of GeometricTest and InferenceTestsTest
// (Fractions and mpmath), and 1/0,3 and 0,7/0,09 exactly; the intervals' ends to the digits
// their quantile promises.
TEST_F(CalculatorScreensTest, TheGeometricAndOneProportionBesideTheBinomial) {
  for (const ChoiceCase& c : std::vector<ChoiceCase>{
           {'G', {"0,2", "3"}, 0, "P(X = x) = 0,128"},
           {'G', {"0,2", "3"}, 1, "P(X \xF3 x) = 0,488"},
           {'G', {"0,2", "3"}, 2, "P(X \xF2 x) = 0,64"},
           {'G', {"0,2", "3"}, 4, "Media 1/p = 5"},
           {'G', {"0,2", "3"}, 5, "Varianza (1-p)/p\xFD = 20"},
           {'G', {"0,2", "3"}, 6, "Desviaci\xA2n t\xA1pica = \xFB(1-p)/p = 4,47213595499958"},
           {'G', {"0,3", "1"}, 4, "Media 1/p = 3,33333333333333"},
           {'G', {"0,3", "1"}, 5, "Varianza (1-p)/p\xFD = 7,77777777777778"},
           {'G', {"1", "2"}, 0, "P(X = x) = 0"},  // the first trial always succeeds
           // (1 - 1E-6)^999999·1E-6 and 1 - (1 - 1E-6)^1000000 (mpmath), to the digits their
           // logarithms carry.
           {'G', {"0,000001", "1000000"}, 0, "P(X = x) = 3,678796251113E-7"},
           {'G', {"0,000001", "1000000"}, 1, "P(X \xF3 x) = 0,63212074276835"},
           {'P', {"1000", "520", "", ""}, 0, "p = x/n = 0,52"},
           {'P', {"1000", "520", "", ""}, 1, "Prueba z: z = 1,26491106406735"},
           {'P',
            {"1000", "520", "", ""},
            4,
            "Wilson al 95 %: [0,48901772465752; 0,55082920500306]"},
           {'P',
            {"1000", "520", "", ""},
            5,
            "Normal al 95 %: [0,48903505011073; 0,55096494988927]"},
           {'P', {"1000", "520", "", ""}, 6, ""},
           {'P', {"20", "0", "0,1", ""}, 1, "Prueba z: z = -1,49071198499986"},
           {'P', {"20", "0", "0,1", ""}, 4, "Wilson al 95 %: [0; 0,16112515805282]"},
           {'P', {"20", "0", "0,1", ""}, 5, "Normal al 95 %: [0; 0]"},
           {'P',
            {"20", "0", "0,1", ""},
            6,
            "Aviso: el intervalo normal pide 5 \x82xitos y 5 fracasos o m\xA0s."},
           {'P', {"10", "7", "0,3", "0,99"}, 5, "Normal al 99 %: [0,326726871284; 1,073273128716]"},
       }) {
    Calculate(152, c.choice, c.fields);
    EXPECT_EQ(Result(c.line), c.text) << c.choice << " " << c.fields[0];
    user().Idle(10);
  }
}

TEST_F(CalculatorScreensTest, TheGeometricAndTheProportionRefuseWhatTheyCannotTake) {
  struct Case {
    char choice;
    std::vector<const char*> fields;
    const char* heading;
  };
  for (const Case& c : std::vector<Case>{
           {'G', {"0"}, "La Probabilidad Debe Pasar De 0"},
           {'G', {"0,5", "0"}, "El Valor Debe Ser Positivo"},
           {'P', {"10", "11"}, "x No Puede Ser Mayor Que n"},
           {'P', {"10", "3", "1"}, "Probabilidad Fuera De Rango"},
       }) {
    Calculate(152, c.choice, c.fields);
    EXPECT_TRUE(ShownHas(12, std::string("\" ") + c.heading + " \"")) << c.choice << Shown(12);
    user().Idle(10);
  }
}

// The densities of DensitiesTest (mpmath) to the digits shown as a tail's are (14, fewer as
// the logarithm and the degrees of freedom grow), and the normal's inverse without x.
TEST_F(CalculatorScreensTest, DensitiesAndTheInverseWithoutX) {
  for (const ChoiceCase& c : std::vector<ChoiceCase>{
           {'N', {"", "", "1", "", ""}, 4, "f(x) = 0,24197072451914"},
           {'N', {"100", "15", "130", "", ""}, 4, "f(x) = 0,0035993977675459"},
           // Below the smallest double, from its logarithm: 1,4632702508383E-348.
           {'N', {"", "", "-40", "", ""}, 4, "f(x) = 1,463270250"},
           {'T', {"5", "2", ""}, 2, "f(t) = 0,065090310326216"},
           {'J', {"10", "10", ""}, 2, "f(x) = 0,087733684883925"},
           {'J', {"1", "0", ""}, 2, "f(x) = +\xEC"},
           {'F', {"5", "10", "3", ""}, 2, "f(x) = 0,05582673114557"},
           // An empty x skips b: the fourth field typed is the inverse's p.
           {'N', {"", "", "", "0,975"}, 5, "Inversa: el x con P(X \xF3 x) = p es  1,9599639845401"},
           {'N', {"", "", "", "0,975"}, 0, ""},
           {'N', {"", "", "", "0,975"}, 4, ""},
       }) {
    Calculate(157, c.choice, c.fields);
    const std::string text(c.text);
    EXPECT_EQ(Result(c.line).substr(0, text.empty() ? std::string::npos : text.size()), text)
        << c.choice << " " << c.fields[2];
    user().Idle(10);
  }
  // The field of b stays empty when x is.
  Choose(157, 'N');
  for (const char* f : {"", "", "", "0,975"}) Type(f);
  RunUntilDry(157);
  EXPECT_EQ(Shown(44, 9, 32), std::string(32, ' '));
}

TEST_F(CalculatorScreensTest, TheFScreensLabelsEndBeforeItsFields) {
  Choose(157, 'F');
  RunUntilDry(157);
  for (int row = 6; row <= 9; ++row) {
    const std::string label = Shown(row).substr(7, 36);
    EXPECT_EQ(label.back(), ' ') << label;
    EXPECT_NE(label.find(':'), std::string::npos) << label;
  }
  EXPECT_TRUE(ShownHas(6, "gl1:"));
  EXPECT_TRUE(ShownHas(7, "gl2:"));
}

TEST_F(CalculatorScreensTest, EnterAsksForAnotherCalculation) {
  // The first result, Enter, then the fields empty again for the next one.
  Type("5");
  user().Key(13);
  Type("6");
  RunUntilDry(147);
  EXPECT_EQ(Result(1), "720");
  EXPECT_EQ(Shown(6).substr(43, 20), std::string("6") + std::string(19, ' '));
}

TEST_F(CalculatorScreensTest, HelpPagedLikeTheViewer) {
  for (int code : {159, 156}) {
    RunUntilDry(code);
    EXPECT_EQ(Shown(24).substr(0, 51), " Pulse [ENTER] Para Continuar...[Esc] Para Salir...")
        << code;
    EXPECT_EQ(Shown(23), std::string(80, ' '));
    int pages = 1;
    for (; pages < 10; ++pages) {
      for (int i = 0; i < pages; ++i) user().Key(13);
      RunUntilDry(code);
      if (!ShownHas(24, "[Esc] Para Salir...")) break;
    }
    EXPECT_GE(pages, 2) << code;
    EXPECT_LT(pages, 10) << code;
    for (int i = 0; i <= pages; ++i) user().Key(13);
    Run(code);
    EXPECT_TRUE(backend->ScriptDone()) << code;
  }
  RunUntilDry(159);
  EXPECT_EQ(Shown(1).substr(0, 37), " COMO USAR EL PROGRAMA DE ESTADISTICA");
  user().Idle(10);
  RunUntilDry(156);
  EXPECT_EQ(Shown(1).substr(0, 19), " TEORIA ESTADISTICA");
}

TEST_F(CalculatorScreensTest, AToolkitOfAnotherVersionDrawsNothing) {
  StatisticsToolkit other{};
  other.version = kStatisticsAbiVersion + 1;
  const StatisticsModule& module = *OverlayModule();
  module.c.initialise(&other);
  module.b.initialise(&other);
  module.a.initialise(&other);
  const PageBytes before = Page();
  user().Keys("5").Key(13).Key(27);
  for (int code : {147, 129, 130, 132, 156, 159}) {
    ASSERT_TRUE(RunStatisticsCommand(code));
  }
  EXPECT_EQ(Page(), before);
  EXPECT_FALSE(backend->ScriptDone()) << "no key was read";
}

}  // namespace
}  // namespace tarmelon
