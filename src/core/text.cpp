/*
 * Converts between UTF-8, UTF-16 and file system paths, and offers small helpers to compare, trim,
 * quote and locate text. One strict decoder judges a single sequence, and the whole-text check
 * steps through the text by the lengths it returns. The UTF-16 conversion pairs surrogates itself
 * and hands each code point to the shared encoder. Nothing here keeps state between calls.
 */
#include "core/text.h"

#include <algorithm>

namespace quaystead {

Utf8Character DecodeUtf8(std::string_view text, size_t at) {
  const auto byte = [&text](size_t index) { return static_cast<unsigned char>(text[index]); };
  if (at >= text.size()) return {};
  const unsigned lead = byte(at);
  if (lead < 0x80) return {lead, 1};
  size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;
  // C0 and C1 are left out because they could only begin overlong forms, and F5 upwards because
  // they would exceed U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    return {};
  }
  // Must come before the loop, which reads the continuation bytes without a bounds check of its
  // own.
  if (at + length > text.size()) return {};
  for (size_t index = 1; index < length; ++index) {
    const unsigned next = byte(at + index);
    if ((next & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    code = code << 6 | (next & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 yields 0, below 0x800, and ED A0 80
  // yields the surrogate 0xD800.
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

bool IsUtf8(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const size_t length = DecodeUtf8(text, at).length;
    // Without this return a length of 0 would leave `at` in place and the loop would never end.
    if (length == 0) return false;
    at += length;
  }
  return true;
}

void AppendUtf8(std::string& text, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | code >> 18);
    text += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string Utf8FromUtf16(std::u16string_view units) {
  std::string text;
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    if (code == 0) break;
    // A high surrogate in last place fails the bounds test and is replaced by the branch for lone
    // surrogates below.
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < units.size()) {
      const char32_t low = units[i + 1];
      if (low >= 0xDC00 && low < 0xE000) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step skips the low half
        // already used.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      } else {
        // `i` stays put, so the unit that follows is still converted on its own.
        code = 0xFFFD;
      }
    } else if (code >= 0xD800 && code < 0xE000) {
      code = 0xFFFD;
    }
    AppendUtf8(text, code);
  }
  return text;
}

std::string PathToUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::filesystem::path PathFromUtf8(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::ranges::equal(a, b, [&lower](char x, char y) { return lower(x) == lower(y); });
}

std::string TrimBlanksAndControls(std::string_view text) {
  const auto blank = [](char byte) {
    // Where char is signed, bytes from 0x80 up would compare as negative and be trimmed, cutting
    // into non-ASCII characters.
    const auto code = static_cast<unsigned char>(byte);
    return code <= 0x20 || code == 0x7F;
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// The result is a view into the caller's characters and is valid only as long as they are.
std::string_view TrimXmlBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "„";
  quoted += text;
  quoted += "“";
  return quoted;
}

TextPosition LineAndColumn(std::string_view text, std::ptrdiff_t offset) {
  TextPosition position;
  size_t end = std::min(text.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
  // The end of the text is the end of its last line: a file's closing line break starts no line an editor
  // shows.
  if (end == text.size()) {
    while (end > 0 && (text[end - 1] == '\n' || text[end - 1] == '\r')) --end;
  }
  for (size_t index = 0; index < end; ++index) {
    const char byte = text[index];
    if (byte == '\n') {
      ++position.line;
      position.column = 1;
    } else if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
      ++position.column;
    }
  }
  return position;
}

}  // namespace quaystead
