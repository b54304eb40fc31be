// Text files read line by line with the run-time's rules.
#include "DosTestSupport.h"
#include "dos/DosErrors.h"
#include "dos/TextFile.h"

namespace tarmelon::dos::testing {
namespace {

class TextFileTest : public DosFixture {
 protected:
  // Reads the whole file as the viewer does: empty lines skipped, the rest read in part.
  std::vector<std::string> Lines(const std::string& bytes, std::size_t maxChars = 255) {
    WriteHost(c / "t.txt", bytes);
    TextFile text(dos->Files());
    EXPECT_EQ(text.Open("t.txt"), 0);
    std::vector<std::string> lines;
    for (int guard = 0; guard < 1000; ++guard) {
      bool eof = false;
      EXPECT_EQ(text.Eof(eof), 0);
      if (eof) break;
      bool eoln = false;
      EXPECT_EQ(text.Eoln(eoln), 0);
      if (eoln) {
        EXPECT_EQ(text.SkipLine(), 0);
        continue;
      }
      std::string line;
      EXPECT_EQ(text.ReadLine(line, maxChars), 0);
      lines.push_back(line);
    }
    EXPECT_EQ(text.Close(), 0);
    return lines;
  }
};

TEST_F(TextFileTest, LinesEndAtCarriageReturns) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Lines("uno\r\ndos\r\n"), (V{"uno", "dos"}));
  EXPECT_EQ(Lines("uno\rdos"), (V{"uno", "dos"}));
  EXPECT_EQ(Lines("uno\n dos\nx"), (V{"uno\n dos\nx"}));  // a lone LF is a character
  EXPECT_EQ(Lines("\r\n\r\nfin\r\n\r\n"), (V{"fin"}));
  EXPECT_EQ(Lines("a\r\n\nb"), (V{"a", "\nb"}));  // only the LF right after CR is taken
  EXPECT_EQ(Lines("antes\x1a"
                  "despues\r\n"),
            (V{"antes"}));
  EXPECT_EQ(Lines("\x1a"
                  "nada"),
            V{});
  EXPECT_EQ(Lines(""), V{});
}

TEST_F(TextFileTest, ALongLineIsReadInPartAndTheRestSkipped) {
  const std::string longLine(300, 'x');
  const auto lines = Lines(longLine + "\r\nsiguiente\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "siguiente");
  // Lines longer than the read buffer behave the same.
  const auto huge = Lines(std::string(300000, 'y') + "\rz", 3);
  EXPECT_EQ(huge, (std::vector<std::string>{"yyy", "z"}));
  // A Ctrl-Z in the part that is skipped still ends the file.
  EXPECT_EQ(Lines(std::string(200000, 'y') + "\x1a\rz", 3), std::vector<std::string>{"yyy"});
}

TEST_F(TextFileTest, ALineEndSplitBetweenTwoReadsIsOneLineEnd) {
  // Lengths on both sides of the usual buffer sizes put the CR and its LF in two reads.
  for (const std::size_t n : {4095u, 4096u, 65535u, 65536u, 131071u, 131072u, 262143u}) {
    EXPECT_EQ(Lines(std::string(n, 'a') + "\r\nb", 3), (std::vector<std::string>{"aaa", "b"})) << n;
  }
}

TEST_F(TextFileTest, ErrorsAreCodes) {
  TextFile text(dos->Files());
  std::string line;
  EXPECT_EQ(text.ReadLine(line), kFileNotOpen);
  EXPECT_EQ(text.Close(), kFileNotOpen);
  EXPECT_EQ(text.Open("nada.txt"), kFileNotFound);
  ASSERT_EQ(mkfifo((c / "fifo").c_str(), 0644), 0);
  EXPECT_EQ(text.Open("fifo"), kAccessDenied);
}

}  // namespace
}  // namespace tarmelon::dos::testing
