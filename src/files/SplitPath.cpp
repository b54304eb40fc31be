/*
 * Cleans a typed path, reads it from its end into extension, name, directory and drive, and fills
 * gaps from the current directories. SplitPath runs the three stages in that order. The Splitter
 * writes straight into the caller's PathParts, so what it found remains when a directory cannot be
 * read. Upper-casing comes last and covers completed parts too.
 */
#include "SplitPath.h"

#include <algorithm>

#include "Cp437.h"
#include "FileServices.h"
#include "FileTexts.h"
#include "RetryQuestion.h"

namespace tarmelon {
namespace {

constexpr std::size_t kDirLimit = 70;
constexpr std::size_t kNameLimit = 8;
constexpr std::size_t kExtLimit = 4;

void Cut(std::string& text, std::size_t limit) {
  if (text.size() > limit) text.resize(limit);
}

// Drops one character per find and searches again from the start, so "..." becomes ".." and then
// ".".
void ShrinkRuns(std::string& w, std::string_view pair) {
  for (std::size_t at = w.find(pair); at != std::string::npos; at = w.find(pair)) w.erase(at, 1);
}

bool Separator(char c) {
  return c == '.' || c == ':' || c == '\\';
}

// The split from the end of the text: state 1 wants the extension, 2 the name, 3 the
// directory, 4 the drive letter, 5 is done.
class Splitter {
 public:
  explicit Splitter(PathParts& parts) : parts_(parts) {}

  void Run(const std::string& w) {
    for (std::size_t i = w.size(); i >= 1 && state_ < 5; --i) {
      const char c = w[i - 1];
      if (state_ == 4 || Separator(c)) {
        Step(c);
      } else {
        piece_.insert(piece_.begin(), c);
      }
      // The first character has no separator before it, so the pending piece is stored here. Text
      // with no dot so far is a name, not an extension. For "\FILE" the backslash is stepped
      // twice: first it stores FILE, then it makes the directory "\".
      if (i == 1) {
        if (state_ == 1) state_ = 2;
        Step(w[0]);
      }
    }
  }

 private:
  // Stores the piece to the right of `c`. The states are tested from 4 down to 1, so that a state
  // advanced here is not acted on again in the same step.
  void Step(char c) {
    const bool dirSeparator = c == ':' || c == '\\';
    // A directory separator reached before a dot means there is no extension: the piece is the
    // name.
    if (dirSeparator && state_ == 1) state_ = 2;
    if (c == '.') Cut(piece_, 3);
    if (dirSeparator) Cut(piece_, 8);
    if (state_ == 4) {
      const char letter = UpCase(c);
      if (letter >= 'A' && letter <= 'Z') parts_.driveLetter = letter;
      ++state_;
    }
    if (state_ == 3) {
      parts_.dirPart = piece_ + parts_.dirPart;
      Cut(parts_.dirPart, kDirLimit);
      // In "\A.B\F" the dot gives ".B" and the backslash then gives "\A.B".
      if ((c == '.' || c == '\\') && (parts_.dirPart.empty() || parts_.dirPart[0] != '\\')) {
        parts_.dirPart.insert(parts_.dirPart.begin(), c);
        Cut(parts_.dirPart, kDirLimit);
      }
    }
    if (state_ == 2) {
      parts_.namePart = piece_;
      Cut(parts_.namePart, kNameLimit);
      ++state_;
    }
    if (state_ == 1) {
      parts_.extPart = "." + piece_;
      Cut(parts_.extPart, kExtLimit);
      ++state_;
    }
    if (c == ':') state_ = 4;
    piece_.clear();
  }

  PathParts& parts_;
  std::string piece_;
  int state_ = 1;
};

// The current directory of a drive (0 = current), asking to retry while it cannot be read.
bool ReadDirWithRetry(int drive, std::string& out) {
  return WithRetry([&] { return Dos().GetDir(drive, out); });
}

}  // namespace

std::string CleanPathSpec(std::string_view spec) {
  std::string w(spec);
  if (const std::size_t first = w.find(':'); first != std::string::npos) {
    const auto tail = std::remove(w.begin() + static_cast<std::ptrdiff_t>(first) + 1, w.end(), ':');
    w.erase(tail, w.end());
  }
  ShrinkRuns(w, "..");
  ShrinkRuns(w, "\\\\");
  while (!w.empty() && (w.back() == ' ' || w.back() == '\\')) w.pop_back();
  const std::size_t lead = std::min(w.find_first_not_of(' '), w.size());
  w.erase(0, lead);
  return w;
}

void SplitPath(std::string_view spec, PathParts& parts) {
  parts = PathParts{};
  parts.extPart.clear();
  const std::string w = CleanPathSpec(spec);
  Splitter(parts).Run(w);

  bool answer = true;
  std::string dir;
  if (parts.driveLetter == ' ' || parts.dirPart.empty()) {
    if (!ReadDirWithRetry(0, dir)) answer = false;
  }
  if (parts.driveLetter != ' ') {
    // 'A' is 65, so A is drive 1 and C is drive 3. This read replaces the current drive's
    // directory in `dir`.
    if (!ReadDirWithRetry(parts.driveLetter - 64, dir)) answer = false;
  }
  if (answer) {
    if (parts.driveLetter == ' ' && !dir.empty()) parts.driveLetter = dir[0];
    if (parts.dirPart.empty()) {
      // "C:\FILE" leaves the directory empty just as "C:FILE" does; the backslash after the colon
      // tells the root from the drive's current directory.
      const std::size_t colon = w.find(':');
      if (colon != std::string::npos && colon + 1 < w.size() && w[colon + 1] == '\\') {
        parts.dirPart = "\\";
      } else {
        // Skips the drive and colon: "C:\DOS" gives "\DOS".
        parts.dirPart = dir.size() > 2 ? dir.substr(2, kDirLimit) : std::string();
      }
    }
  }
  if (parts.extPart.empty()) parts.extPart = ".";
  parts.namePart = UpperText(parts.namePart);
  parts.dirPart = UpperText(parts.dirPart);
  parts.extPart = UpperText(parts.extPart);
}

}  // namespace tarmelon
