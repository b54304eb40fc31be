// What the charts draw where: classes, the box's figures, the scales and their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Charts.h"
#include "NumberText.h"
#include "StrdData.h"

namespace tarmelon::statistics {
namespace {

// Checks the numbers behind the charts, from class borders and box whiskers to axis ticks and
// label texts, without drawing anything. MakeHistogram, ValueAxis and DistinctTexts return an
// optional that is empty when the values lie too close together to be told apart, and the tests
// cover both outcomes. Borders, counts and texts are compared exactly, since a label must name the
// very number used. Each test builds its own input, so their order does not matter.
TEST(ChartsTest, NiceSteps) {
  struct Case {
    double rough, step;
  };
  // The step is the smallest 1, 2 or 5 times a power of ten that is not below the rough one. So
  // 1.2 goes up to 2, 3 to 5, 7 to the 10 of the next decade and 16.7 to 20, while an exact 1
  // stays.
  for (const Case& c : {Case{0.7, 1},
                        {1, 1},
                        {1.2, 2},
                        {3, 5},
                        {7, 10},
                        {16.7, 20},
                        {0.003, 0.005},
                        {4e20, 5e20}}) {
    EXPECT_DOUBLE_EQ(NiceStep(c.rough), c.step) << c.rough;
  }
}

TEST(ChartsTest, SturgesClasses) {
  EXPECT_EQ(SturgesClasses(1), 1);
  EXPECT_EQ(SturgesClasses(10), 5);
  // A power of two lands exactly on a whole number, 1 + 4 = 5, and must not be pushed up to 6.
  EXPECT_EQ(SturgesClasses(16), 5);
  EXPECT_EQ(SturgesClasses(200), 9);
}

// Classes of one short width from a multiple of it, against class_references.py beside this
// file. The borders are the numbers printed; [a, b), the last class closed.
TEST(ChartsTest, ClassesOfOneShortWidthWithTrueBorders) {
  struct Case {
    std::vector<double> sorted;
    int classes;
    std::vector<std::string> texts;
    std::vector<int> counts;
    const char* width;
  };
  std::vector<double> lew(kLew);
  std::sort(lew.begin(), lew.end());
  // A width is acceptable only if the classes reach the largest value from their rounded-down
  // start. For 0.1 to 1.9 in 3 classes, 1.8 / 3 = 0.6 would run from 0 to 1.8 and miss 1.9, so the
  // width becomes 0.8.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, {"0", "2", "4", "6", "8", "10"}, {1, 2, 2, 2, 3}, "2"},
      {{0, 1, 2, 3}, 3, {"0", "1", "2", "3"}, {1, 1, 2}, "1"},
      // The border 0,3 is 0,3 as typed, not 0,1 + 2·0,1 = 0,30000000000000004.
      {{0.1, 0.2, 0.3, 0.4, 0.5}, 4, {"0,1", "0,2", "0,3", "0,4", "0,5"}, {1, 1, 1, 2}, "0,1"},
      {{0.1, 0.7, 1.3, 1.9}, 3, {"0", "0,8", "1,6", "2,4"}, {2, 1, 1}, "0,8"},
      {{0, 0.3, 0.6, 0.9, 1.2, 1.5},
       5,
       {"0", "0,3", "0,6", "0,9", "1,2", "1,5"},
       {1, 1, 1, 1, 2},
       "0,3"},
      {{1, 2, 1e15, 1e15},
       3,
       {"0", "400000000000000", "800000000000000", "1,2E+15"},
       {2, 0, 2},
       "400000000000000"},
      {{1.2355, 2, 3}, 2, {"1", "2", "3"}, {1, 2}, "1"},
      // Equal width from the minimum made [42, 23, 15, ...] with borders that were not the
      // labels; Sturges' 9 classes of 200 values.
      {lew,
       9,
       {"-600", "-500", "-400", "-300", "-200", "-100", "0", "100", "200", "300"},
       {40, 22, 16, 17, 16, 20, 21, 38, 10},
       "100"},
  };
  for (const Case& c : cases) {
    const auto h = MakeHistogram(c.sorted, c.classes);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->texts, c.texts);
    EXPECT_EQ(h->counts, c.counts) << c.texts[1];
    EXPECT_EQ(NumberText(h->width), c.width);
    for (std::size_t i = 0; i < h->bounds.size(); ++i) {
      // Exact equality is intended: a border one rounding step off its label could put a value
      // equal to the label in the wrong class.
      EXPECT_EQ(h->bounds[i], TextValue(h->texts[i]));
    }
  }
  const std::vector<double> equal = {4, 4};
  // Equal values leave no range to divide, so the two classes asked for collapse into one, with
  // both borders on the value.
  const auto one = MakeHistogram(equal, 2);
  EXPECT_EQ(one->counts, std::vector<int>{2});
  EXPECT_EQ(one->bounds, (std::vector<double>{4, 4}));
  const std::vector<double> single = {-3};
  EXPECT_EQ(MakeHistogram(single, 1)->counts, std::vector<int>{1});
  // Borders that 15 digits cannot print.
  const std::vector<double> tooClose = {1, 1 + 1e-15};
  EXPECT_FALSE(MakeHistogram(tooClose, 2).has_value());
}

