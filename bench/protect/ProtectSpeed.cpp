// One conversion through an engine of the protection commands, with the program's settings
// from the environment (the script sets TARMELON_DELAY_SCALE=0), names on drive C: mapped to
// the folder:
//   protect_speed cipher <folder> <source> <destination> <key character>
//   protect_speed decode <folder> <source> <destination> <password>
// Prints the seconds, the rate, whether it completed and the frames the presenter let out.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchMachine.h"
#include "CharKeyCipher.h"
#include "ProtectedFileDecoder.h"
#include "RealTimeBackend.h"

namespace {

using namespace tarmelon;

[[noreturn]] void Unexpected(std::string_view message) {
  std::fprintf(stderr, "the conversion failed: %.*s\n", static_cast<int>(message.size()),
               message.data());
  std::exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  const bool cipher = argc == 6 && std::strcmp(argv[1], "cipher") == 0;
  const bool decode = argc == 6 && std::strcmp(argv[1], "decode") == 0;
  if (!cipher && !decode) {
    std::fprintf(stderr,
                 "usage: protect_speed cipher <folder> <source> <destination> <key>\n"
                 "       protect_speed decode <folder> <source> <destination> <password>\n");
    return 2;
  }
  Settings settings = bench::SettingsFromEnvironment();
  settings.heapBytes = 1 << 20;
  bench::RealTimeBackend backend;
  const auto machine = bench::MachineOnFolder(backend, argv[2], settings);
  const auto bytes = std::filesystem::file_size(std::filesystem::path(argv[2]) / argv[3]);

  const auto start = std::chrono::steady_clock::now();
  bool ok = false;
  if (cipher) {
    CipherContext context;
    context.stop = [](std::string_view m) { Unexpected(m); };
    RunCharKeyCipher(context, CipherDirection::Encrypt, argv[3], argv[4],
                     static_cast<std::uint8_t>(argv[5][0]));
    ok = context.continueFlag == 1;
  } else {
    std::uint8_t result = 0;
    DecodeProtectedFile(argv[3], argv[4], argv[5], result);
    ok = result == 1;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s %.3f s, %.0f bytes/s (%.1f MB/s), %s, %ld frames\n", argv[1], seconds,
              static_cast<double>(bytes) / seconds, static_cast<double>(bytes) / seconds / 1e6,
              ok ? "complete" : "NOT complete", backend.frames);
  return ok ? 0 : 1;
}
