// A value of the table typed as long as its field: the editor keeps nothing typed past the
// end, so a full field is refused rather than stored cut; one character less is read whole.
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

constexpr int kCodeEnter = 129;

class LongValueEntryTest : public ModuleTest {
 protected:
  void ValuesTable() { user().Keys("1"); }
};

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

}  // namespace
}  // namespace tarmelon