TEST(ChartsTest, TukeyBox) {
  const std::vector<double> values = {100, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // The fences lie 1.5 times the quartile distance outside the quartiles: 3.25 - 6.75 = -3.5 and
  // 7.75 + 6.75 = 14.5. Whiskers stop at the outermost values within them, 1 and 9, not at the
  // fences.
  const BoxFigures b = MakeBox(Summarise(values));  // quartiles 3.25 and 7.75
  EXPECT_EQ(b.lowWhisker, 1);
  EXPECT_EQ(b.highWhisker, 9);
  EXPECT_EQ(b.outliers, std::vector<double>{100});
  const std::vector<double> flat = {2, 2, 2};
  // With a quartile distance of 0 both fences fall on 2, so a value on a fence has to count as
  // inside.
  const BoxFigures f = MakeBox(Summarise(flat));
  EXPECT_EQ(f.lowWhisker, 2);
  EXPECT_EQ(f.highWhisker, 2);
  EXPECT_TRUE(f.outliers.empty());
  // Quartiles 0,1 and 0,7: the fences are -0,8 and 1,6 exactly, which doubles miss (the
  // double of 0,1 - 1,5·0,6 lies above that of -0,8); values on them are no outliers.
  const std::vector<double> fenced = {-0.8, 0.1, 0.4, 0.7, 1.6};
  const BoxFigures e = MakeBox(Summarise(fenced));
  EXPECT_EQ(e.lowWhisker, -0.8);
  EXPECT_EQ(e.highWhisker, 1.6);
  EXPECT_TRUE(e.outliers.empty());
}

TEST(ChartsTest, Axes) {
  const auto a = ValueAxis(0, 100, 6);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->ticks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
  // Ticks are multiples of the step inside the range, not its ends: 1 / 6 goes up to 0.2, and the
  // first multiple from -0.3 on is -0.2.
  const auto b = ValueAxis(-0.3, 0.7, 6);
  ASSERT_TRUE(b.has_value());
  ASSERT_EQ(b->ticks.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(b->ticks[i], -0.2 + 0.2 * static_cast<double>(i));
  // Equal ends are widened so that the scale has a length to divide by: 5 gets 0.5 on each side,
  // and 0, which has no size to take a share of, starts at -1.
  const auto equal = ValueAxis(5, 5, 6);
  ASSERT_TRUE(equal.has_value());
  EXPECT_EQ(equal->low, 4.5);
  EXPECT_EQ(equal->high, 5.5);
  const auto zero = ValueAxis(0, 0, 6);
  ASSERT_TRUE(zero.has_value());
  EXPECT_EQ(zero->low, -1);
  EXPECT_FALSE(ValueAxis(1, 1 + 1e-15, 6).has_value()) << "too narrow for its size";
  // The limit is relative: this range is about 1E86 wide, yet too narrow beside 1E100.
  EXPECT_FALSE(ValueAxis(1e100, 1e100 * (1 + 1e-14), 6).has_value());
  EXPECT_TRUE(ValueAxis(1e100, 1.1e100, 6).has_value());
  EXPECT_EQ(ColumnOf(0, 0, 100, 6, 75), 6);
  EXPECT_EQ(ColumnOf(100, 0, 100, 6, 75), 75);
  // The span of 70 columns puts the middle exactly on 6 + 35 = 41, so no rounding is involved.
  EXPECT_EQ(ColumnOf(50, 0, 100, 6, 76), 41);
  // A value below the scale is held at the left column.
  EXPECT_EQ(ColumnOf(-5, 0, 100, 6, 76), 6);
}

TEST(ChartsTest, LabelsWithTheFewestDigitsThatTellThemApart) {
  const std::vector<double> plain = {1, 1.5, 2};
  EXPECT_EQ(*DistinctTexts(plain), (std::vector<std::string>{"1", "1,5", "2"}));
  // Seven digits would print all three as 1000000; the eighth separates them.
  const std::vector<double> close = {1000000.1, 1000000.2, 1000000.3};
  EXPECT_EQ(*DistinctTexts(close),
            (std::vector<std::string>{"1000000,1", "1000000,2", "1000000,3"}));
  const std::vector<double> tooClose = {1, 1 + 1e-15};
  EXPECT_FALSE(DistinctTexts(tooClose).has_value());
}

}  // namespace
}  // namespace tarmelon::statistics
