// A text file read with the run-time's rules: a line ends at a carriage return, a line feed
// right after it belongs to the line end (anywhere else it is a character of the line), and
// Ctrl-Z ends the file like its physical end.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "FileHandles.h"

namespace tarmelon::dos {

class TextFile {
 public:
  explicit TextFile(FileHandles& files) : files_(files) {}
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  int Open(std::string_view path);  // for reading, as Reset does for text
  int Close();                      // 103 when not open; the file is closed either way
  bool IsOpen() const { return handle_ >= 0; }

  // ReadLn into a string: up to `maxChars` characters of the line; the rest of the line
  // and its end are skipped a buffer at a time, so a file without line ends goes by at the
  // disk's speed. After a failed read, the same call made again goes on with the line where
  // it stopped, so a retry loses nothing of it.
  int ReadLine(std::string& line, std::size_t maxChars = 255);
  // ReadLn without a variable: skips to the start of the next line.
  int SkipLine();
  int Eoln(bool& atEnd);
  int Eof(bool& atEnd);

 private:
  // Reads of this size keep the system calls few when a long line is skipped.
  static constexpr std::size_t kBufferSize = 128 * 1024;
  // The next byte without taking it; -1 at the end of the file (Ctrl-Z included).
  int Peek(int& byte);
  int SkipLineEnd();

  FileHandles& files_;
  int handle_ = -1;
  std::unique_ptr<char[]> buffer_;
  std::size_t size_ = 0;  // bytes held
  std::size_t at_ = 0;    // the next of them
  bool ended_ = false;    // Ctrl-Z or the physical end was reached
  std::string partial_;   // the line so far, kept when a read fails part-way through it
};

}  // namespace tarmelon::dos
