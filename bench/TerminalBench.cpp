// Bytes the terminal is sent: a frame with one changed cell, and a whole title-like screen
// (blue shade on light grey, a menu bar, a double-lined box, a status line), rendered for
// xterm-256color as its terminfo describes it, in direct and in indexed colour, and the title
// screen also as a terminal that repeats every character is sent it.
#include <benchmark/benchmark.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "Cp437.h"
#include "FrameRenderer.h"
#include "InputDecoder.h"
#include "TerminalCaps.h"

namespace tarmelon {
namespace {

RenderCaps Xterm(ColourDepth depth) {
  setenv("TERM", "xterm-256color", 1);
  std::setlocale(LC_CTYPE, "C.UTF-8");  // the glyphs' widths come from the locale
  TerminalCaps caps;
  std::string error;
  if (!LoadTerminalCaps(1, true, caps, error)) std::abort();
  caps.render.depth = depth;
  return caps.render;
}

void Put(PageBytes& page, int column, int row, std::string_view cp437, std::uint8_t attribute) {
  for (char c : cp437) {
    const auto at = static_cast<std::size_t>(CellOffset(column++, row));
    page[at] = static_cast<std::uint8_t>(c);
    page[at + 1] = attribute;
  }
}

PageBytes TitleScreen() {
  PageBytes page{};
  for (int row = 1; row <= kRows; ++row) Put(page, 1, row, std::string(80, '\xB0'), 0x71);
  Put(page, 1, 1, std::string(80, ' '), 0x70);
  Put(page, 3, 1, "DIRECTORIOS   ARCHIVOS   PROTECCION   SISTEMA   ESTADISTICA"_cp, 0x70);
  Put(page, 18, 8, "╔" + std::string(44, '\xCD') + "╗", 0x4E);
  for (int row = 9; row <= 15; ++row) {
    Put(page, 18, row, "║"_cp, 0x4E);
    Put(page, 19, row, std::string(44, ' '), 0x4E);
    Put(page, 63, row, "║"_cp, 0x4E);
    Put(page, 64, row, "  ", 0x08);  // shadow
  }
  Put(page, 18, 16, "╚" + std::string(44, '\xCD') + "╝", 0x4E);
  Put(page, 33, 11, "T A R M E L O N", 0x4F);
  Put(page, 27, 13, "Escritorio de texto en español"_cp, 0x4E);
  Put(page, 1, 25, std::string(80, ' '), 0x1F);
  Put(page, 2, 25, "Use las flechas para elegir y <ENTER> para ejecutar", 0x1F);
  return page;
}

Frame FrameOf(const PageBytes& page) {
  Frame f;
  f.page = &page;
  f.cursor.startLine = 0x20;
  return f;
}

// The second argument: 1 where the terminal was found to repeat every character, 0 where only
// its description speaks (ASCII).
void BM_WholeTitleScreen(benchmark::State& state) {
  FrameRenderer r(Xterm(static_cast<ColourDepth>(state.range(0))));
  if (state.range(1) != 0) r.SetRepeats(true, true);
  const PageBytes page = TitleScreen();
  std::string out;
  for (auto _ : state) {
    r.Invalidate();
    out.clear();
    r.Render(FrameOf(page), out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}

void BM_OneChangedCell(benchmark::State& state) {
  FrameRenderer r(Xterm(static_cast<ColourDepth>(state.range(0))));
  PageBytes page = TitleScreen();
  std::string out;
  r.Render(FrameOf(page), out);
  Frame f = FrameOf(page);
  f.cursor = {10, 20, 6, 7};  // a visible cursor that must be put back after the change
  r.Render(f, out);
  std::size_t most = 0, total = 0, frames = 0;
  for (auto _ : state) {
    // A clock digit in the corner in a new colour, far from the cursor.
    Put(page, 80, 1, frames % 2 == 0 ? "7" : "8", frames % 2 == 0 ? 0x8F : 0x70);
    out.clear();
    r.Render(f, out);
    most = std::max(most, out.size());
    total += out.size();
    ++frames;
  }
  state.counters["bytes"] = static_cast<double>(total) / static_cast<double>(frames);
  state.counters["most_bytes"] = static_cast<double>(most);
}

void BM_DecodeKeysAndMouse(benchmark::State& state) {
  std::string input;
  for (int i = 0; i < 100; ++i) input += "abc\x1b[A\x1b[1;5D\x1b[<32;40;12Mñ";
  InputDecoder d({}, true, 25);
  std::vector<InputEvent> out;
  for (auto _ : state) {
    out.clear();
    d.Feed(input, 0, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

BENCHMARK(BM_WholeTitleScreen)
    ->ArgsProduct({{static_cast<int>(ColourDepth::Direct), static_cast<int>(ColourDepth::Sixteen)},
                   {1, 0}});
BENCHMARK(BM_OneChangedCell)
    ->Arg(static_cast<int>(ColourDepth::Direct))
    ->Arg(static_cast<int>(ColourDepth::Sixteen));
BENCHMARK(BM_DecodeKeysAndMouse);

}  // namespace
}  // namespace tarmelon

BENCHMARK_MAIN();
