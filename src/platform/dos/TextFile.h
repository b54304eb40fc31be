// A text file read with the run-time's rules: a line ends at a carriage return, a line feed
// right after it belongs to the line end (anywhere else it is a character of the line), and
// Ctrl-Z ends the file like its physical end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "FileHandles.h"

namespace tarmelon::dos {

class TextFile {
 public:
  explicit TextFile(FileHandles& files) : files_(files) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  int Open(std::string_view path);  // for reading, as Reset does for text
  int Close();                      // 103 when not open

  // ReadLn into a string: up to `maxChars` characters of the line; the rest of the line
  // and its end are skipped.
  int ReadLine(std::string& line, std::size_t maxChars = 255);
  // ReadLn without a variable: skips to the start of the next line.
  int SkipLine();
  int Eoln(bool& atEnd);
  int Eof(bool& atEnd);

 private:
  static constexpr std::size_t kBufferSize = 4096;
  // The next byte without taking it; -1 at the end of the file (Ctrl-Z included).
  int Peek(int& byte);
  int SkipLineEnd();

  FileHandles& files_;
  int handle_ = -1;
  std::vector<char> buffer_;
  std::size_t at_ = 0;
  bool ended_ = false;  // Ctrl-Z or the physical end was reached
};

}  // namespace tarmelon::dos
