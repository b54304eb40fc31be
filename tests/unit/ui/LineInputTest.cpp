#include "Cp437.h"
#include "LineInput.h"
#include "MachineFixture.h"

namespace tarmelon {
namespace {

constexpr std::uint8_t kHome = 71, kEnd = 79, kLeft = 75, kRight = 77, kInsert = 82, kDelete = 83,
                       kWordLeft = 115, kWordRight = 116;
const std::string kEnyeAnd =
    "\xA5"  // Ñ
    "AND";

class LineInputTest : public MachineTest {
 protected:
  // A script step: a typed string or an extended key.
  struct Step {
    std::string typed;
    std::uint8_t scan = 0;
    // Needed beside the std::string constructor: a literal would otherwise take two user-defined
    // conversions to become a Step, and the language allows one.
    Step(const char* s) : typed(s) {}                                  // NOLINT: reads as a script
    Step(const std::string& s) : typed(s) {}                           // NOLINT
    Step(std::uint8_t extended) : scan(extended) {}                    // NOLINT
    Step(int extended) : scan(static_cast<std::uint8_t>(extended)) {}  // NOLINT
  };

  void Script(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
      // Scan code 0 marks a typed step, so an extended key 0 cannot be scripted.
      if (s.scan != 0) {
        user().Extended(s.scan);
      } else {
        user().Keys(s.typed);
      }
    }
  }

  // Adds no Enter or Esc of its own: the steps, or keys queued before the call, must end the edit.
  // The text is taken by value and the edited copy is returned.
  std::string Edit(const std::vector<Step>& steps, int width = 20, std::string text = {},
                   bool keep = false) {
    Script(steps);
    LineInput(10, 5, 14, 1, text, width, keep, accepted);
    return text;
  }

  // Edits until the script runs dry, leaving the field and the cursor as the user saw them.
  void EditDry(const std::vector<Step>& steps, int width = 8) {
    Script(steps);
    std::string text;
    EXPECT_THROW(LineInput(10, 5, 14, 1, text, width, false, accepted), ScriptExhausted);
  }

