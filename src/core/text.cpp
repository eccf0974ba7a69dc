#include "core/text.h"

#include <algorithm>

namespace quaystead {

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
    const auto code = static_cast<unsigned char>(byte);
    return code <= 0x20 || code == 0x7F;
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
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
