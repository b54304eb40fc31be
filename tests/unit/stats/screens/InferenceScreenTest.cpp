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
           {{"", "", ""}, 1, "Intervalo al 95 %: [2,10935207423841; 2,59064792576159]"},
           {{"", "", ""}, 2, "t de Student, gl = 7: t = 2,36462425159279"},
           {{"", "", ""}, 3, "Margen = 0,240647925761594"},
           {{"", "", ""}, 4, ""},  // no test asked for
           {{"0,99", "", ""}, 1, "Intervalo al 99 %: [1,99385741363454; 2,70614258636546]"},
           {{"", "0,3", ""}, 1, "Intervalo al 95 %: [2,14211442634755; 2,55788557365245]"},
           {{"", "0,3", ""}, 2, "Normal: z = 1,95996398454005"},
           {{"", "0,3", ""}, 3, "Margen = 0,207885573652452"},
           {{"", "", "2"}, 4, "Prueba t: t = 3,43912579108362   gl = 7"},
           {{"", "", "2"}, 5, "p bilateral (dos colas) = 0,0108500460338517"},
           {{"", "", "2"},
            6,
            "p (\xE6 < \xE6"
            "0) = 0,994574976983074   p (\xE6 > \xE6"
            "0) = 0,0054250230169258"},
           // Sigma known: the test is a z, with MeanZTest's references (ZTest of InferenceTests).
           {{"", "0,3", "2"}, 4, "Prueba z: z = 3,29983164553722"},
           // 0,000967428450247746 and 0,000483714225123873, the last digit within one.
           {{"", "0,3", "2"}, 5, "p bilateral (dos colas) = 0,00096742845024774"},
           {{"", "0,3", "2"},
            6,
            "p (\xE6 < \xE6"
            "0) = 0,999516285774876   p (\xE6 > \xE6"
            "0) = 0,00048371422512387"}}) {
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
