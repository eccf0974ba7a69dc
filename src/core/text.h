#pragma once

// Text helpers every layer shares. Texts are UTF-8 throughout the program.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaystead {

// A path as UTF-8 text, and back.
std::string PathToUtf8(const std::filesystem::path& path);
std::filesystem::path PathFromUtf8(std::string_view text);

// Equal when the texts differ at most in the letter case of A to Z (the registry's and the settings
// document's own rule; no other letters fold).
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// Without the blanks and control characters (bytes up to 0x20, and 0x7F) at either end.
std::string TrimBlanksAndControls(std::string_view text);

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
