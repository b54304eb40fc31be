// The inference on the mean from the results of the table (I on their pages): the figures
// are those of MeanInferenceTest (mpmath), shown to 15 digits.
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

class InferenceScreenTest : public ModuleTest {
 protected:
  void SetUp() override {
    ModuleTest::SetUp();
    SetTable({2.1, 2.4, 1.9, 2.8, 2.5, 2.2, 2.6, 2.3});
  }
};

TEST_F(InferenceScreenTest, IntervalAndTestFromTheResults) {
  struct Case {
    std::vector<const char*> fields;  // level, sigma, mu0
    int line;
    const char* text;
  };
  for (const Case& c : std::vector<Case>{
           {{"", "", ""}, 0, "n = 8   media = 2,35   s = 0,28784916685157"},
           {{"", "", ""}, 1, "Intervalo al 95 %: [2,1093520742384; 2,5906479257616]"},
           {{"", "", ""}, 2, "t de Student, gl = 7: t = 2,3646242515928"},
           {{"", "", ""}, 3, "Margen = 0,24064792576159"},
           {{"", "", ""}, 4, ""},  // no test asked for
           {{"0,99", "", ""}, 1, "Intervalo al 99 %: [1,9938574136345; 2,7061425863655]"},
           {{"", "0,3", ""}, 1, "Intervalo al 95 %: [2,1421144263475; 2,5578855736525]"},
           {{"", "0,3", ""}, 2, "Normal: z = 1,9599639845401"},
           {{"", "0,3", ""}, 3, "Margen = 0,20788557365245"},
           {{"", "", "2"}, 4, "Prueba t: t = 3,43912579108362   gl = 7"},
           {{"", "", "2"}, 5, "p bilateral (dos colas) = 0,01085004603385"},
           {{"", "", "2"},
            6,
            "p (\xE6 < \xE6"
            "0) = 0,99457497698307   p (\xE6 > \xE6"
            "0) = 0,005425023016926"},
           // Sigma known: the test is a z, with MeanZTest's references (InferenceTestsTest).
           {{"", "0,3", "2"}, 4, "Prueba z: z = 3,29983164553722"},
           {{"", "0,3", "2"}, 5, "p bilateral (dos colas) = 0,0009674284502477"},
           {{"", "0,3", "2"},
            6,
            "p (\xE6 < \xE6"
            "0) = 0,99951628577488   p (\xE6 > \xE6"
            "0) = 0,0004837142251239"}}) {
    user().Key('I');
    for (const char* f : c.fields) Type(f);
    RunUntilDry(132);
    // The last digit of the smallest p-value may differ: its t carries the rounding of the
    // mean, 1E-16 of it, made some ten times larger.
    const std::string text(c.text);
    EXPECT_EQ(Result(c.line).substr(0, text.empty() ? std::string::npos : text.size()), text)
        << c.line;
    user().Idle(10);
  }
}

TEST_F(InferenceScreenTest, LeftWithEscBackToTheResults) {
  user().Key('I').Key(27).Key(27);
  Run(132);
  EXPECT_TRUE(backend->ScriptDone());
  // Equal values leave nothing to infer.
  SetTable({3, 3, 3});
  user().Key('I');
  RunUntilDry(132);
  EXPECT_TRUE(ShownHas(12, "\" No Hay Inferencia Posible \""));
}

}  // namespace
}  // namespace tarmelon
