/*
 * Runs a calculation window from its first field to its last result. The constructor draws the
 * frame, formula and labels once; a caller then clears, asks the fields in ascending order, writes
 * result lines and waits for a button, starting again from the clear when Enter comes back.
 * Accepted numbers and their texts sit in two vectors of equal length, and a later field can be
 * checked against the numbers already there.
 */
#include "FormulaScreen.h"

#include <cmath>
#include <string>

#include "Input.h"
#include "NumberInput.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

// Two buttons, or three with V between them.
constexpr Button kEnterButton{26, 20, " E N T E R ", kEnter};
constexpr Button kEscapeButton{44, 20, "  E  S  C  ", kEscape};
constexpr Button kEnterOfThree{18, 20, " E N T E R ", kEnter};
constexpr Button kViewButton{34, 20, "  V  E  R  ", 'V'};
constexpr Button kEscapeOfThree{50, 20, "  E  S  C  ", kEscape};

constexpr int kHintRow = 20;

// Clears rows 19 to 22, not just the hint's own, because the buttons drawn at row 20 have their
// frames on the rows around it. An empty text therefore serves to make room for them.
void Hint(std::string_view text) {
  for (int row = kHintRow - 1; row <= kHintRow + 2; ++row) Blank(6, row, 70, WindowColours());
  // Centred on column 41: a text of 20 characters starts at 41 - 10 = 31.
  Write(41 - static_cast<int>(text.size()) / 2, kHintRow, WindowColours(), text);
}

}  // namespace

FormulaScreen::FormulaScreen(std::string_view title, std::string_view formula,
                             std::initializer_list<std::string_view> labels)
    : fields_(labels.size()) {
  // `saved_` is built before this body runs, so its snapshot holds the screen without the window.
  Window(5, 2, 76, 23, WindowColours(), title);
  Write(41 - static_cast<int>(formula.size()) / 2, 4, FigureColours(), formula);
  int row = kFirstFieldRow;
  for (std::string_view label : labels) Write(8, row++, WindowColours(), label);
  Clear();
}

void FormulaScreen::Clear() {
  values_.clear();
  typed_.clear();
  for (std::size_t i = 0; i < fields_; ++i) {
    Blank(kFieldColumn, kFirstFieldRow + static_cast<int>(i), kFieldWidth, kFieldColours);
  }
  // Result lines take rows 11 to 18 and end just above the rows that Hint clears.
  for (int line = 0; line < kResultLines; ++line)
    Blank(kResultColumn, kFirstResultRow + line, kResultWidth, WindowColours());
  Hint("Escriba cada valor y pulse <ENTER>; <Esc> para salir."_cp);
}

std::optional<double> FormulaScreen::Ask(std::size_t index, const FieldRule& rule,
                                         const std::optional<NotAbove>& limit) {
  const int row = kFirstFieldRow + static_cast<int>(index);
  for (;;) {
    Blank(kFieldColumn, row, kFieldWidth, kFieldColours);
    const std::optional<std::string> typed = EditField(kFieldColumn, row, kFieldWidth, {});
    if (!typed) return std::nullopt;
    std::variant<double, Refusal> read = ReadField(*typed, rule, limit, values_);
    // A refusal from FilledField replaces the outcome of ReadField, even when that was an accepted
    // number.
    if (std::optional<Refusal> filled = FilledField(*typed, kFieldWidth)) read = *filled;
    const Refusal* refusal = std::get_if<Refusal>(&read);
    if (refusal == nullptr) {
      // Drops this field and the later ones before adding the new answer: with three values held,
      // asking index 1 again leaves two. Fields must be asked in order, since a skipped index
      // would be padded with 0 here.
      values_.resize(index);
      values_.push_back(std::get<double>(read));
      typed_.resize(index);
      typed_.emplace_back(TrimBlanks(*typed));
      // The value as it counts, in place of what was typed; a probability counts by its
      // digits, which a double may round to 1, and a skipped field stays empty.
      const bool digits = rule.kind == FieldRule::Kind::kProbability ||
                          rule.kind == FieldRule::Kind::kOpenProbability;
      const double value = values_.back();
      const bool asTyped = (digits && !typed_.back().empty()) || std::isnan(value);
      Blank(kFieldColumn, row, kFieldWidth, kFieldColours);
      Write(kFieldColumn, row, kFieldColours,
            asTyped ? typed_.back() : ValueText(value).substr(0, kFieldWidth));
      return values_.back();
    }
    Message(refusal->heading, {refusal->line1, refusal->line2});
  }
}

void FormulaScreen::Result(int line, std::string_view text) {
  Blank(kResultColumn, kFirstResultRow + line, kResultWidth, WindowColours());
  Write(kResultColumn, kFirstResultRow + line, FigureColours(), text.substr(0, kResultWidth));
}

bool FormulaScreen::LongNumber(int line, int rows, std::string_view digits) {
  // With 3 rows of 66 columns, 198 characters still fit and 199 switch to scientific notation.
  const auto fit = static_cast<std::size_t>(rows * kResultWidth);
  if (digits.size() <= fit) {
    for (int r = 0; r < rows; ++r) {
      const auto at = static_cast<std::size_t>(r * kResultWidth);
      // 70 digits on 3 rows split into 66, 4 and an empty line. The test keeps substr from
      // starting past the end, where it would throw.
      Result(line + r, at < digits.size() ? digits.substr(at, kResultWidth) : "");
    }
    return true;
  }
  Result(line, Join({"≈ "_cp, ScientificText(digits)}));
  for (int r = 1; r < rows; ++r) Result(line + r, "");
  return false;
}

bool FormulaScreen::WaitAfterResult(const std::function<void()>& more) {
  Hint("");
  // An empty `more` leaves the V button out, so the loop below cannot reach the call of an empty
  // function.
  const std::vector<Button> buttons =
      more ? std::vector<Button>{kEnterOfThree, kViewButton, kEscapeOfThree}
           : std::vector<Button>{kEnterButton, kEscapeButton};
  DrawButtons(buttons);
  for (;;) {
    const int key = WaitForButton(buttons);
    if (key != 'V') return key == kEnter;
    more();
    DrawButtons(buttons);
  }
}

}  // namespace tarmelon::statistics
