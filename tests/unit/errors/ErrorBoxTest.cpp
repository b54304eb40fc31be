/*
 * Tests the box that reports a numbered error: its catalogue of messages, the cells and attributes
 * it draws, the input that confirms it, its sounds and what it leaves behind. Input is scripted
 * before the box is shown, because showing it waits for confirmation. Layout tests mostly read the
 * page recorded during that wait, while tests that go through ReportError read the backend's last
 * frame. Tests that show several boxes boot again between them, which replaces the machine, the
 * script and the toolkit's state.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "Cp437.h"
#include "ErrorBox.h"
#include "ErrorBoxReport.h"
#include "ErrorBoxTestSupport.h"
#include "ErrorCatalogue.h"
#include "MachineFixture.h"
#include "Screen.h"
#include "StartupChecks.h"
#include "Windows.h"

namespace tarmelon {
namespace {

using Codes = std::initializer_list<std::int16_t>;

// Every code the catalogue describes, as the program's documentation lists them.
const std::set<int> kCatalogueCodes = {1,   2,   3,   4,   5,   6,   8,   12,  15,  -1,  16,  17,
                                       18,  100, 101, 102, 103, 104, 105, 106, 150, 151, 152, 154,
                                       156, 157, 158, 159, 160, 161, 162, 200, 201, 202, 203, 204,
                                       205, 206, 207, 208, 209, 210, 211, 212, 213, 214, 215, 500,
                                       501, 502, 503, 504, 505, 506, 507, 508, 509, 510};

// Foreground in the low four bits, background above: yellow 14 on red 4 gives 78, or 0x4E.
constexpr std::uint8_t kBoxAttr = 14 + 16 * 4;

// The one-argument Shown here hides the fixture's functions of that name, so tests in this class
// reach the last frame through the backend.
class ErrorBoxTest : public MachineTest {
 protected:
  // Shows a code in a box that records the page while it waits; Enter confirms it.
  PageBytes Shown(std::int16_t code) {
    user().Key(13);
    RecordingBox<ErrorBox> box(*machine);
    box.Init();
    box.Show(code, 0);
    EXPECT_EQ(box.waits, 1);
    return box.shown;
  }

  // Shows code 2 with the real Wait and reports how many scripted keys it left unread.
  std::size_t KeysLeftAfter(const std::function<void()>& script) {
    // Boots before calling the script, since a new backend starts with a new script and would drop
    // anything queued earlier.
    Boot();
    script();
    ErrorBox box;
    box.Init();
    box.Show(2, 0);
    return machine->pump.Keys().size();
  }
};

// A set, so several lines on one row count once.
std::set<int> RowsOf(std::int16_t code) {
  std::set<int> rows;
  for (const MessageLine& l : ErrorMessage(code)) rows.insert(l.row);
  return rows;
}

TEST_F(ErrorBoxTest, EveryEntryReadsBackFromThePageAndNothingElseIsDrawn) {
  for (int code : kCatalogueCodes) {
    const auto c = static_cast<std::int16_t>(code);
    Boot();
    const PageBytes page = Shown(c);
    // Blank interior first, then the lines over it: what the page must hold.
    std::string expected[5];
    for (auto& row : expected) row.assign(59, ' ');
    for (const MessageLine& l : ErrorMessage(c)) {
      // These checks guard the index below: rows 12 to 16 map to entries 0 to 4. A line at row 14,
      // column 21 lands in entry 2 from offset 9.
      ASSERT_GE(l.row, 12) << code;
      ASSERT_LE(l.row, 16) << code;
      expected[l.row - 12].replace(static_cast<std::size_t>(l.column - 12), l.text.size(), l.text);
    }
    for (int row = 11; row <= 17; ++row) {
      // Rows 11 and 17 lie just outside the message area and must stay blank.
      const std::string want = row >= 12 && row <= 16 ? expected[row - 12] : std::string(59, ' ');
      EXPECT_EQ(TextOf(page, 12, row, 59), want) << "code " << code << " row " << row;
      for (int col = 12; col <= 70; ++col) EXPECT_EQ(AttrOf(page, col, row), kBoxAttr);
    }
  }
}

TEST_F(ErrorBoxTest, CatalogueHoldsExactlyTheDocumentedCodes) {
  const auto unknown = ErrorMessage(0);
  ASSERT_EQ(unknown.size(), 1u);
  for (int code = -300; code <= 700; ++code) {
    const auto lines = ErrorMessage(static_cast<std::int16_t>(code));
    // Compares addresses, not texts: codes without an entry all get the same stored message. An
    // entry of its own counts as known even if its wording were the same.
    const bool known = lines.data() != unknown.data();
    EXPECT_EQ(known, kCatalogueCodes.count(code) == 1) << code;
  }
}

TEST_F(ErrorBoxTest, LinesKeepTheirBlanksAndFitTheWindow) {
  for (int code : kCatalogueCodes) {
    for (const MessageLine& l : ErrorMessage(static_cast<std::int16_t>(code))) {
      EXPECT_GE(l.column, 12) << code;
      // One byte is one cell in code page 437, so the size is the width: 59 characters from column
      // 12 end at 12 + 59 - 1 = 70, the last column inside.
      EXPECT_LE(l.column + static_cast<int>(l.text.size()) - 1, 70) << code << " row " << l.row;
      // Padded lines fill the whole width and carry their centring as blanks; the others are
      // placed by their column instead.
      const bool padded = code < 215 || (code == 501 && l.row != 16);
      if (padded) {
        EXPECT_EQ(l.column, 12) << code;
        EXPECT_EQ(l.text.size(), 59u) << code << " row " << l.row;
      }
    }
  }
  EXPECT_EQ(ErrorMessage(501).back().text, "  (Ejemplo: Disco Lleno ó Espacio Insuficiente.)"_cp);
}

TEST_F(ErrorBoxTest, RowsUsedPerCode) {
  const std::set<int> sixteen = {4,   160, 161, 201, 202, 203, 205,
                                 206, 207, 208, 210, 211, 214, 501};
  for (int code : kCatalogueCodes) {
    if (code >= 215) continue;
    const std::set<int> rows = RowsOf(static_cast<std::int16_t>(code));
    // Checks both directions: a listed code must have a line on row 16, an unlisted one must not.
    EXPECT_EQ(rows.count(16) == 1, sixteen.count(code) == 1) << code;
  }
  EXPECT_EQ(RowsOf(18), (std::set<int>{12}));
  for (std::int16_t code : Codes{12, 104, 105}) EXPECT_EQ(RowsOf(code), (std::set<int>{12, 14}));
  EXPECT_EQ(RowsOf(506), (std::set<int>{12, 13, 14, 15}));
  for (const MessageLine& l : ErrorMessage(506)) EXPECT_EQ(l.column, 21);
}

// Accented texts need the _cp literal to match cell for cell; plain ASCII is the same in both
// encodings. Lengths beyond the words, such as 50 for a title of 45, also check the blanks after
// it.
TEST_F(ErrorBoxTest, SampleTextsAsWritten) {
  const PageBytes two = Shown(2);
  EXPECT_EQ(TextOf(two, 12, 12, 59),
            "                 \" Archivo No Encontrado \"                 ");
  EXPECT_EQ(TextOf(two, 12, 14, 59),
            std::string("    El Archivo No Existe, El Nombre Es Incorrecto ó Su     "_cp));
  Boot();
  const PageBytes refusal = Shown(215);
  EXPECT_EQ(TextOf(refusal, 17, 12, 50), "\" Desbordamiento de Operaciones Aritmeticas \"     ");
  EXPECT_EQ(TextOf(refusal, 13, 14, 54), "Utilize la Directiva {$Q-} Para eliminar este problema");
  Boot();
  const PageBytes label = Shown(505);
  EXPECT_EQ(TextOf(label, 21, 12, 40), "\"El  archivo es una ETIQUETA de VOLUMEN\"");
  EXPECT_EQ(TextOf(label, 25, 15, 29), "Acceso Denegado a ese Archivo");
}

// Codes 15 and -1 must give identical pages. The pairs 8 and 162, and 156 and 158, share their
// explanation but not their title; 160 and 501 share the title and differ on row 16.
TEST_F(ErrorBoxTest, SharedEntries) {
  const PageBytes fifteen = Shown(15);
  Boot();
  EXPECT_EQ(Shown(-1), fifteen);
  auto rows = [this](std::int16_t code, std::initializer_list<int> which) {
    Boot();
    const PageBytes p = Shown(code);
    std::string s;
    for (int r : which) s += TextOf(p, 12, r, 59) + "|";
    return s;
  };
  EXPECT_EQ(rows(8, {14, 15}), rows(162, {14, 15}));
  EXPECT_NE(rows(8, {12}), rows(162, {12}));
  EXPECT_EQ(rows(156, {14, 15}), rows(158, {14, 15}));
  EXPECT_NE(rows(156, {12}), rows(158, {12}));
  EXPECT_EQ(rows(160, {12, 14, 15}), rows(501, {12, 14, 15}));
  EXPECT_NE(rows(160, {16}), rows(501, {16}));
}

TEST_F(ErrorBoxTest, UnknownCodesShowTheSingleUnknownLine) {
  // Includes numbers next to the catalogue's ends and gaps: -2, 0, 7, 19 and 511.
  for (std::int16_t code : Codes{0, 7, 300, -2, 9999, 511, 19}) {
    Boot();
    const PageBytes p = Shown(code);
    EXPECT_EQ(TextOf(p, 30, 14, 19), "\"Error Desconocido\"") << code;
    for (int row : {12, 13, 15, 16}) EXPECT_EQ(TextOf(p, 12, row, 59), std::string(59, ' '));
    EXPECT_EQ(TextOf(p, 12, 14, 18), std::string(18, ' '));
  }
}

TEST_F(ErrorBoxTest, WindowButtonAndColours) {
  const PageBytes p = Shown(2);
  EXPECT_EQ(TextOf(p, 11, 10, 22), std::string("╔═════════════════════"_cp));
  EXPECT_EQ(TextOf(p, 33, 10, 18), " MENSAJE DE ERROR ");
  EXPECT_EQ(TextOf(p, 71, 10, 1), std::string("╗"_cp));
  EXPECT_EQ(TextOf(p, 11, 20, 1), std::string("╚"_cp));
  EXPECT_EQ(AttrOf(p, 11, 10), kBoxAttr);
  // The shadow falls to the left and below: the frame starts at column 11 and ends on row 20, so
  // its shadow is at column 10 and on row 21.
  EXPECT_EQ(AttrOf(p, 10, 11), kShadowAttribute) << "shadow left";
  EXPECT_EQ(AttrOf(p, 40, 21), kShadowAttribute) << "shadow below";
  // The button: frame over columns 34..46 and rows 18..20, white "O" and yellow "K" on green.
  EXPECT_EQ(TextOf(p, 34, 18, 13), std::string("╔═══════════╗"_cp));
  EXPECT_EQ(TextOf(p, 34, 19, 13), std::string("║    OK     ║"_cp));
  EXPECT_EQ(TextOf(p, 34, 20, 13), std::string("╚═══════════╝"_cp));
  EXPECT_EQ(AttrOf(p, 39, 19), 15 + 16 * 2);
  EXPECT_EQ(AttrOf(p, 40, 19), 14 + 16 * 2);
  EXPECT_EQ(AttrOf(p, 33, 19), kShadowAttribute);
  EXPECT_EQ(AttrOf(p, 45, 21), kShadowAttribute);
  EXPECT_EQ(ErrorColours().foreground, 14);

  Boot({}, false);
  // Has to follow Boot, which has just reset the toolkit's state. The expected 0x70 is black 0 on
  // light grey 7.
  DetectVideo();
  const PageBytes mono = Shown(2);
  EXPECT_EQ(AttrOf(mono, 11, 10), 0x70);
  EXPECT_EQ(AttrOf(mono, 20, 12), 0x70);
  EXPECT_EQ(ErrorColours().foreground, 0);
  EXPECT_EQ(ErrorColours().background, 7);
}

// Each case sends its key and then Esc. One key left means the first closed the box; none left
// means the Esc was needed. The Left arrow's code 75 is also that of 'K', while the Right arrow's
// 77 is 'M'.
TEST_F(ErrorBoxTest, ConfirmingKeys) {
  struct Case {
    const char* name;
    std::function<void(HeadlessBackend&)> first;
    bool confirms;
  };
  const Case cases[] = {
      {"K", [](HeadlessBackend& u) { u.Key('K'); }, true},
      {"k", [](HeadlessBackend& u) { u.Key('k'); }, true},
      {"Enter", [](HeadlessBackend& u) { u.Key(13); }, true},
      {"Esc", [](HeadlessBackend& u) { u.Key(27); }, true},
      {"Left arrow", [](HeadlessBackend& u) { u.Extended(75); }, true},
      {"O", [](HeadlessBackend& u) { u.Key('O'); }, false},
      {"blank", [](HeadlessBackend& u) { u.Key(' '); }, false},
      {"Right arrow", [](HeadlessBackend& u) { u.Extended(77); }, false},
  };
  for (const Case& c : cases) {
    // A confirming key leaves the Esc behind it unread.
    const std::size_t left = KeysLeftAfter([&] {
      // Calls user() inside the lambda because Boot has replaced the backend by then; a reference
      // taken earlier would dangle.
      c.first(user());
      user().Key(27);
    });
    EXPECT_EQ(left, c.confirms ? 1u : 0u) << c.name;
  }
}

TEST_F(ErrorBoxTest, MousePressOverTheButtonOnly) {
  struct Case {
    int column, row, buttons;
    bool confirms;
  };
  // Buttons are a bit mask: 1 or 2 alone confirms, 3 (both together) and 4 do not. The positions
  // try two opposite corners of the button and the cells just outside each side. Only the first
  // element names Case, which is enough to deduce the list's type.
  for (const Case& c : {Case{40, 19, 1, true},
                        {40, 19, 2, true},
                        {34, 18, 1, true},
                        {46, 20, 2, true},
                        {40, 19, 3, false},
                        {33, 19, 1, false},
                        {47, 19, 1, false},
                        {40, 17, 1, false},
                        {40, 21, 1, false},
                        {40, 19, 4, false}}) {
    // The press comes once the box polls; Esc ends a box the press did not confirm.
    const std::size_t left = KeysLeftAfter([&] {
      user()
          .Idle(1000)
          .Mouse(c.column, c.row, static_cast<std::uint8_t>(c.buttons))
          .Idle(50)
          .Key(27);
    });
    EXPECT_EQ(left, c.confirms ? 1u : 0u) << c.column << "," << c.row << " buttons " << c.buttons;
  }
}

TEST_F(ErrorBoxTest, ScreenByteForByteAsBefore) {
  {
    // The block ends the guard's life before the box runs.
    auto cli = machine->video.InterruptsOff();
    for (int i = 0; i < kPageBytes; ++i) {
      // 37 is odd, so the pattern goes through all 256 values before it repeats (11, 48, 85 and so
      // on). A restore shifted by a cell or a row would therefore not match.
      machine->video.Set(i, static_cast<std::uint8_t>((i * 37 + 11) % 256));
    }
  }
  const PageBytes before = Page();
  const std::int64_t freeBefore = machine->heap.Free();
  user().Key(13);
  ReportError(101);
  EXPECT_EQ(Page(), before);
  EXPECT_TRUE(machine->video.Cursor().Hidden());
  EXPECT_EQ(machine->heap.Free(), freeBefore) << "box and snapshots released";
  // Last shown before the restore: the box without its button.
  const PageBytes& last = *backend->LastFrame().page;
  EXPECT_EQ(TextOf(last, 33, 10, 18), " MENSAJE DE ERROR ");
  EXPECT_EQ(TextOf(last, 34, 19, 13), std::string(13, ' '));
}

// Every different page the timer sees while the box closes.
std::vector<PageBytes> closingPages;
// A plain function, as the timer vector takes no captures; hence the page list outside the fixture
// and the way to the machine through TheMachine. Only a page equal to the one before it is
// dropped, so a look that returns later is recorded again.
void RecordClosingPage() {
  PageBytes page;
  TheMachine().video.CopyOut(page);
  if (closingPages.empty() || closingPages.back() != page) closingPages.push_back(page);
}

TEST_F(ErrorBoxTest, PressedLookThenTheButtonOneRowLower) {
  // The list outlives a test, so pages from an earlier run must go first.
  closingPages.clear();
  machine->timer.SetVector(Timer::kTimerVector, &RecordClosingPage);
  user().Key(13);
  ErrorBox box;
  box.Init();
  box.Show(2, 0);
  auto seen = [](const std::function<bool(const PageBytes&)>& pred) {
    return std::any_of(closingPages.begin(), closingPages.end(), pred);
  };
  // All conditions must hold on one and the same page. Pressing swaps the two halves of each
  // attribute: 0x2F becomes 0xF2 and 0x2E becomes 0xE2.
  EXPECT_TRUE(seen([](const PageBytes& p) {
    return TextOf(p, 34, 19, 13) == std::string("║    OK     ║"_cp) && AttrOf(p, 35, 19) == 0xF2 &&
           AttrOf(p, 39, 19) == 0xF2 && AttrOf(p, 40, 19) == 0xE2;
  })) << "pressed: green on white, the K green on yellow";
  // The frame now covers rows 19 to 21, so its top edge runs through the row of the letters and
  // its shadow moves to row 22.
  EXPECT_TRUE(seen([](const PageBytes& p) {
    return TextOf(p, 34, 19, 13) == std::string("╔════OK═════╗"_cp) &&
           TextOf(p, 34, 20, 13) == std::string("║           ║"_cp) &&
           TextOf(p, 34, 21, 13) == std::string("╚═══════════╝"_cp) && AttrOf(p, 35, 20) == 0x2F &&
           AttrOf(p, 39, 19) == 0x2F && AttrOf(p, 40, 19) == 0x2E &&
           AttrOf(p, 40, 22) == kShadowAttribute;
  })) << "released: the box a row lower, its letters still on row 19";
}

TEST_F(ErrorBoxTest, WordFFFFReportsAsMinusOne) {
  user().Key(13);
  // 65535 is 0xFFFF, which read as a signed 16-bit number is -1; the title is the one that code
  // shares with 15.
  ReportError(65535);
  const PageBytes& last = *backend->LastFrame().page;
  EXPECT_EQ(TextOf(last, 12, 12, 59),
            std::string("          \" Número de Unidad De Disco Inválido \"           "_cp));
}

TEST_F(ErrorBoxTest, SirenWhileSoundEnabledAndTheClick) {
  struct Case {
    bool sound;
    std::int16_t sirens;
    int bells;
    bool click;
  };
  for (const Case& c :
       {Case{true, 3, 3, true}, {true, 0, 0, true}, {true, -2, 0, true}, {false, 3, 0, false}}) {
    Boot();
    // Set after Boot, which would otherwise reset it.
    Toolkit().soundEnabled = c.sound;
    user().Key(13);
    ErrorBox box;
    box.Init();
    box.Show(5, c.sirens);
    EXPECT_EQ(backend->Bells(), c.bells) << c.sirens;
    // The click comes last, after any sweep (which passes 450 Hz on its way up).
    const auto& tones = backend->Tones();
    // The click is a 450 Hz tone followed by 0, which ends it. Looking only at the last two
    // entries keeps the sweep's own 450 from counting, and the size check protects the index.
    const bool clicked = tones.size() >= 2 && tones[tones.size() - 2] == 450 && tones.back() == 0;
    EXPECT_EQ(clicked, c.click) << c.sirens;
  }
}

TEST_F(ErrorBoxTest, ShowReachesADescendantsWait) {
  // No script: the inherited Show only returns because it calls the descendant's Wait.
  struct Immediate : ErrorBox {
    int calls = 0;
    // Returning 0 at once is enough for Show to finish. The box's own Wait would find the script
    // empty and throw.
    std::uint8_t Wait() override {
      ++calls;
      return 0;
    }
  } box;
  box.Init();
  box.Show(2, 0);
  EXPECT_EQ(box.calls, 1);
  EXPECT_TRUE(backend->ScriptDone());
}

TEST_F(ErrorBoxTest, ShortHeapTakesTheHeapStop) {
  Settings s;
  s.heapBytes = 6000;  // the box and one snapshot, not the second
  Boot(s);
  user().Key(13).Key(13);
  // ExitStatusOf catches the exit thrown out of ReportError and returns its status; had the box
  // fitted and returned normally, the result would be -1.
  EXPECT_EQ(ExitStatusOf([] { ReportError(2); }), kHeapExhaustedStatus);
}

}  // namespace
}  // namespace tarmelon
