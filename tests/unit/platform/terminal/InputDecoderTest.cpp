#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputDecoder.h"

namespace tarmelon {
namespace {

using Events = std::vector<InputEvent>;

InputEvent Key(std::uint8_t c) {
  return InputEvent::Char(c);
}
InputEvent Ext(std::uint8_t scan) {
  return InputEvent::Extended(scan);
}
InputEvent Mouse(int column, int row, std::uint8_t buttons) {
  return InputEvent::Mouse(column, row, buttons);
}

// Feeds everything at once at time 0, then lets the escape delay pass.
Events Decode(std::string_view bytes, bool utf8 = true, std::vector<KeyString> table = {}) {
  InputDecoder d(std::move(table), utf8, 25);
  Events out;
  d.Feed(bytes, 0, out);
  d.Expire(1000, out);
  EXPECT_EQ(d.PendingBytes(), 0u);
  return out;
}

struct SequenceCase {
  const char* bytes;
  InputEvent event;
};

TEST(InputDecoderTest, CursorEditingAndFunctionKeysInEveryCommonForm) {
  const SequenceCase cases[] = {
      {"\x1b[A", Ext(72)},     {"\x1bOA", Ext(72)},     {"\x1b[B", Ext(80)},
      {"\x1bOB", Ext(80)},     {"\x1b[C", Ext(77)},     {"\x1bOC", Ext(77)},
      {"\x1b[D", Ext(75)},     {"\x1bOD", Ext(75)},     {"\x1b[H", Ext(71)},
      {"\x1bOH", Ext(71)},     {"\x1b[1~", Ext(71)},    {"\x1b[7~", Ext(71)},
      {"\x1b[F", Ext(79)},     {"\x1bOF", Ext(79)},     {"\x1b[4~", Ext(79)},
      {"\x1b[8~", Ext(79)},    {"\x1b[5~", Ext(73)},    {"\x1b[6~", Ext(81)},
      {"\x1b[2~", Ext(82)},    {"\x1b[3~", Ext(83)},    {"\x1bOP", Ext(59)},
      {"\x1bOQ", Ext(60)},     {"\x1bOR", Ext(61)},     {"\x1bOS", Ext(62)},
      {"\x1b[11~", Ext(59)},   {"\x1b[15~", Ext(63)},   {"\x1b[17~", Ext(64)},
      {"\x1b[21~", Ext(68)},   {"\x1b[[A", Ext(59)},    {"\x1b[[E", Ext(63)},
      {"\x1b[1;5D", Ext(115)}, {"\x1b[1;5C", Ext(116)}, {"\x1b[5D", Ext(115)},
      {"\x1b[5C", Ext(116)},   {"\x1bO5D", Ext(115)},   {"\x1bO5C", Ext(116)},
      {"\x1bOd", Ext(115)},    {"\x1bOc", Ext(116)},    {"\x1b[1;2D", Ext(75)},
      {"\x1b[1;3A", Ext(72)},  {"\x1b[1;6C", Ext(116)}, {"\x1b[3;5~", Ext(83)},
      {"\x1b[1;2P", Ext(59)},  {"\x1b[Z", Ext(15)},     {"\x1b[a", Ext(72)},
      {"\x1b[3^", Ext(83)},    {"\x1bOM", Key(13)},     {"\x1bOp", Key('0')},
      {"\x1bOy", Key('9')},    {"\x1bOk", Key('+')},
  };
  for (const SequenceCase& c : cases) {
    EXPECT_EQ(Decode(c.bytes), Events{c.event}) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(InputDecoderTest, ControlBytesAreDosKeys) {
  EXPECT_EQ(Decode("\r\n\x7f\x08\t\x03\x01 a~"),
            (Events{Key(13), Key(13), Key(8), Key(8), Key(9), Key(3), Key(1), Key(' '), Key('a'),
                    Key('~')}));
  // NUL would be read as the start of an extended key: it is Ctrl+@ as the BIOS gives it.
  EXPECT_EQ(Decode(std::string_view("\0x", 2)), (Events{Ext(3), Key('x')}));
}

TEST(InputDecoderTest, AltLetterIsTheLettersScanCode) {
  const std::string letters = "qwertyuiopasdfghjklzxcvbnm";
  const std::uint8_t scans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                                33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char lower[] = {'\x1b', letters[i], 0};
    const char upper[] = {'\x1b', static_cast<char>(letters[i] - 32), 0};
    EXPECT_EQ(Decode(lower), Events{Ext(scans[i])}) << letters[i];
    EXPECT_EQ(Decode(upper), Events{Ext(scans[i])}) << letters[i];
  }
}

TEST(InputDecoderTest, AltDigitsMinusAndEqualsAreTheirDosKeys) {
  // 0 and then 120 to 129 for Alt+1 .. Alt+9, Alt+0; 130 and 131 for Alt+- and Alt+=.
  const std::string keys = "1234567890-=";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const char alt[] = {'\x1b', keys[i], 0};
    EXPECT_EQ(Decode(alt), Events{Ext(static_cast<std::uint8_t>(120 + i))}) << keys[i];
  }
  // Alt with a key that has no Alt code of its own: Esc, then the key.
  EXPECT_EQ(Decode("\x1b,"), (Events{Key(27), Key(',')}));
  EXPECT_EQ(Decode("\x1b "), (Events{Key(27), Key(' ')}));
}

TEST(InputDecoderTest, LoneEscWaitsForTheEscapeDelay) {
  InputDecoder d({}, true, 25);
  Events out;
  d.Feed("\x1b", 100, out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(d.DeadlineMs(), 125);
  d.Expire(124, out);
  EXPECT_TRUE(out.empty());
  d.Expire(125, out);
  EXPECT_EQ(out, Events{Key(27)});
  EXPECT_EQ(d.DeadlineMs(), -1);
}

TEST(InputDecoderTest, SequenceSplitAcrossReadsWithinTheDelay) {
  InputDecoder d({}, true, 25);
  Events out;
  d.Feed("\x1b", 0, out);
  d.Feed("[1;", 20, out);
  d.Expire(30, out);  // the delay runs from the last byte
  EXPECT_TRUE(out.empty());
  d.Feed("5D", 40, out);
  EXPECT_EQ(out, Events{Ext(115)});
}

TEST(InputDecoderTest, EscapesThatStopShort) {
  EXPECT_EQ(Decode("\x1b\x1b"), (Events{Key(27), Key(27)}));
  EXPECT_EQ(Decode("\x1b["), (Events{Key(27), Key('[')}));
  EXPECT_EQ(Decode("\x1bO"), Events{Ext(24)});  // Alt+O
  EXPECT_EQ(Decode("\x1b[1;5"), Events{});      // a sequence cut off is dropped
  EXPECT_EQ(Decode("\x1b[12\rx"), (Events{Key(13), Key('x')}));
  EXPECT_EQ(Decode("\x1b\x1b[A"), (Events{Key(27), Ext(72)}));
}

TEST(InputDecoderTest, UnknownSequencesAreSwallowedWhole) {
  EXPECT_EQ(Decode("\x1b[99~x"), Events{Key('x')});
  EXPECT_EQ(Decode("\x1b[?1;2cx"), Events{Key('x')});                 // a device attributes answer
  EXPECT_EQ(Decode("\x1b[2 qx"), Events{Key('x')});                   // intermediates
  EXPECT_EQ(Decode("\x1b[Ix\x1b[Oy"), (Events{Key('x'), Key('y')}));  // focus reports
  EXPECT_EQ(Decode("\x1b]11;rgb:0/0/0\x07x"), Events{Key('x')});
  EXPECT_EQ(Decode("\x1b]0;a\\b\x1b\\x"), Events{Key('x')});  // a backslash inside
  EXPECT_EQ(Decode("\x1b_app\x07x"), Events{Key('x')});
  EXPECT_EQ(Decode("\x1b[24~\x1bOEx"), Events{Key('x')});  // F12, keypad 5
}

TEST(InputDecoderTest, OverlongSequenceIsDiscardedWithBoundedMemory) {
  InputDecoder d({}, true, 25);
  Events out;
  d.Feed("\x1b[", 0, out);
  for (int i = 0; i < 10000; ++i) {
    d.Feed("1;", 0, out);
    ASSERT_LE(d.PendingBytes(), InputDecoder::kMaxPending);
  }
  d.Feed("Az", 0, out);
  EXPECT_EQ(out, Events{Key('z')});

  Events more;
  d.Feed("\x1b]", 0, more);
  for (int i = 0; i < 10000; ++i) d.Feed("title", 0, more);
  EXPECT_LE(d.PendingBytes(), InputDecoder::kMaxPending);
  d.Expire(100, more);  // an unterminated string ends with the silence after it
  d.Feed("k", 200, more);
  EXPECT_EQ(more, Events{Key('k')});
}

TEST(InputDecoderTest, Utf8ArrivesAsCodePage437) {
  EXPECT_EQ(Decode("ñáé¿Ñ"), (Events{Key(164), Key(160), Key(130), Key(168), Key(165)}));
  // A character CP437 lacks is told apart, for a field to refuse; broken and overlong
  // sequences and C1 controls are dropped, nothing else.
  const InputEvent lacking = InputEvent::Untypable();
  EXPECT_EQ(Decode("ÑANDÚ.BIN"), (Events{Key(165), Key('A'), Key('N'), Key('D'), lacking, Key('.'),
                                         Key('B'), Key('I'), Key('N')}));
  EXPECT_EQ(Decode("a€b😀c\xff"
                   "d\x80"
                   "e\xc3"
                   "f\xc0\x80g\u0085h"),
            (Events{Key('a'), lacking, Key('b'), lacking, Key('c'), Key('d'), Key('e'), Key('f'),
                    Key('g'), Key('h')}));
  // One byte at a time.
  InputDecoder d({}, true, 25);
  Events out;
  for (char c : std::string("¿")) d.Feed(std::string_view(&c, 1), 0, out);
  EXPECT_EQ(out, Events{Key(168)});
  // A character cut short by silence is dropped.
  EXPECT_EQ(Decode("\xc3"), Events{});
}

TEST(InputDecoderTest, OutsideUtf8HighBytesAreLatin1) {
  EXPECT_EQ(Decode("\xf1\xe1\xbf\x80\xda", false),
            (Events{Key(164), Key(160), Key(168), InputEvent::Untypable()}));
}

TEST(InputDecoderTest, TerminalKeyStringsComeFirst) {
  const std::vector<KeyString> table = {
      {"\x1bOw", Ext(71)},      // this terminal's Home, where SS3 w is usually keypad 7
      {"\x1b[weird", Ext(83)},  // a key no generic form knows
      {"\x7f", Key(99)},        // single bytes keep their fixed meaning
  };
  EXPECT_EQ(Decode("\x1bOw", true, table), Events{Ext(71)});
  EXPECT_EQ(Decode("\x1b[weird", true, table), Events{Ext(83)});
  EXPECT_EQ(Decode("\x7f", true, table), Events{Key(8)});
  EXPECT_EQ(Decode("\x1b[A", true, table), Events{Ext(72)});
}

TEST(InputDecoderTest, SgrMouseKeepsTheHeldButtons) {
  EXPECT_EQ(Decode("\x1b[<0;10;5M"   // left down
                   "\x1b[<32;11;5M"  // dragged
                   "\x1b[<2;11;5M"   // right down too
                   "\x1b[<0;12;6m"   // left up
                   "\x1b[<35;13;7M"  // motion reports keep the mask
                   "\x1b[<2;13;7m"   // right up
                   "\x1b[<1;1;1M"    // middle
                   "\x1b[<1;1;1m"
                   "\x1b[<64;3;3M"),  // the wheel is ignored
            (Events{Mouse(10, 5, 1), Mouse(11, 5, 1), Mouse(11, 5, 3), Mouse(12, 6, 2),
                    Mouse(13, 7, 2), Mouse(13, 7, 0), Mouse(1, 1, 4), Mouse(1, 1, 0)}));
  EXPECT_EQ(Decode("\x1b[<0;10M\x1b[<0;1;2;3Mx"), Events{Key('x')});  // malformed
}

TEST(InputDecoderTest, X10MouseReports) {
  auto report = [](int code, int column, int row) {
    return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + column) +
           static_cast<char>(32 + row);
  };
  EXPECT_EQ(Decode(report(0, 10, 5) + report(32, 12, 5) + report(3, 12, 5) + report(2, 1, 1) +
                   report(35, 2, 2) + report(3, 2, 2) + report(64, 4, 4) + "x"),
            (Events{Mouse(10, 5, 1), Mouse(12, 5, 1), Mouse(12, 5, 0), Mouse(1, 1, 2),
                    Mouse(2, 2, 2), Mouse(2, 2, 0), Key('x')}));
}

// The page in the middle of a larger terminal: reports are taken to its cells; outside it
// the pointer stays where it left the page and a press there is no press at all, not even
// once the pointer comes onto the page with the button held.
TEST(InputDecoderTest, MouseReportsAreThePagesCells) {
  struct Case {
    int left, top;
    const char* bytes;
    Events events;
  };
  const Case cases[] = {
      {20,
       7,
       "\x1b[<0;21;8M"    // left down on the page's top-left cell
       "\x1b[<32;15;8M"   // dragged off the page
       "\x1b[<0;15;8m"    // up in the surround: up where the pointer left the page
       "\x1b[<0;10;3M"    // down in the surround
       "\x1b[<32;60;20M"  // dragged onto the page, held
       "\x1b[<0;60;20m"   // up on the page
       "\x1b[<2;100;32M"  // right down on the page's bottom-right cell
       "\x1b[<2;101;33m"  // up outside
       "\x1b[<35;5;5M",   // plain motion in the surround
       {Mouse(1, 1, 1), Mouse(1, 1, 0), Mouse(40, 13, 0), Mouse(40, 13, 0), Mouse(80, 25, 2),
        Mouse(80, 25, 0)}},
      // Exactly the page's size: nothing beyond it is a click, nothing is clamped.
      {0,
       0,
       "\x1b[<0;200;90M\x1b[<0;200;90m\x1b[<0;0;0M\x1b[<0;0;0m\x1b[<0;80;25M",
       {Mouse(80, 25, 1)}},
  };
  for (const Case& c : cases) {
    InputDecoder d({}, true, 25);
    d.SetPageOrigin(c.left, c.top);
    Events out;
    d.Feed(c.bytes, 0, out);
    EXPECT_EQ(out, c.events) << c.bytes;
  }
}

}  // namespace
}  // namespace tarmelon
