/*
 * Checks the menu tree that AddMenuCatalogue builds on a fresh bar menu: where the titles stand,
 * which command codes the items carry and what the help lines show. Titles, items and submenu
 * items are circular lists, so a walk ends on coming back to its first node. Two tests read the
 * tree directly; the last drives RunMenu with scripted keys and reads the screen left when the
 * script runs dry.
 */
#include <set>

#include "Dispatch.h"
#include "MachineFixture.h"
#include "MenuCatalogue.h"
#include "Screen.h"

namespace tarmelon {
namespace {

class MenuCatalogueTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    MenuInit(menu, 1, 0, 7, 0, 2);
    AddMenuCatalogue(menu);
  }

  template <class F>
  static void ForEach(MenuItem* entry, F f) {
    // The body runs before the test, so a list of one item is visited once; entry must not be
    // null.
    MenuItem* i = entry;
    do {
      f(*i);
      i = i->next;
    } while (i != entry);
  }

  MenuHandle menu;
};

TEST_F(MenuCatalogueTest, TitlesStandOneBlankApartFromColumnFive) {
  struct Expected {
    const char* label;
    int column, count;
  };
  // Each column is the one before plus the label's length plus one: DIRECTORIO takes 5 to 14, 15
  // stays blank, ARCHIVO starts at 16.
  const Expected expected[] = {{"DIRECTORIO", 5, 6},    {"ARCHIVO", 16, 7},
                               {"ESTADISTICAS", 24, 8}, {"DATOS DEL SISTEMA", 37, 4},
                               {"UTILERIAS", 55, 2},    {"ACERCA", 65, 1}};
  const MenuTitle* t = menu.first;
  for (const Expected& e : expected) {
    EXPECT_EQ(t->label.View(), e.label);
    EXPECT_EQ(t->column, e.column) << e.label;
    EXPECT_EQ(t->count, e.count) << e.label;
    t = t->next;
  }
  EXPECT_EQ(t, menu.first) << "six titles";
}

TEST_F(MenuCatalogueTest, EveryCodeIsDistinctFreeForTheMenuAndKnownToDispatch) {
  std::set<int> codes;
  int headers = 0;
  const MenuTitle* t = menu.first;
  do {
    ForEach(t->items, [&](MenuItem& item) {
      EXPECT_EQ(item.help.length, 80);
      // Code 0 marks a submenu header. It stays out of the set, since three equal zeros would fail
      // the distinctness check.
      if (item.code == 0) {
        ++headers;
        EXPECT_EQ(item.label.View().back(), '\x1A');
        ForEach(item.subItems, [&](MenuItem& sub) {
          EXPECT_TRUE(codes.insert(sub.code).second) << int{sub.code};
        });
        return;
      }
      EXPECT_TRUE(codes.insert(item.code).second) << int{item.code};
    });
    t = t->next;
  } while (t != menu.first);
  EXPECT_EQ(headers, 3);
  // The counts above add up to 28 items; less 3 headers that leaves 25, and the submenus add 12.
  EXPECT_EQ(codes.size(), 25u + 12u);
  for (int code : codes) {
    EXPECT_FALSE(ReservedMenuCode(static_cast<std::uint8_t>(code))) << code;
    EXPECT_TRUE(DispatchKnows(static_cast<std::uint8_t>(code))) << code;
  }
}

TEST_F(MenuCatalogueTest, HelpLinesShowTheirMathematicalGlyphs) {
  // ESTADISTICAS's pull-down; its items 6 to 8 are the submenu headers. A run that the script
  // leaves waiting remembers nothing, so every path starts on the bar.
  const auto openStatistics = [&](int downs) {
    user().Extended(77).Extended(77).Extended(80);
    for (int i = 0; i < downs; ++i) user().Extended(80);
  };
  openStatistics(6);
  user().Key(13);
  EXPECT_THROW(RunMenu(menu), ScriptExhausted);
  // The literal is split after \xFB because a hex escape takes in every hex digit that follows,
  // here the 2.
  std::string normal(
      " DISTRIBUCION NORMAL: \x9F(Z)=\xEB[-\xEC,Z](1/\xFB"
      "2*\xE3)*EXP((-X^2)/2) ");
  PadTo80(normal);
  EXPECT_EQ(Row(24), normal);
  EXPECT_EQ(Text(23, 9, 3), "TAR") << "the submenu covers its header from column 26 on";
  EXPECT_EQ(Char(26, 9), 186);
  EXPECT_EQ(Text(28, 9, 21), " DISTRIBUCION NORMAL ");

  openStatistics(6);
  user().Key(13).Extended(72);  // DIST. DE POISSON
  EXPECT_THROW(RunMenu(menu), ScriptExhausted);
  EXPECT_EQ(Row(24).substr(0, 54), " DISTRIBUCION DE POISSON: P(x)=ABS(((e^-\xEB)*(\xEB^x)) / x!");

  openStatistics(5);
  user().Key(13).Extended(72);  // TEORIA DEL CONTEO
  EXPECT_THROW(RunMenu(menu), ScriptExhausted);
  EXPECT_EQ(Row(24).substr(0, 40), " PROPIEDAD DE LA TEORIA DEL CONTEO:n(\xE4)i");
}

}  // namespace
}  // namespace tarmelon
