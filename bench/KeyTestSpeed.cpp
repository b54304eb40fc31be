// A key test per byte, as the cipher makes one: the real terminal backend on a pseudo-
// terminal reads a 10 MiB file in 64 KiB blocks through the file services and tests for a
// key after each byte. Prints the time with and without the tests.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "PtySession.h"

int main() {
  using namespace tarmelon::e2e;
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "tarmelon-keys-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  {
    std::ofstream out(folder + "/data", std::ios::binary);
    const std::string mib(1 << 20, 'x');
    for (int i = 0; i < 10; ++i) out << mib;
  }
  PtyOptions o;
  o.program = TARMELON_FIXTURE;
  o.arguments = {"--key-tests", "C:\\DATA"};
  o.environment = {{"TARMELON_DRIVE_C", folder}};
  PtySession s(o);
  const auto status = s.WaitForExit(60s);
  fs::remove_all(folder);
  std::string line;
  for (int row = 1; row <= s.Screen().Rows(); ++row) {
    if (s.Screen().Text(row).rfind("KEY TESTS", 0) == 0) line = s.Screen().Text(row);
  }
  if (!status || line.empty()) {
    std::printf("the fixture did not report\n");
    return 1;
  }
  unsigned long long bytes = 0;
  double with = 0, without = 0;
  std::sscanf(line.c_str(), "KEY TESTS %llu WITH %lf MS WITHOUT %lf MS", &bytes, &with, &without);
  std::printf("%llu bytes, a key test after each: %.1f ms (%.1f ns a test); without: %.1f ms\n",
              bytes, with, (with - without) * 1e6 / static_cast<double>(bytes), without);
  return 0;
}
