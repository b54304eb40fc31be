// The window of a counting or probability entry: its formula, its fields asked one after
// the other, its results, and the buttons that end the result.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FieldRules.h"
#include "Host.h"

namespace tarmelon::statistics {

class FormulaScreen {
 public:
  // Saves the screen and draws the window with the formula and the fields' labels.
  FormulaScreen(std::string_view title, std::string_view formula,
                std::initializer_list<std::string_view> labels);

  // Empties the fields and the results for another calculation.
  void Clear();

  // Asks field `index` until its value passes `rule` and is not above the field `limit`
  // names; nullopt after Esc.
  std::optional<double> Ask(std::size_t index, const FieldRule& rule,
                            const std::optional<NotAbove>& limit = std::nullopt);
  // The values accepted so far, in field order, and their texts as typed.
  const std::vector<double>& Values() const { return values_; }
  const std::string& Typed(std::size_t index) const { return typed_[index]; }

  // A line of the results, 0 to 7.
  void Result(int line, std::string_view text);
  // A number that may be too long for its lines: whole when it fits in `rows` lines of the
  // results from `line` on, in scientific notation otherwise. True when it was shown whole.
  bool LongNumber(int line, int rows, std::string_view digits);

  // Waits for Enter (true: another calculation) or Esc (false). With `more`, a third button
  // V runs `more` and waits again.
  bool WaitAfterResult(const std::function<void()>& more = {});

 private:
  // A field as wide as the window leaves it, so that long numbers are typed whole.
  static constexpr int kFieldColumn = 44, kFieldWidth = 32, kFirstFieldRow = 6;
  static constexpr int kFirstResultRow = 11, kResultLines = 8, kResultColumn = 8, kResultWidth = 66;

  SavedScreen saved_;
  std::size_t fields_;
  std::vector<double> values_;
  std::vector<std::string> typed_;
};

// Whole numbers as fields take them, for the formulas.
inline std::uint32_t Whole32(double v) {
  return static_cast<std::uint32_t>(v);
}
inline std::int64_t Whole64(double v) {
  return static_cast<std::int64_t>(v);
}

}  // namespace tarmelon::statistics