  // Neither 0 nor 1, so a value LineInput failed to write would show.
  std::uint8_t accepted = 9;
};

TEST_F(LineInputTest, EditingKeys) {
  struct Case {
    std::vector<Step> steps;  // Enter follows
    int width;
    std::string result;
    int bells = 0;  // each for a character the code page lacks
  };
  const Case cases[] = {
      {{"ABC", kHome, "X"}, 20, "XABC"},
      {{"ABC", kInsert, kHome, "X"}, 20, "XBC"},
      {{"ABCDE", kHome, "X"}, 5, "XABCD"},
      {{"ABC", kInsert, kHome, "XYZW"}, 20, "XYZW"},
      {{"\b", "A"}, 20, "A"},
      {{"AB\b"}, 20, "A"},
      {{"ABC", kLeft, kLeft, "\b"}, 20, "BC"},
      {{"AB", kDelete, "C"}, 20, "ABC"},
      {{"ABC", kHome, kDelete}, 20, "BC"},
      {{"ABC", kLeft, kDelete, kDelete}, 20, "AB"},
      {{"AB", kHome, kRight, kRight, kRight, kRight, "X"}, 20, "ABX"},
      {{"AB", kHome, kEnd, "X"}, 20, "ABX"},
      {{"ABC", kLeft, kLeft, kLeft, kLeft, "X"}, 20, "XABC"},
      {{"ABCD"}, 3, "ABC"},
      {{kInsert, "ABCD"}, 3, "ABC"},
      {{"ABC", kRight, kRight, "X"}, 3, "ABC"},
      {{"\t\x01\x7F"}, 20, "\t\x01\x7F"},
      {{"A B  "}, 20, "A B"},
      {{"AB", kHome, kWordLeft, kWordRight, 59, 60, 134, "X"}, 20, "XAB"},
      {{"AB"}, 0, "A"},
      {{kEnyeAnd, kUntypableScan, ".BIN"}, 20, kEnyeAnd + ".BIN", 1},
      {{"ABC", kHome, kInsert, kUntypableScan, kUntypableScan, "X"}, 20, "XBC", 2},
      {{"ABC", kUntypableScan}, 3, "ABC", 1},
  };
  for (const Case& c : cases) {
    Boot();
    Script(c.steps);
    user().Key(13);
    std::string text;
    LineInput(10, 5, 14, 1, text, c.width, false, accepted);
    EXPECT_EQ(text, c.result) << "case " << &c - cases;
    EXPECT_EQ(accepted, 1);
    EXPECT_EQ(user().Bells(), c.bells) << "case " << &c - cases;
  }
}

TEST_F(LineInputTest, EscEmptiesAndEnterOnAnUntouchedFieldAccepts) {
  user().Keys("ABC").Key(27);
  EXPECT_EQ(Edit({}), "");
  EXPECT_EQ(accepted, 0);

  user().Key(13);
  EXPECT_EQ(Edit({}, 20, "IGNORADO"), "") << "without keep the field starts empty";
  EXPECT_EQ(accepted, 1);
}

TEST_F(LineInputTest, KeepStartsFromTheTextWithoutItsTrailingBlanks) {
  // End goes behind HOLA, not behind its blanks, so the S makes HOLAS. The keys are queued here
  // because Edit gets an empty script.
  user().Extended(kEnd).Keys("S").Key(13);
  EXPECT_EQ(Edit({}, 10, "HOLA   ", true), "HOLAS");
  user().Key(13);
  EXPECT_EQ(Edit({}, 4, "ABCDEFG", true), "ABCD") << "a longer text is cut to the field";
}

TEST_F(LineInputTest, AKeptTextCanBeEditedFromItsEnd) {
  struct Case {
    std::string text;
    int width;
    std::string want;
  };
  // A full field has its cursor on its last cell, as after End.
  for (const Case& c : {Case{"2,5", 10, "2,57"}, {"", 10, "7"}, {"1234", 4, "1237"}}) {
    user().Keys("7").Key(13);
    std::string text = c.text;
    LineInput(10, 5, 14, 1, text, c.width, true, accepted, '\0', true);
    EXPECT_EQ(text, c.want) << c.text;
  }
}

TEST_F(LineInputTest, WordMoves) {
  struct Case {
    std::vector<Step> steps;  // after the text is typed and Home; an X and Enter follow
    std::string text;
    std::string result;
    int width = 20;
  };
  // Twelve steps from Home reach position 12, the H of ARCHIVO. The parentheses matter: braces
  // would make a list of two steps, since 12 itself converts to a Step.
  const std::vector<Step> toH(12, Step(kRight));
  std::vector<Step> hThenLeft = toH;
  hThenLeft.push_back(kWordLeft);
  // From inside ARCHIVO a word move left goes to DE, the word before, not to the A of ARCHIVO;
  // from behind the text it goes to ARCHIVO itself. The literals with \x82 and \xA4 are split
  // because a hex escape would take the following B as one more digit.
  const Case cases[] = {
      {hThenLeft, "COPIA DE ARCHIVO", "COPIA XDE ARCHIVO"},
      {{kWordRight}, "COPIA DE ARCHIVO", "COPIA XDE ARCHIVO"},
      {{kWordRight, kWordRight, kWordRight}, "COPIA DE ARCHIVO", "COPIA DE XARCHIVO"},
      {{kEnd, kWordLeft}, "COPIA DE ARCHIVO", "COPIA DE XARCHIVO"},
      {{kRight, kRight, kWordLeft}, "ABC", "ABXC"},  // no word before: stays
      {{kWordRight}, "ABC", "XABC"},                 // no separator: stays
      {{kWordRight}, "ABC   ", "XABC"},              // no word after the blanks: stays
      {{kWordRight},
       "A\x82"
       "B CD",
       "A\x82"
       "B XCD"},  // é is a letter
      {{kWordRight},
       "A\xA4"
       "B.CD",
       "A\xA4"
       "B.XCD"},  // ñ is a letter, '.' separates
      {{kWordRight}, "A\\B", "A\\XB"},
      {{kEnd, kWordLeft}, "AB CD", "AB XC", 5},  // from behind a full field
  };
  for (const Case& c : cases) {
    Boot();
    Script({c.text, kHome});
    Script(c.steps);
    user().Keys("X").Key(13);
    std::string text;
    LineInput(1, 5, 14, 1, text, c.width, false, accepted);
    EXPECT_EQ(text, c.result) << "case " << &c - cases;
  }
}

TEST_F(LineInputTest, FieldIsRedrawnWholeWithTheCursorOnIt) {
  // ABC loses its A and the cursor moves from the B to the C. The field is 8 wide, so it covers
  // columns 10 to 17.
  EditDry({"ABC", kHome, kDelete, kRight});
  EXPECT_EQ(Text(10, 5, 8), "BC      ");
  EXPECT_EQ(Attr(10, 5), 0x1E);
  EXPECT_EQ(Attr(17, 5), 0x1E);
  EXPECT_EQ(Attr(18, 5), 0x07) << "nothing beyond the field";
  const CursorState cursor = machine->video.Cursor();
  EXPECT_EQ(cursor.column, 10) << "column 11, on the C";
  EXPECT_EQ(cursor.row, 4);
  EXPECT_FALSE(cursor.Hidden());
  EXPECT_EQ(cursor.startLine, 6) << "small cursor in insert mode";

  // A fresh machine, so that Insert is the first key and switches from insert to overwrite mode.
  Boot();
  EditDry({kInsert});
  EXPECT_EQ(machine->video.Cursor().startLine, 0) << "block cursor in overwrite mode";
}

// A secret is edited as any text, but the page only ever holds the mask.
TEST_F(LineInputTest, AMaskedFieldNeverShowsWhatIsTyped) {
  const struct {
    std::vector<Step> steps;
    std::string shown;
  } cases[] = {
      {{"clave"}, "*****   "},
      {{"clave\b"}, "****    "},                    // Backspace
      {{"clave", kHome, kDelete}, "****    "},      // Delete
      {{"ab c"}, "****    "},                       // a typed blank is a character too
      {{"abcdefghij"}, "********"},                 // the field is full
      {{"abc", kInsert, kHome, "XY"}, "***     "},  // overwriting keeps the length
  };
  for (const auto& k : cases) {
    Boot();
    Script(k.steps);
    std::string text;
    EXPECT_THROW(LineInput(10, 5, 14, 1, text, 8, false, accepted, '*'), ScriptExhausted);
    EXPECT_EQ(Text(10, 5, 8), k.shown);
  }
  // Ended with Enter, the edit shows both sides: the caller gets the plain text while the page
  // still holds seven mask characters and three blanks.
  Boot();
  user().Keys("Secreto").Key(13);
  std::string text;
  LineInput(10, 5, 14, 1, text, 10, false, accepted, '*');
  EXPECT_EQ(text, "Secreto");
  EXPECT_EQ(Text(10, 5, 10), "*******   ");
  EXPECT_EQ(Attr(10, 5), 0x1E);
}

// A character typed that the code page cannot hold is refused with the bell (the cases of
// EditingKeys show it in every mode and place): the field and the cursor stay as they were.
TEST_F(LineInputTest, ACharacterTheCodePageLacksLeavesTheFieldAsItWas) {
  EditDry({kEnyeAnd, kUntypableScan});
  EXPECT_EQ(Text(10, 5, 8), kEnyeAnd + "    ");
  EXPECT_EQ(machine->video.Cursor().column, 13) << "behind the D";
  EXPECT_EQ(user().Bells(), 1);
}

TEST_F(LineInputTest, WidthIsLimitedTo255) {
  // More keys than the limit, so the result is cut by the 255 and not by the end of the typing;
  // the width asked for, 1000, would have let all 300 in.
  user().Keys(std::string(300, 'A')).Key(13);
  std::string text;
  LineInput(1, 5, 14, 1, text, 1000, false, accepted);
  EXPECT_EQ(text, std::string(255, 'A'));
}

}  // namespace
}  // namespace tarmelon
