// Key tests as a working program makes them, on the real terminal backend on a pseudo-
// terminal: a cipher's, after each byte of a 10 MiB file read in 64 KiB blocks through the
// file services, and a computation's, after each of its steps of a few microseconds, which
// it says as work. Prints the time with and without the tests.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PtySession.h"

namespace {

using namespace tarmelon::e2e;

// The fixture's last line that starts with `prefix`, once it ended well; empty otherwise.
std::string Report(std::vector<std::string> arguments, const std::string& folder,
                   const char* prefix) {
  PtyOptions o;
  o.program = TARMELON_FIXTURE;
  o.arguments = std::move(arguments);
  o.environment = {{"TARMELON_DRIVE_C", folder}};
  PtySession s(o);
  const auto status = s.WaitForExit(60s);
  std::string line;
  for (int row = 1; row <= s.Screen().Rows(); ++row) {
    if (s.Screen().Text(row).rfind(prefix, 0) == 0) line = s.Screen().Text(row);
  }
  return status && *status == 0 ? line : std::string();
}

}  // namespace

int main() {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "tarmelon-keys-XXXXXX").string();
  const std::string folder = mkdtemp(pattern.data());
  {
    std::ofstream out(folder + "/data", std::ios::binary);
    const std::string mib(1 << 20, 'x');
    for (int i = 0; i < 10; ++i) out << mib;
  }
  const std::string bytesLine = Report({"--key-tests", "C:\\DATA"}, folder, "KEY TESTS");
  const std::string stepsLine = Report({"--computing"}, folder, "COMPUTING");
  fs::remove_all(folder);
  if (bytesLine.empty() || stepsLine.empty()) {
    std::printf("the fixture did not report\n");
    return 1;
  }
  unsigned long long bytes = 0;
  double with = 0, without = 0;
  std::sscanf(bytesLine.c_str(), "KEY TESTS %llu WITH %lf MS WITHOUT %lf MS", &bytes, &with,
              &without);
  std::printf("%llu bytes, a key test after each: %.1f ms (%.1f ns a test); without: %.1f ms\n",
              bytes, with, (with - without) * 1e6 / static_cast<double>(bytes), without);
  int steps = 0;
  std::sscanf(stepsLine.c_str(), "COMPUTING %d STEPS WITH %lf MS WITHOUT %lf MS", &steps, &with,
              &without);
  std::printf("%d steps of %.1f us, each said and a key test after it: %.1f ms (%.1f %% more)\n",
              steps, without * 1000 / steps, with, (with / without - 1) * 100);
  return 0;
}
