#pragma once

// What XML 1.0 lets a document hold, for the documents the program reads from outside and for every text it
// writes into one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/message.h"

namespace quaystead {

// The byte length of the character at `at` when it is valid UTF-8 (shortest form, no surrogate) and a
// character XML 1.0 allows (tab, line feed, carriage return, U+0020 to U+D7FF, U+E000 to U+FFFD, U+10000 to
// U+10FFFF); 0 otherwise.
size_t XmlCharacterLength(std::string_view text, size_t at);

// True when XML 1.0 allows the code point.
bool IsXmlCharacter(char32_t code);

// The text with every byte sequence that is no character XML 1.0 allows replaced by U+FFFD, so that whatever
// the source (a login name, a date text, a document's value) the text can stand in an XML document.
std::string XmlSafeText(std::string_view text);

// Why a document is refused before it is parsed.
struct XmlDocumentFault {
  enum class Kind { InvalidUtf8, ForbiddenCharacter, TooDeep } kind;
  size_t offset;  // the byte offset of the fault in the document
};

// The first fault of the raw document: a byte sequence that is not valid UTF-8, a character (or a character
// reference) that XML 1.0 forbids, or elements nested deeper than `maxDepth`. Nothing when it has none of
// these; whether it is otherwise well-formed is left to the parser.
std::optional<XmlDocumentFault> FindXmlDocumentFault(std::string_view document, int maxDepth);

// The German message for the fault: "Die Datei „FILE“ ... (Zeile L, Spalte C)." with the line and column
// (from 1, the column counted in characters) of the fault.
Message XmlDocumentFaultMessage(const XmlDocumentFault& fault, std::string_view document,
                                std::string_view fileText);

}  // namespace quaystead
