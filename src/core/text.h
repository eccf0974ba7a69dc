#pragma once

// Text helpers every layer shares. Texts are UTF-8 throughout the program; this is the one place that
// decodes, checks and encodes it.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaystead {

// The code point of the UTF-8 sequence at `at` and its byte length. Length 0 when the bytes there are no
// valid UTF-8: a stray continuation byte, a sequence cut short, an overlong form, a surrogate, or a code
// point above U+10FFFF.
struct Utf8Character {
  char32_t code = 0;
  size_t length = 0;
};
Utf8Character DecodeUtf8(std::string_view text, size_t at);

// True when the whole text is valid UTF-8 in the sense of DecodeUtf8.
bool IsUtf8(std::string_view text);

// The code point appended to `text` in UTF-8; a surrogate or a code point above U+10FFFF as U+FFFD.
void AppendUtf8(std::string& text, char32_t code);

// UTF-16 code units as UTF-8, up to the first unit 0; a surrogate without its partner becomes U+FFFD.
std::string Utf8FromUtf16(std::u16string_view units);

// The UTF-8 of U+FFFD, which stands for whatever cannot be shown.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// A path as UTF-8 text, and back.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view text);

// Equal when the texts differ at most in the letter case of A to Z (the registry's and the settings
// document's own rule; no other letters fold).
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Without the blanks and control characters (bytes up to 0x20, and 0x7F) at either end.
std::string TrimBlanksAndControls(std::string_view text);

// Without the blanks XML knows (space, tab, carriage return, line feed) at either end, as the game reads the
// text of an element.
std::string_view TrimXmlBlanks(std::string_view text);

// The text in German quotation marks: „text“.
std::string Quoted(std::string_view text);

// The line and column (both from 1, the column counted in characters) of a byte offset into UTF-8 text, as a
// player finds the place in an editor. An offset at or past the end is the end of the last line with a
// character (after it, not on a line the closing line breaks would start).
struct TextPosition {
  int line = 1;
  int column = 1;
};
TextPosition LineAndColumn(std::string_view text, std::ptrdiff_t offset);

}  // namespace quaystead
