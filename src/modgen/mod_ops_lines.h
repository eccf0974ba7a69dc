#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quaystead {

// The ordered lines that become assets.xml. Each line holds exactly one node (a comment, a start tag, an end
// tag, or an element with its text) and is written without indentation.
using ModOpsLines = std::vector<std::string>;

// Text that may stand inside an XML comment. "--" is not allowed there, so a run of hyphens is broken up by
// spaces ("a--b" becomes "a- -b"); control characters, which XML does not allow at all and which would break
// the one-node-per-line form, become spaces; bytes that are no valid UTF-8 and characters XML forbids
// (U+FFFE) become U+FFFD. Used for every text a comment takes from the player's machine or the settings
// document (login name, date, a row's `Name`).
std::string CommentSafe(std::string_view text);

// Element text and attribute values (in double quotes) with the characters that could change the document's
// structure written as references, so that no document content can add elements or attributes; what XML
// does not allow at all becomes U+FFFD as in CommentSafe.
std::string EscapedText(std::string_view text);
std::string EscapedAttribute(std::string_view text);

// "<name>text</name>" with the text escaped.
std::string TextElement(std::string_view name, std::string_view text);

// A `ModOp` start tag with exactly `Type`, `GUID` and `Path`, in this order, values escaped.
std::string ModOpStartTag(std::string_view type, std::string_view guid, std::string_view path);

}  // namespace quaystead
