// How soon a key typed while the program waits shows on the screen: on the bar menu, after
// a pause long enough for the program to settle into its idle wait, a right arrow is typed
// and the time until the next title shows highlighted is taken, 40 times. The program is
// the build's unless the first argument names another.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "PtySession.h"

int main(int argc, char** argv) {
  using namespace tarmelon::e2e;
  PtyOptions o;
  o.program = argc > 1 ? argv[1] : TARMELON_PROGRAM;
  PtySession s(o);
  VtScreen& vt = s.Screen();
  if (!s.WaitFor([&] { return vt.Cells(34, 19, 2) == "OK"; }, 20s)) {
    std::printf("the desktop did not come up\n");
    return 1;
  }
  s.Type("k");
  // The bar's titles, and the one highlighted (black on green).
  const int titles[] = {5, 16, 24, 37, 55, 65};
  auto highlighted = [&] {
    for (int i = 0; i < 6; ++i) {
      if (vt.At(titles[i], 1).bg == 2) return i;
    }
    return -1;
  };
  if (!s.WaitFor([&] { return highlighted() == 0; }, 10s)) {
    std::printf("the bar menu did not come up\n");
    return 1;
  }
  std::vector<double> ms;
  for (int k = 0; k < 40; ++k) {
    s.WaitFor([] { return false; }, std::chrono::milliseconds(200 + 37 * (k % 7)));
    const int next = (highlighted() + 1) % 6;
    const auto typed = std::chrono::steady_clock::now();
    s.Type("\x1b[C");
    if (!s.WaitFor([&] { return highlighted() == next; }, 2s)) {
      std::printf("the highlight did not move\n");
      return 1;
    }
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - typed)
                     .count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("key to screen on the waiting bar menu: median %.2f ms, worst %.2f ms (40 keys)\n",
              ms[ms.size() / 2], ms.back());
  s.Signal(SIGTERM);
  s.WaitForExit();
  return 0;
}
