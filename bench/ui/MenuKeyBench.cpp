// What one key that moves the menu's highlight costs: the bytes its frame sends to the
// terminal through the frame renderer, and the time from the key to that frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BarMenu.h"
#include "FrameRenderer.h"
#include "HeadlessBackend.h"
#include "Machine.h"
#include "MenuCatalogue.h"
#include "Toolkit.h"

namespace tarmelon {
namespace {

// The headless terminal with the real renderer in front of it: every frame presented is
// turned into the bytes a UTF-8 xterm would receive.
class RenderingBackend final : public Backend {
 public:
  explicit RenderingBackend(ColourDepth depth) : renderer_(Caps(depth)) {}

  HeadlessBackend& Script() { return inner_; }

  // The bytes sent after each key that was delivered, up to the next key.
  std::vector<std::size_t> BytesPerKey() const {
    std::vector<std::size_t> perKey;
    for (std::size_t k = 0; k < keyFrames_.size(); ++k) {
      const std::size_t end = k + 1 < keyFrames_.size() ? keyFrames_[k + 1] : frameBytes_.size();
      std::size_t sum = 0;
      for (std::size_t i = keyFrames_[k]; i < end; ++i) sum += frameBytes_[i];
      perKey.push_back(sum);
    }
    return perKey;
  }

  std::int64_t NowMs() override { return inner_.NowMs(); }
  std::int64_t WallMs() override { return inner_.WallMs(); }
  bool Colour() const override { return true; }
  void Present(const Frame& frame) override {
    out_.clear();
    renderer_.Render(frame, out_);
    frameBytes_.push_back(out_.size());
    inner_.Present(frame);
  }
  void Wait(std::int64_t deadlineMs, std::vector<InputEvent>& out) override {
    const std::size_t before = out.size();
    inner_.Wait(deadlineMs, out);
    for (std::size_t i = before; i < out.size(); ++i) {
      if (out[i].kind == InputEvent::Kind::Key) keyFrames_.push_back(frameBytes_.size());
    }
  }
  std::int64_t LookIntervalMs() const override { return inner_.LookIntervalMs(); }
  void Wake() override {}
  void StartTicks(std::function<void()> tick) override { inner_.StartTicks(std::move(tick)); }
  void StopTicks() override { inner_.StopTicks(); }
  void Speaker(int hz) override { inner_.Speaker(hz); }
  bool SpeakerAudible() const override { return false; }
  void Bell() override {}
  void Suspend(std::string_view) override {}
  void Resume() override {}
  void StopWithChild() override {}

 private:
  static RenderCaps Caps(ColourDepth depth) {
    RenderCaps c;
    c.depth = depth;
    c.glyphs = Utf8Glyphs([](char32_t) { return 1; });
    c.cursorHide = "\x1b[?25l";
    c.cursorShow = "\x1b[?25h";
    c.shapeBlock = "\x1b[1 q";
    c.shapeUnderline = "\x1b[3 q";
    return c;
  }

  HeadlessBackend inner_;
  FrameRenderer renderer_;
  std::string out_;
  std::vector<std::size_t> frameBytes_;
  std::vector<std::size_t> keyFrames_;  // index of the first frame after each key
};

// Along the bar; down a pull-down; and, for comparison, from one open pull-down to the next.
enum class Move { Bar, PullDown, NextPullDown };

// Opens the menu (and for a pull-down, DIRECTORIO's), then moves the highlight kKeys times,
// a few frames apart; reports what the terminal was sent for each of those keys.
void MenuKey(benchmark::State& state, Move move, ColourDepth depth) {
  constexpr int kKeys = 24;
  std::size_t largest = 0, total = 0;
  std::int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RenderingBackend backend(depth);
    Machine machine(backend, Settings{});
    Toolkit() = ToolkitState{};
    MenuHandle menu;
    MenuInit(menu, 1, 0, 7, 0, 2);
    AddMenuCatalogue(menu);
    HeadlessBackend& user = backend.Script();
    user.Idle(100);
    if (move != Move::Bar) user.Key(13).Idle(100);
    for (int k = 0; k < kKeys; ++k) user.Extended(move == Move::PullDown ? 80 : 77).Idle(50);
    user.Key(27);
    state.ResumeTiming();
    benchmark::DoNotOptimize(RunMenu(menu));
    state.PauseTiming();
    // The moving keys are the last kKeys before Esc.
    const std::vector<std::size_t> perKey = backend.BytesPerKey();
    for (std::size_t i = perKey.size() - 1 - kKeys; i + 1 < perKey.size(); ++i) {
      largest = std::max(largest, perKey[i]);
      total += perKey[i];
    }
    keys += kKeys;
    state.ResumeTiming();
  }
  state.counters["max_bytes_per_key"] = static_cast<double>(largest);
  state.counters["mean_bytes_per_key"] = static_cast<double>(total) / static_cast<double>(keys);
  state.counters["keys"] =
      benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate);
}

BENCHMARK_CAPTURE(MenuKey, Bar_DirectColour, Move::Bar, ColourDepth::Direct);
BENCHMARK_CAPTURE(MenuKey, Bar_16Colours, Move::Bar, ColourDepth::Sixteen);
BENCHMARK_CAPTURE(MenuKey, PullDown_DirectColour, Move::PullDown, ColourDepth::Direct);
BENCHMARK_CAPTURE(MenuKey, PullDown_16Colours, Move::PullDown, ColourDepth::Sixteen);
BENCHMARK_CAPTURE(MenuKey, NextPullDown_DirectColour, Move::NextPullDown, ColourDepth::Direct);

}  // namespace
}  // namespace tarmelon

BENCHMARK_MAIN();
