#include "core/xml_text.h"

#include "core/text.h"

namespace quaystead {

namespace {

bool StartsWith(std::string_view text, size_t at, std::string_view prefix) {
  return text.substr(at, prefix.size()) == prefix;
}

// The code point a character reference "&#...;" at `at` names; nothing when it is none (the parser judges
// what else it may be).
std::optional<char32_t> ReferencedCode(std::string_view text, size_t at) {
  size_t index = at + 2;
  const bool hex = index < text.size() && text[index] == 'x';
  if (hex) ++index;
  const size_t digitsStart = index;
  unsigned long long code = 0;
  for (; index < text.size() && text[index] != ';'; ++index) {
    const char c = text[index];
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) return std::nullopt;
    code = code * (hex ? 16 : 10) + static_cast<unsigned>(digit);
    if (code > 0x10FFFF) code = 0x110000;  // stays out of range, never overflows
  }
  if (index == digitsStart || index >= text.size()) return std::nullopt;
  return static_cast<char32_t>(code);
}

}  // namespace

bool IsXmlCharacter(char32_t code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

size_t XmlCharacterLength(std::string_view text, size_t at) {
  const Utf8Character decoded = DecodeUtf8(text, at);
  return decoded.length > 0 && IsXmlCharacter(decoded.code) ? decoded.length : 0;
}

std::string XmlSafeText(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const size_t length = XmlCharacterLength(text, at);
    if (length == 0) {
      safe += kReplacementCharacter;
      // A broken sequence is replaced one byte at a time; a whole forbidden character at once.
      const Utf8Character decoded = DecodeUtf8(text, at);
      at += decoded.length > 0 ? decoded.length : 1;
    } else {
      safe.append(text.substr(at, length));
      at += length;
    }
  }
  return safe;
}

std::optional<XmlDocumentFault> FindXmlDocumentFault(std::string_view document, int maxDepth) {
  using Kind = XmlDocumentFault::Kind;
  // Characters first, over the whole text: a comment or a CDATA section may not hold forbidden ones either.
  for (size_t at = 0; at < document.size();) {
    const unsigned char byte = static_cast<unsigned char>(document[at]);
    if (byte >= 0x20 && byte < 0x80) {
      if (byte == '&' && StartsWith(document, at, "&#")) {
        const std::optional<char32_t> code = ReferencedCode(document, at);
        if (code && !IsXmlCharacter(*code)) return XmlDocumentFault{Kind::ForbiddenCharacter, at};
      }
      ++at;
      continue;
    }
    const Utf8Character decoded = DecodeUtf8(document, at);
    if (decoded.length == 0) return XmlDocumentFault{Kind::InvalidUtf8, at};
    if (!IsXmlCharacter(decoded.code)) return XmlDocumentFault{Kind::ForbiddenCharacter, at};
    at += decoded.length;
  }
  // Then the nesting: start and end tags counted, with the markup that may hold a '<' or '>' of its own
  // (comments, processing instructions, CDATA, the document type, quoted attribute values) stepped over.
  int depth = 0;
  for (size_t at = document.find('<'); at != std::string_view::npos; at = document.find('<', at)) {
    const auto skipTo = [&document](size_t from, std::string_view end) {
      const size_t found = document.find(end, from);
      return found == std::string_view::npos ? document.size() : found + end.size();
    };
    if (StartsWith(document, at, "<!--")) {
      at = skipTo(at + 4, "-->");
    } else if (StartsWith(document, at, "<?")) {
      at = skipTo(at + 2, "?>");
    } else if (StartsWith(document, at, "<![CDATA[")) {
      at = skipTo(at + 9, "]]>");
    } else if (StartsWith(document, at, "<!")) {
      // The document type, with an internal subset in brackets that may hold markup of its own.
      int brackets = 0;
      size_t index = at + 2;
      for (; index < document.size(); ++index) {
        const char c = document[index];
        if (c == '[') ++brackets;
        if (c == ']') --brackets;
        if (c == '>' && brackets <= 0) break;
      }
      at = index + 1;
    } else if (StartsWith(document, at, "</")) {
      --depth;
      at = skipTo(at + 2, ">");
    } else {
      size_t index = at + 1;
      char quote = 0;
      for (; index < document.size(); ++index) {
        const char c = document[index];
        if (quote != 0) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '>') {
          break;
        }
      }
      const bool empty = index < document.size() && document[index - 1] == '/';
      if (!empty && ++depth > maxDepth) return XmlDocumentFault{Kind::TooDeep, at};
      at = index + 1;
    }
    if (at >= document.size()) break;
  }
  return std::nullopt;
}

Message XmlDocumentFaultMessage(const XmlDocumentFault& fault, std::string_view document,
                                std::string_view fileText) {
  const TextPosition position = LineAndColumn(document, static_cast<std::ptrdiff_t>(fault.offset));
  SourceText text;
  switch (fault.kind) {
    case XmlDocumentFault::Kind::InvalidUtf8:
      text = TranslatableText(
          "core", "Die Datei „%1“ ist nicht in gültigem UTF-8 geschrieben (Zeile %2, Spalte %3).");
      break;
    case XmlDocumentFault::Kind::ForbiddenCharacter:
      text = TranslatableText("core",
                              "Die Datei „%1“ enthält ein Zeichen, das in XML nicht erlaubt ist (Zeile %2, "
                              "Spalte %3).");
      break;
    case XmlDocumentFault::Kind::TooDeep:
      text = TranslatableText("core",
                              "Die Datei „%1“ ist tiefer verschachtelt, als ein solches Dokument sein kann "
                              "(Zeile %2, Spalte %3).");
      break;
  }
  return Message(text,
                 {std::string(fileText), std::to_string(position.line), std::to_string(position.column)});
}

}  // namespace quaystead
