#include "modgen/mod_ops_lines.h"

#include "core/xml_text.h"

namespace quaystead {
namespace {

// C0 controls and DEL. Tab, line feed and carriage return are allowed by XML but not on a one-node line.
bool IsControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

bool NeedsEscaping(char byte, bool attribute) {
  return byte == '&' || byte == '<' || byte == '>' || (attribute && byte == '"') || IsControl(byte) ||
         static_cast<unsigned char>(byte) >= 0x80;
}

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// Appends the character at `at` when XML allows it, else U+FFFD (a byte that is no valid UTF-8, U+FFFE);
// returns where the next character starts.
size_t AppendXmlCharacter(std::string& out, std::string_view text, size_t at) {
  const size_t length = XmlCharacterLength(text, at);
  if (length > 0) {
    out.append(text.substr(at, length));
    return at + length;
  }
  out.append(kReplacementCharacter);
  return at + 1;
}

// Appends the text with every character that could change the structure written as a reference, and every
// one that XML does not allow replaced. Most texts (numbers, asset lists) need neither, and are appended in
// one piece.
void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  size_t plain = 0;
  while (plain < text.size() && !NeedsEscaping(text[plain], attribute)) ++plain;
  out.append(text.substr(0, plain));
  for (size_t at = plain; at < text.size();) {
    const char byte = text[at];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      at = AppendXmlCharacter(out, text, at);
      continue;
    }
    ++at;
    switch (byte) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\t':
        out += "&#9;";
        break;
      case '\n':
        out += "&#10;";
        break;
      case '\r':
        out += "&#13;";
        break;
      default:
        out += IsControl(byte) ? ' ' : byte;
    }
  }
}

}  // namespace

std::string CommentSafe(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      at = AppendXmlCharacter(result, text, at);
      continue;
    }
    ++at;
    if (byte == '-' && !result.empty() && result.back() == '-') result += ' ';
    result += IsControl(byte) ? ' ' : byte;
  }
  return result;
}

std::string EscapedText(std::string_view text) {
  std::string result;
  AppendEscaped(result, text, false);
  return result;
}

std::string EscapedAttribute(std::string_view text) {
  std::string result;
  AppendEscaped(result, text, true);
  return result;
}

std::string TextElement(std::string_view name, std::string_view text) {
  std::string line;
  line.reserve(2 * name.size() + text.size() + 5);
  line.append("<").append(name).append(">");
  AppendEscaped(line, text, false);
  line.append("</").append(name).append(">");
  return line;
}

std::string ModOpStartTag(std::string_view type, std::string_view guid, std::string_view path) {
  std::string line;
  line.reserve(type.size() + guid.size() + path.size() + 32);
  line.append("<ModOp Type=\"");
  AppendEscaped(line, type, true);
  line.append("\" GUID=\"");
  AppendEscaped(line, guid, true);
  line.append("\" Path=\"");
  AppendEscaped(line, path, true);
  line.append("\">");
  return line;
}

}  // namespace quaystead
