#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "TerminalProbe.h"

namespace tarmelon {
namespace {

// A pipe each way; the terminal's answers are written before the question is asked.
class Pipes {
 public:
  Pipes() { ok_ = pipe(answers_) == 0 && pipe(questions_) == 0; }
  ~Pipes() {
    for (int fd : {answers_[0], answers_[1], questions_[0], questions_[1]}) {
      if (fd >= 0) close(fd);
    }
  }
  Pipes(const Pipes&) = delete;
  Pipes& operator=(const Pipes&) = delete;
  bool Ok() const { return ok_; }
  void Answer(const std::string& bytes) const {
    ASSERT_EQ(write(answers_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int In() const { return answers_[0]; }
  int Out() const { return questions_[1]; }
  std::string Asked() const {
    char buffer[256];
    const ssize_t n = read(questions_[0], buffer, sizeof buffer);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  }

 private:
  int answers_[2] = {-1, -1}, questions_[2] = {-1, -1};
  bool ok_ = false;
};

TEST(TerminalProbeTest, TheCursorsPlaceSaysWhatTheTerminalRepeats) {
  struct Case {
    const char* answers;
    std::optional<RepeatAnswer> expected;
    const char* typed;  // what the user typed meanwhile, kept
  };
  const Case cases[] = {
      {"\x1b[1;3R\x1b[1;3R\x1b[?1;2c", RepeatAnswer{true, true}, ""},
      {"\x1b[1;3R\x1b[1;2R\x1b[?62;22c", RepeatAnswer{true, false}, ""},  // tmux before 3.5
      {"\x1b[1;2R\x1b[1;2R\x1b[?6c", RepeatAnswer{false, false}, ""},     // ignores repeats
      {"\x1b[1;2R\x1b[1;3R\x1b[?1;2c", RepeatAnswer{false, false}, ""},
      {"\x1b[1;3R\x1b[?1;2c", RepeatAnswer{true, false}, ""},  // one report only
      {"\x1b[?1;2c", std::nullopt, ""},                        // no cursor reports
      {"", std::nullopt, ""},                                  // no answer at all
      {"\x1b[1;3R", RepeatAnswer{true, false}, ""},            // no fence: what came in time stands
      {"a\x1b[1;3Rb\x1b[<0;5;5M\x1b[1;3Rc\x1b[?1;2cd", RepeatAnswer{true, true},
       "ab\x1b[<0;5;5Mcd"},
      // After the fence a report is a key the user pressed (Alt+F3).
      {"\x1b[1;3R\x1b[1;3R\x1b[?1;2c\x1b[1;3R", RepeatAnswer{true, true}, "\x1b[1;3R"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.answers)));
    Pipes p;
    ASSERT_TRUE(p.Ok());
    p.Answer(c.answers);
    std::string typed;
    const std::optional<RepeatAnswer> got = ProbeRepeat(p.In(), p.Out(), "\xe2\x96\x91", typed, 30);
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (got) {
      EXPECT_EQ(got->ascii, c.expected->ascii);
      EXPECT_EQ(got->any, c.expected->any);
    }
    EXPECT_EQ(typed, c.typed);
    EXPECT_EQ(p.Asked(), "\x1b[H \x1b[b\x1b[6n\x1b[H\xe2\x96\x91\x1b[b\x1b[6n\x1b[c");
  }
}

// Answers that come long after the questions, one piece at a time, are still the probe's.
TEST(TerminalProbeTest, LateAnswersAreWaitedFor) {
  Pipes p;
  ASSERT_TRUE(p.Ok());
  std::thread link([&] {
    for (const char* piece : {"\x1b[1;3R", "\x1b[1;", "3R\x1b[?1;", "2c"}) {
      std::this_thread::sleep_for(std::chrono::milliseconds(150));
      p.Answer(piece);
    }
  });
  std::string typed;
  const std::optional<RepeatAnswer> got = ProbeRepeat(p.In(), p.Out(), "\xe2\x96\x91", typed, 3000);
  link.join();
  ASSERT_TRUE(got.has_value());
  EXPECT_TRUE(got->ascii && got->any);
  EXPECT_EQ(typed, "");
}

}  // namespace
}  // namespace tarmelon
