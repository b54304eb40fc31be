// The module's pagers turned both ways: the digits of an exact result, the table, the help
// and theory texts, and the results' own pages.
#include <cstdint>
#include <string>
#include <vector>

#include "ModuleFixture.h"

namespace tarmelon {
namespace {

constexpr std::uint8_t kPgUp = 73, kPgDn = 81, kUpKey = 72, kDownKey = 80, kHomeKey = 71,
                       kEndKey = 79;

constexpr const char* kPrompt = " Pulse [ENTER] Para Continuar...[Esc] Para Salir...";
constexpr const char* kLastPrompt = " Pulse [ENTER] Para Continuar...";
constexpr const char* kKeysLine =
    " [ReP\xA0g] [\x18] Anterior   [AvP\xA0g] [\x19] Siguiente   [Inicio] Primera   [Fin] Ultima";

class PagerTest : public ModuleTest {
 protected:
  void Extended(std::initializer_list<std::uint8_t> scans) {
    for (std::uint8_t scan : scans) user().Extended(scan);
  }
  // Row 24 of a text page: its prompt, then "Página N de M" ending in column 79.
  // The pages of a text entry, as its first page says ("Página 1 de 6").
  int PagesOf(int code) {
    RunUntilDry(code);
    const std::string row = Shown(24);
    user().Idle(10);
    return std::stoi(row.substr(row.rfind(" de ") + 4));
  }
  static std::string PromptRow(int page, int pages) {
    const std::string number =
        "P\xA0gina " + std::to_string(page) + " de " + std::to_string(pages) + " ";
    std::string row = page == pages ? kLastPrompt : kPrompt;
    row.resize(80 - number.size(), ' ');
    return row + number;
  }
  // A digit line's start: the place of its first digit in 7 columns, then a blank.
  static std::string Place(int place) {
    std::string text = std::to_string(place);
    return std::string(7 - text.size(), ' ') + text + " ";
  }
  // n! paged: its title line, its lines of 60 digits and a blank line.
  void DigitsOfFactorial(const char* n) {
    Type(n);
    user().Keys("v");
  }
};

TEST_F(PagerTest, KeysTurnTheDigitPagesBothWaysAndStopAtTheEnds) {
  struct Case {
    std::vector<std::uint8_t> keys;  // scan codes of extended keys, 13 for Enter
    int page;
  };
  for (const Case& c : std::vector<Case>{
           {{}, 1},
           {{kPgDn}, 2},
           {{kDownKey}, 2},
           {{13}, 2},
           {{kPgDn, kPgDn, kPgUp}, 2},
           {{kDownKey, kDownKey, kUpKey}, 2},
           {{kPgUp}, 1},
           {{kUpKey, kUpKey}, 1},
           {{kEndKey}, 5},
           {{kEndKey, kPgDn}, 5},
           {{kEndKey, kDownKey}, 5},
           {{kEndKey, kPgUp}, 4},
           {{kEndKey, kHomeKey}, 1},
           {{kPgDn, kPgDn, kHomeKey}, 1},
       }) {
    // 5736 digits: 96 lines of them, 98 lines on 5 pages.
    DigitsOfFactorial("2000");
    for (std::uint8_t key : c.keys) key == 13 ? user().Key(13) : user().Extended(key);
    RunUntilDry(147);
    SCOPED_TRACE(::testing::Message() << "page " << c.page);
    EXPECT_EQ(Shown(24), PromptRow(c.page, 5));
    std::string keys = kKeysLine;
    keys.resize(80, ' ');
    EXPECT_EQ(Shown(25), keys);
    // The first line of a page after the first: digit line 22·(page-1), the first of its
    // digits at place 60·(22·(page-1) - 1) + 1.
    const std::string first = c.page == 1 ? std::string(" P(2000) = 2000! (5736 cifras):")
                                          : Place(60 * (22 * (c.page - 1) - 1) + 1);
    EXPECT_EQ(Shown(1).substr(0, first.size()), first);
    user().Idle(10);
  }
}

TEST_F(PagerTest, TheLastDigitPageEndsTheNumberAndEnterLeavesIt) {
  DigitsOfFactorial("10000");
  Extended({kEndKey});
  RunUntilDry(147);
  // 35660 digits: 595 lines of them, 597 lines on 28 pages. Lines 595 to 597: places 35581 and
  // 35641, whose line holds the last 20 digits, then the blank line.
  EXPECT_EQ(Shown(1).substr(0, 8), Place(35581));
  EXPECT_EQ(Shown(2).substr(0, 8), Place(35641));
  EXPECT_EQ(Shown(2)[18], ' ');
  EXPECT_NE(Shown(2)[28], ' ');
  EXPECT_EQ(Shown(2).substr(29), std::string(51, ' '));
  EXPECT_EQ(Shown(3), std::string(80, ' '));
  // Enter on the last page, like Esc on any, goes back to the result; Esc then leaves.
  user().Idle(10);
  DigitsOfFactorial("10000");
  Extended({kEndKey});
  user().Key(13).Key(27);
  const PageBytes before = Page();
  Run(147);
  EXPECT_EQ(Page(), before);
  DigitsOfFactorial("10000");
  Extended({kPgDn, kPgDn});
  user().Key(27).Key(27);
  Run(147);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(backend->ScriptDone());
}

// The 90 000 digits of 999999999^10000 page at once to the last.
TEST_F(PagerTest, TheLargestPowerPagesToItsLastPage) {
  Type("999999999");
  Type("10000");
  user().Keys("v");
  Extended({kEndKey});
  RunUntilDry(151);
  // 1500 lines of digits, the title and the blank line: 1502 lines on 69 pages, the last
  // from digit line 1496 on.
  EXPECT_EQ(Shown(24), PromptRow(69, 69));
  EXPECT_EQ(Shown(1).substr(0, 8), Place(89701));
  EXPECT_EQ(Shown(5).substr(0, 8), Place(89941));
  EXPECT_EQ(Shown(6), std::string(80, ' '));
}

// Both sides of the identity of 150, one after the other across the pages. C(2001,1001)
// has 601 digits (python3 -c "import math; print(math.comb(2001,1001))"): 11 lines each,
// 26 lines in all on 2 pages.
TEST_F(PagerTest, TwoNumbersPagedOneAfterTheOther) {
  const std::string firstDigits =
      "      1 4094257148 4575114069 7768248597 8652261575 6705303204 5500966492";
  Type("2000");
  Type("1000");
  user().Keys("v");
  RunUntilDry(150);
  const std::string firstTitle = " Suma de C(i,1000), i=1000..2000 (601 cifras): ";
  EXPECT_EQ(Shown(1).substr(0, firstTitle.size()), firstTitle);
  EXPECT_EQ(Shown(2).substr(0, firstDigits.size()), firstDigits);
  EXPECT_EQ(Shown(12).substr(0, 10), "    601 0 ");
  EXPECT_EQ(Shown(13), std::string(80, ' '));
  EXPECT_EQ(Shown(14).substr(0, 28), " C(2001,1001) (601 cifras): ");
  EXPECT_EQ(Shown(15).substr(0, firstDigits.size()), firstDigits);
  EXPECT_EQ(Shown(24), PromptRow(1, 2));
  user().Idle(10);
  Type("2000");
  Type("1000");
  user().Keys("v");
  Extended({kPgDn});
  RunUntilDry(150);
  EXPECT_EQ(Shown(1).substr(0, 8), Place(481));
  EXPECT_EQ(Shown(3).substr(0, 10), "    601 0 ");
  EXPECT_EQ(Shown(4), std::string(80, ' '));
  EXPECT_EQ(Shown(24), PromptRow(2, 2));
}

TEST_F(PagerTest, TheTableTurnedBackAndOnAPageOfItsOwn) {
  std::vector<double> values;
  for (int i = 1; i <= 200; ++i) values.push_back(i / 4.0);
  SetTable(values);
  Extended({kPgDn, kPgUp});
  RunUntilDry(130);
  EXPECT_TRUE(ShownHas(1, " Tabla de datos: 200 valores"));
  EXPECT_EQ(Shown(24), PromptRow(1, 2));
  EXPECT_EQ(ShownAttr(70, 24), 0x07);
  user().Idle(10);
  Extended({kEndKey});
  RunUntilDry(130);
  EXPECT_EQ(Shown(1).substr(0, 14), "  101: 25,25  ");
  EXPECT_EQ(Shown(24), PromptRow(2, 2));
  // One page is the first and the last: the turning keys keep it, Enter leaves.
  user().Idle(10);
  SetTable({7});
  Extended({kPgDn, kDownKey, kEndKey, kPgUp, kHomeKey});
  RunUntilDry(130);
  EXPECT_EQ(Shown(24), PromptRow(1, 1));
  user().Idle(10);
  const PageBytes before = Page();
  Extended({kPgDn, kEndKey});
  user().Key(13);
  Run(130);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(PagerTest, HelpAndTheoryFromTheirLastPageBack) {
  struct Case {
    int code;
    int pages;
    const char* firstLine;
  };
  for (const Case& c :
       std::vector<Case>{{159, PagesOf(159), " COMO USAR EL PROGRAMA DE ESTADISTICA"},
                         {156, PagesOf(156), " TEORIA ESTADISTICA"}}) {
    SCOPED_TRACE(c.code);
    ASSERT_GT(c.pages, 2);
    Extended({kEndKey});
    RunUntilDry(c.code);
    EXPECT_EQ(Shown(24), PromptRow(c.pages, c.pages));
    user().Idle(10);
    Extended({kEndKey, kPgUp});
    RunUntilDry(c.code);
    EXPECT_EQ(Shown(24), PromptRow(c.pages - 1, c.pages));
    user().Idle(10);
    Extended({kEndKey, kHomeKey});
    RunUntilDry(c.code);
    EXPECT_EQ(Shown(24), PromptRow(1, c.pages));
    EXPECT_EQ(Shown(1).substr(0, std::string(c.firstLine).size()), c.firstLine);
    user().Idle(10);
  }
}

// Every line of the help and the theory, page by page.
class PagedTextTest : public PagerTest {
 protected:
  std::vector<std::string> AllLines(int code, int pages) {
    std::vector<std::string> lines;
    for (int page = 1; page <= pages; ++page) {
      for (int turn = 1; turn < page; ++turn) user().Extended(kPgDn);
      RunUntilDry(code);
      for (int row = 1; row <= 22; ++row) lines.push_back(Shown(row));
      user().Idle(10);
    }
    return lines;
  }
};

TEST_F(PagedTextTest, TheTheoryMarksRoundedValuesAndBracketsTheRoot) {
  const std::vector<std::string> lines = AllLines(156, PagesOf(156));
  std::string text;
  for (const std::string& line : lines) text += line;
  for (const char* shown :
       {"(1/\xFB(2\xE3))\xFA"
        "e^(-x\xFD/2)",
        "probabilidad \xF7 68,27 %", "\xF7 95,45 %", "\xF7 99,73 %", "\xE8(1,645) \xF7 0,95;",
        "\xE8(1,96) \xF7 0,975;", "\xE8(2,576) \xF7 0,995."}) {
    EXPECT_NE(text.find(shown), std::string::npos) << shown;
  }
  // An exact value keeps its equals sign.
  EXPECT_NE(text.find("P(5 caras) = 0,24609375"), std::string::npos);
  // The normal entry's formula brackets the root as the theory does.
  RunUntilDry(157);
  EXPECT_TRUE(ShownHas(4,
                       "(1/\xFB(2\xE3))\xFA"
                       "e^(-x\xFD/2)"))
      << Shown(4);
}

TEST_F(PagedTextTest, TheHelpSaysPulseAndNamesThePageKeys) {
  std::vector<std::string> lines = AllLines(159, PagesOf(159));
  for (const std::string& line : AllLines(156, PagesOf(156))) lines.push_back(line);
  std::string text;
  for (const std::string& line : lines) {
    for (const char* other : {"Oprim", "oprim", "pulsa", "Pulsa", "presion", "Presion"}) {
      EXPECT_EQ(line.find(other), std::string::npos) << line;
    }
    text += line;
  }
  EXPECT_NE(text.find(" Pulse <ENTER>, <AvP\xA0g> o <\x19> para pasar a la p\xA0gina siguiente"),
            std::string::npos);
  EXPECT_NE(text.find("pulse sobre una fila para elegirla o sobre un bot\xA2n"), std::string::npos);
}

class ResultsPagerTest : public PagerTest {
 protected:
  static constexpr int kResults = 132;
  void SetUp() override {
    PagerTest::SetUp();
    SetTable({1, 2, 3, 4, 100});
  }
  // The window's title and its page line beside the buttons.
  void ExpectPage(int page) {
    static const char* const kTitles[] = {
        " Resultados (1 de 5) ", " Resultados (2 de 5): Forma y otras medias ",
        " Resultados (3 de 5): Tabla de frecuencias ", " Resultados (4 de 5): Histograma ",
        " Resultados (5 de 5): Diagrama de caja "};
    EXPECT_TRUE(ShownHas(1, kTitles[page - 1])) << Shown(1);
    EXPECT_EQ(Shown(4, 22, 13), "P\xA0gina " + std::to_string(page) + " de 5");
  }
};

TEST_F(ResultsPagerTest, KeysTurnTheResultsBothWays) {
  struct Case {
    std::vector<std::uint8_t> keys;
    int page;
  };
  for (const Case& c : std::vector<Case>{{{}, 1},
                                         {{kPgDn}, 2},
                                         {{kDownKey, kDownKey}, 3},
                                         {{kEndKey}, 5},
                                         {{kEndKey, kPgDn, kDownKey}, 5},
                                         {{kEndKey, kUpKey}, 4},
                                         {{kEndKey, kPgUp, kPgUp, kPgUp, kPgUp, kPgUp}, 1},
                                         {{kEndKey, kHomeKey}, 1},
                                         {{kEndKey, kPgUp, 13}, 5}}) {
    SCOPED_TRACE(::testing::Message() << "page " << c.page);
    for (std::uint8_t key : c.keys) key == 13 ? user().Key(13) : user().Extended(key);
    RunUntilDry(kResults);
    ExpectPage(c.page);
    EXPECT_EQ(ShownAttr(4, 22), 0x4E);
    user().Idle(10);
  }
}

TEST_F(ResultsPagerTest, BackToAPageDrawsItAgainAndEnterOnTheLastLeaves) {
  RunUntilDry(kResults);
  const PageBytes first = *backend->LastFrame().page;
  user().Idle(10);
  Extended({kPgDn, kPgDn, kHomeKey});
  RunUntilDry(kResults);
  EXPECT_EQ(*backend->LastFrame().page, first);
  user().Idle(10);
  const PageBytes before = Page();
  Extended({kEndKey, kPgDn});
  user().Key(13);
  Run(kResults);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(backend->ScriptDone());
}

}  // namespace
}  // namespace tarmelon
