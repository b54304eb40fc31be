/*
 * Applies byte-wise rules to code page 437 names, using two 256-entry tables built at compile
 * time. The capital table drives case-blind comparison and device detection, while the other
 * decides which bytes an 8.3 name may hold. Host names take a round trip through UTF-8 to learn
 * whether their code page 437 form loses anything. The functions keep no changing state, so they
 * can be called in any order.
 */
#include "DosName.h"

#include <algorithm>
#include <array>

#include "Cp437.h"

namespace tarmelon::dos {
namespace {

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  // Starts as identity, so a byte without a capital maps to itself.
  for (int i = 0; i < 256; ++i) t[static_cast<std::size_t>(i)] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c)
    t[static_cast<std::size_t>(c)] = static_cast<unsigned char>(c - 32);
  // Each pair is small letter, then capital: 130 (é) becomes 144 (É).
  constexpr unsigned char kPairs[][2] = {{135, 128}, {129, 154}, {130, 144}, {132, 142},
                                         {134, 143}, {145, 146}, {148, 153}, {164, 165}};
  for (const auto& p : kPairs) t[p[0]] = p[1];
  return t;
}
constexpr auto kUpper = MakeUpperTable();

constexpr std::array<bool, 256> MakeShortNameChars() {
  std::array<bool, 256> t{};
  for (int c = 128; c < 256; ++c) t[static_cast<std::size_t>(c)] = true;
  for (int c = '0'; c <= '9'; ++c) t[static_cast<std::size_t>(c)] = true;
  for (int c = 'A'; c <= 'Z'; ++c)
    t[static_cast<std::size_t>(c)] = t[static_cast<std::size_t>(c + 32)] = true;
  for (char c : std::string_view("!#$%&'()-@^_`{}~")) t[static_cast<unsigned char>(c)] = true;
  return t;
}
constexpr auto kShortNameChars = MakeShortNameChars();

}  // namespace

bool IsShortNameChar(char c) {
  // The cast is needed because char may be signed: byte 130 would otherwise index at -126.
  return kShortNameChars[static_cast<unsigned char>(c)];
}

bool IsAscii(std::string_view s) {
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char UpperCp437(char c) {
  return static_cast<char>(kUpper[static_cast<unsigned char>(c)]);
}

std::string UpperCp437(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperCp437(c);
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperCp437(a[i]) != UpperCp437(b[i])) return false;
  }
  return true;
}

bool IsShortName(std::string_view s) {
  // Splits at the first dot. A second one lands in the extension and fails there, since the table
  // has no dot: "A.B.C" gives "B.C", short enough but refused.
  const auto dot = s.find('.');
  const std::string_view base = s.substr(0, dot);
  const std::string_view ext =
      dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return false;
  if (dot != std::string_view::npos && ext.empty()) return false;
  for (char c : base) {
    if (!IsShortNameChar(c)) return false;
  }
  for (char c : ext) {
    if (!IsShortNameChar(c)) return false;
  }
  return true;
}

bool IsValidLongName(std::string_view s) {
  if (s.empty() || s == "." || s == "..") return false;
  for (char c : s) {
    if (static_cast<unsigned char>(c) < 32) return false;
    if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
  }
  return true;
}

Device DeviceOf(std::string_view name) {
  // Cutting at the first dot makes "nul.txt" the null device; without a dot the whole name is
  // compared.
  const std::string base = UpperCp437(name.substr(0, name.find('.')));
  if (base == "NUL") return Device::Nul;
  static constexpr std::string_view kRefused[] = {"CON",  "PRN",  "AUX",  "COM1", "COM2",  "COM3",
                                                  "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};
  for (std::string_view d : kRefused) {
    if (base == d) return Device::Refused;
  }
  return Device::None;
}

ShownName ShowHostName(std::string_view hostName) {
  if (IsAscii(hostName)) return {std::string(hostName), true};  // the common case
  ShownName shown{Utf8ToCp437(hostName), false};
  // A character replaced by "?" comes back as "?", so the bytes differ from the host name and the
  // result is marked inexact.
  shown.exact = Cp437ToUtf8(shown.cp437) == hostName;
  return shown;
}

}  // namespace tarmelon::dos
