// Numbers typed as long as their field, in the data entry and on the results' pages: the
// editor keeps nothing typed past the end, so a full field is refused rather than read cut;
// one character less is read whole.
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

constexpr int kCodeEnter = 129;

using LongValueEntryTest = ModuleTest;

TEST_F(LongValueEntryTest, AFullFieldIsRefusedOneLessIsReadWhole) {
  // 24 characters fill the value's field: 1,00000000000000000000005 would be stored as 1.
  ValuesTable();
  Type("1,0000000000000000000000");
  RunUntilDry(kCodeEnter);
  EXPECT_TRUE(ShownHas(12, "\" N\xA3mero Demasiado Largo \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14, "El Campo Admite 23 Caracteres;")) << Shown(14);
  EXPECT_TRUE(Table().empty());
  // After the box the same row is asked again.
  ValuesTable();
  Type("0000000000000000000002,5");  // 24 again
  user().Key(13);
  Type("000000000000000000002,5");  // 23: read whole
  Esc();
  Esc();
  Run(kCodeEnter);
  EXPECT_EQ(Table(), (std::vector<double>{2.5}));
}

TEST_F(LongValueEntryTest, APercentileThatFillsItsFieldIsRefused) {
  // Twelve characters fill the percentile's field: 12,3456789012 would be taken as 12,345678901.
  SetTable({1, 2, 3});
  user().Key(13).Key('P').Keys("12,345678901").Key(13);
  RunUntilDry(132);
  EXPECT_TRUE(ShownHas(12, "\" N\xA3mero Demasiado Largo \"")) << Shown(12);
  EXPECT_TRUE(ShownHas(14, "El Campo Admite 11 Caracteres;")) << Shown(14);
}

}  // namespace
}  // namespace tarmelon
