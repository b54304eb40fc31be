// What the charts draw where: classes, the box's figures, the scales and their labels.
#include <gtest/gtest.h>

#include <vector>

#include "Charts.h"
#include "NumberText.h"

namespace tarmelon::statistics {
namespace {

TEST(ChartsTest, NiceSteps) {
  struct Case {
    double rough, step;
  };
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
  EXPECT_EQ(SturgesClasses(16), 5);
  EXPECT_EQ(SturgesClasses(200), 9);
  const std::vector<double> ten = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const auto h = MakeHistogram(ten, 5);  // five classes 1.8 wide
  ASSERT_TRUE(h.has_value());
  ASSERT_EQ(h->bounds.size(), 6u);
  EXPECT_EQ(h->bounds[1], 2.8);
  EXPECT_EQ(h->bounds.back(), 10);
  EXPECT_EQ(h->texts, (std::vector<std::string>{"1", "2,8", "4,6", "6,4", "8,2", "10"}));
  EXPECT_EQ(h->counts, (std::vector<int>{2, 2, 2, 2, 2}));
  // A value on a bound belongs to the class above; the maximum to the last class.
  const std::vector<double> onBounds = {0, 1, 2, 3};
  EXPECT_EQ(MakeHistogram(onBounds, 3)->counts, (std::vector<int>{1, 1, 2}));
  const std::vector<double> equal = {4, 4};
  const auto one = MakeHistogram(equal, 2);
  EXPECT_EQ(one->counts, std::vector<int>{2});
  EXPECT_EQ(one->bounds, (std::vector<double>{4, 4}));
  const std::vector<double> single = {-3};
  EXPECT_EQ(MakeHistogram(single, 1)->counts, std::vector<int>{1});
  const std::vector<double> tooClose = {1, 1 + 1e-15};
  EXPECT_FALSE(MakeHistogram(tooClose, 2).has_value());
}

TEST(ChartsTest, AValueGoesToTheClassWhoseLabelHoldsIt) {
  struct Case {
    std::vector<double> sorted;
    int classes;
    std::vector<std::string> texts;
    std::vector<int> counts;
  };
  const Case cases[] = {
      // The border 0,1 + 0,1·2 is 0,30000000000000004, above the 0,3 typed.
      {{0.1, 0.2, 0.3, 0.4, 0.5}, 4, {"0,1", "0,2", "0,3", "0,4", "0,5"}, {1, 1, 1, 2}},
      {{0.1, 0.7, 1.3, 1.9}, 3, {"0,1", "0,7", "1,3", "1,9"}, {1, 1, 2}},
      {{0, 0.3, 0.6, 0.9, 1.2, 1.5}, 5, {"0", "0,3", "0,6", "0,9", "1,2", "1,5"}, {1, 1, 1, 1, 2}},
      // Rounded bounds: the classes are those the labels print, ends included.
      {{1, 2, 1e15, 1e15}, 3, {"1", "3,33E+14", "6,67E+14", "1E+15"}, {2, 0, 2}},
      // A minimum that three digits would round up takes the digits that keep it inside.
      {{1.2355, 2, 3}, 2, {"1,2355", "2,1178", "3"}, {2, 1}},
  };
  for (const Case& c : cases) {
    const auto h = MakeHistogram(c.sorted, c.classes);
    ASSERT_TRUE(h.has_value());
    EXPECT_EQ(h->texts, c.texts);
    EXPECT_EQ(h->counts, c.counts) << c.texts[1];
    for (std::size_t i = 1; i + 1 < h->bounds.size(); ++i) {
      EXPECT_EQ(h->bounds[i], TextValue(h->texts[i]));
    }
  }
}

TEST(ChartsTest, TukeyBox) {
  const std::vector<double> values = {100, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const BoxFigures b = MakeBox(Summarise(values));  // quartiles 3.25 and 7.75
  EXPECT_EQ(b.lowWhisker, 1);
  EXPECT_EQ(b.highWhisker, 9);
  EXPECT_EQ(b.outliers, std::vector<double>{100});
  const std::vector<double> flat = {2, 2, 2};
  const BoxFigures f = MakeBox(Summarise(flat));
  EXPECT_EQ(f.lowWhisker, 2);
  EXPECT_EQ(f.highWhisker, 2);
  EXPECT_TRUE(f.outliers.empty());
}

TEST(ChartsTest, Axes) {
  const auto a = ValueAxis(0, 100, 6);
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->ticks, (std::vector<double>{0, 20, 40, 60, 80, 100}));
  const auto b = ValueAxis(-0.3, 0.7, 6);
  ASSERT_TRUE(b.has_value());
  ASSERT_EQ(b->ticks.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_DOUBLE_EQ(b->ticks[i], -0.2 + 0.2 * static_cast<double>(i));
  const auto equal = ValueAxis(5, 5, 6);
  ASSERT_TRUE(equal.has_value());
  EXPECT_EQ(equal->low, 4.5);
  EXPECT_EQ(equal->high, 5.5);
  const auto zero = ValueAxis(0, 0, 6);
  ASSERT_TRUE(zero.has_value());
  EXPECT_EQ(zero->low, -1);
  EXPECT_FALSE(ValueAxis(1, 1 + 1e-15, 6).has_value()) << "too narrow for its size";
  EXPECT_FALSE(ValueAxis(1e100, 1e100 * (1 + 1e-14), 6).has_value());
  EXPECT_TRUE(ValueAxis(1e100, 1.1e100, 6).has_value());
  EXPECT_EQ(ColumnOf(0, 0, 100, 6, 75), 6);
  EXPECT_EQ(ColumnOf(100, 0, 100, 6, 75), 75);
  EXPECT_EQ(ColumnOf(50, 0, 100, 6, 76), 41);
  EXPECT_EQ(ColumnOf(-5, 0, 100, 6, 76), 6);
}

TEST(ChartsTest, LabelsWithTheFewestDigitsThatTellThemApart) {
  const std::vector<double> plain = {1, 1.5, 2};
  EXPECT_EQ(*DistinctTexts(plain), (std::vector<std::string>{"1", "1,5", "2"}));
  const std::vector<double> close = {1000000.1, 1000000.2, 1000000.3};
  EXPECT_EQ(*DistinctTexts(close),
            (std::vector<std::string>{"1000000,1", "1000000,2", "1000000,3"}));
  const std::vector<double> tooClose = {1, 1 + 1e-15};
  EXPECT_FALSE(DistinctTexts(tooClose).has_value());
}

}  // namespace
}  // namespace tarmelon::statistics
