/*
 * Checks the UTF-8, UTF-16, trimming, position and path helpers against tables of inputs with
 * exact expected results. Each test builds its own table and walks it in a loop, so no state is
 * shared and the tests can run in any order. The decoder and the encoder check each other: what
 * AppendUtf8 writes is read back with DecodeUtf8. Literals mix real characters such as „ and 🏠
 * with spelled-out bytes, so the tests rely on string literals being compiled as UTF-8.
 */
#include "core/text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/xml_text.h"

namespace quaystead {
namespace {

using namespace std::string_view_literals;

// One sequence and what DecodeUtf8 must make of it at offset 0. A length of 0 marks a rejected
// sequence, and code is then not compared.
struct DecodeCase {
  std::string_view what;
  std::string_view bytes;
  char32_t code;  // of the sequence at the front
  size_t length;  // 0: no valid UTF-8
};

// Bad sequences are refused whole, with length 0, rather than decoded to some nearby character. C0
// AF, E0 80 AF and F0 80 80 AF would all carry the value of "/" in too many bytes, and all three
// must fail.
TEST(Text, Utf8IsDecodedInItsShortestFormOnly) {
  const std::vector<DecodeCase> cases = {
      {"ASCII", "A", U'A', 1},
      {"NUL", "\0"sv, 0, 1},
      {"DEL", "\x7F", 0x7F, 1},
      {"two bytes", "\xC3\xA4", U'ä', 2},
      {"three bytes", "\xE2\x80\x9E", U'„', 3},
      {"four bytes", "\xF0\x9F\x8F\xA0", 0x1F3E0, 4},
      {"largest code point", "\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"last before the surrogates", "\xED\x9F\xBF", 0xD7FF, 3},
      {"first after the surrogates", "\xEE\x80\x80", 0xE000, 3},
      {"stray continuation byte", "\x80", 0, 0},
      {"lead byte C0 (always overlong)", "\xC0\xAF", 0, 0},
      {"lead byte C1 (always overlong)", "\xC1\xBF", 0, 0},
      {"overlong three bytes", "\xE0\x80\xAF", 0, 0},
      {"overlong four bytes", "\xF0\x80\x80\xAF", 0, 0},
      {"surrogate", "\xED\xA0\x80", 0, 0},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
      {"lead byte F5", "\xF5\x80\x80\x80", 0, 0},
      {"lead byte FF", "\xFF", 0, 0},
      {"cut short", "\xE2\x80", 0, 0},
      {"continuation missing",
       "\xC3"
       "A",
       0, 0},
  };
  for (const DecodeCase& c : cases) {
    // A table loop is one test to GoogleTest, so the trace names the case in a failure message.
    SCOPED_TRACE(std::string(c.what));
    const Utf8Character decoded = DecodeUtf8(c.bytes, 0);
    EXPECT_EQ(decoded.length, c.length);
    if (c.length > 0) {
      EXPECT_EQ(decoded.code, c.code);
    }
    // A text is UTF-8 exactly when its one sequence is whole and valid.
    EXPECT_EQ(IsUtf8(c.bytes), c.length == c.bytes.size());
  }
  // An offset at the end gives length 0, the same as an invalid sequence; a caller has to compare
  // the offset with the size to tell them apart.
  EXPECT_EQ(DecodeUtf8("ab", 2).length, 0u);
  // The offset counts bytes: 1 skips the "a" and lands on the lead byte C3.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA4", 1).code, U'ä');
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8("Straße „Hafen“ 🏠"));
  EXPECT_FALSE(IsUtf8("Straße\xFF"));
}

// The code points sit on both sides of the steps in length: 0x7F takes one byte and 0x80 two,
// 0x7FF two and 0x800 three, 0x10000 four.
TEST(Text, CodePointsAreEncodedAndReadBack) {
  for (const char32_t code :
       {U'\0', U'A', char32_t{0x7F}, char32_t{0x80}, U'ä', char32_t{0x7FF}, char32_t{0x800}, U'€',
        char32_t{0xFFFD}, char32_t{0x10000}, char32_t{0x10FFFF}}) {
    std::string text;
    AppendUtf8(text, code);
    const Utf8Character decoded = DecodeUtf8(text, 0);
    EXPECT_EQ(decoded.code, code);
    EXPECT_EQ(decoded.length, text.size());
  }
  // What UTF-8 cannot carry is written as the replacement character.
  for (const char32_t code : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
    // Both ends of the surrogate range and the first value above 0x10FFFF are covered.
    std::string text;
    AppendUtf8(text, code);
    EXPECT_EQ(text, kReplacementCharacter);
  }
}

// A surrogate pair joins to one code point: D83C gives 0x3C and DFE0 gives 0x3E0, so 0x10000 +
// 0x3C * 0x400 + 0x3E0 is 0x1F3E0, the house.
TEST(Text, Utf16BecomesUtf8UpToItsEnd) {
  struct Case {
    std::u16string_view units;
    std::string_view utf8;
  };
  // Literals are split before "b" because a hex escape takes every hex digit that follows. Views
  // over an inner unit 0 get their length by hand, as a plain literal would end there.
  const std::vector<Case> cases = {
      {u"data/config/export/main/asset/assets.xml", "data/config/export/main/asset/assets.xml"},
      {u"Straße", "Straße"},
      {u"\xD83C\xDFE0", "🏠"},  // a surrogate pair
      {u"a\xD83C"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // a high surrogate alone
      {u"a\xDFE0"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                                                   // a low surrogate alone
      {u"a\xD83C", "a\xEF\xBF\xBD"},                           // a high surrogate at the end
      {std::u16string_view(u"ab\0cd", 5), "ab"},               // up to the first unit 0
      {std::u16string_view(u"\xD83C\0x", 3), "\xEF\xBF\xBD"},  // a surrogate before the end
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16(c.units), c.utf8);
}

// Bytes from 0x80 up must survive at either end: where char is signed they are negative, and a
// plain comparison with the blank would cut the no-break space.
TEST(Text, ControlCharactersAndDeleteAreTrimmedAtBothEnds) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
  };
  const std::vector<Case> cases = {
      {"  Hafen  ", "Hafen"},
      {"\t\r\nHafen\n", "Hafen"},
      {"\x7FHafen\x7F", "Hafen"},
      {std::string_view("\0\x01\x1F Hafen \x1F\0", 12), "Hafen"},
      {"Ha\x7F"
       "fen",
       "Ha\x7F"
       "fen"},  // inside the text a control character stays
      {"\t\x7F \n", ""},
      {"", ""},
      {"\xC2\xA0Hafen\xC2\xA0", "\xC2\xA0Hafen\xC2\xA0"},  // a no-break space is a character, not a blank
      {"Straße ", "Straße"},
  };
  for (const Case& c : cases) EXPECT_EQ(TrimBlanksAndControls(c.text), c.trimmed);
}

// Stricter than TrimBlanksAndControls, which would also remove the 0x7F and 0x01 that have to stay
// here.
TEST(Text, XmlBlanksAreTrimmedAsTheGameReadsAnElementsText) {
  EXPECT_EQ(TrimXmlBlanks(" \t\r\n 50 \n"), "50");
  EXPECT_EQ(TrimXmlBlanks("5 0"), "5 0");
  EXPECT_EQ(TrimXmlBlanks(" \n "), "");
  // Only XML's four blanks: other control characters are the text's own.
  EXPECT_EQ(TrimXmlBlanks("\x7F"
                          "50\x01"),
            "\x7F"
            "50\x01");
}

TEST(Text, ColumnsAreCountedInCharactersNotBytes) {
  struct Case {
    std::string_view what;
    std::string_view text;
    std::ptrdiff_t offset;
    int line;
    int column;
  };
  const std::string_view text = "<a>\n  <b>Straße</b>\n„x“ 🏠!\n\n";
  const std::vector<Case> cases = {
      {"start", text, 0, 1, 1},
      {"before the first line break", text, 3, 1, 4},
      {"start of the second line", text, 4, 2, 1},
      {"after ß (two bytes, one column)", text, 4 + 2 + 3 + 6, 2, 11},
      {"after „x“ (seven bytes, three columns)", text, 21 + 7, 3, 4},
      {"after the four bytes of 🏠", text, 21 + 7 + 1 + 4, 3, 6},
      {"a negative offset is the start", text, -5, 1, 1},
      {"the end is after the last character", text, static_cast<std::ptrdiff_t>(text.size()), 3, 7},
      {"past the end too", text, 1000, 3, 7},
      {"a carriage return counts as a character of its line", "a\r\nb", 1, 1, 2},
      {"an empty text", "", 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what));
    const TextPosition position = LineAndColumn(c.text, c.offset);
    EXPECT_EQ(position.line, c.line);
    EXPECT_EQ(position.column, c.column);
  }
}

// An invalid sequence costs one replacement for each byte, while a valid character that XML
// forbids costs one in total: ED A0 80 becomes three, EF BF BE only one.
TEST(Text, InvalidSequencesAreReplacedOneByteAtATimeForXml) {
  struct Case {
    std::string_view text;
    std::string_view safe;
  };
  const std::vector<Case> cases = {
      {"Straße", "Straße"},
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},
      {"a\xE2\x80"
       "b",
       "a\xEF\xBF\xBD\xEF\xBF\xBD"
       "b"},  // a sequence cut short: each byte
      {"a\xED\xA0\x80"
       "b",
       "a\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
       "b"},  // a surrogate: each byte
      {"a\x01"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // a whole character XML forbids: once
      {"a\xEF\xBF\xBE"
       "b",
       "a\xEF\xBF\xBD"
       "b"},  // U+FFFE
      {"a\tb\r\n", "a\tb\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlSafeText(c.text), c.safe);
}

// The empty path has to come back as empty text too.
TEST(Text, PathsRoundTripThroughUtf8) {
  for (const std::string_view text : {"Spiel/Anno 1800/Straße"sv, "„Hafen“/🏠"sv, ""sv}) {
    EXPECT_EQ(PathToUtf8(PathFromUtf8(text)), text);
  }
}

}  // namespace
}  // namespace quaystead
