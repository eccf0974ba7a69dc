#include "modgen/mod_ops_lines.h"

namespace quaystead {
namespace {

// C0 controls and DEL. Tab, line feed and carriage return are allowed by XML but not on a one-node line.
bool IsControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

std::string Escaped(std::string_view text, bool attribute) {
  std::string result;
  result.reserve(text.size());
  for (const char byte : text) {
    switch (byte) {
      case '&':
        result += "&amp;";
        break;
      case '<':
        result += "&lt;";
        break;
      case '>':
        result += "&gt;";
        break;
      case '"':
        result += attribute ? "&quot;" : "\"";
        break;
      case '\t':
        result += "&#9;";
        break;
      case '\n':
        result += "&#10;";
        break;
      case '\r':
        result += "&#13;";
        break;
      default:
        result += IsControl(byte) ? ' ' : byte;
    }
  }
  return result;
}

}  // namespace

std::string CommentSafe(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char byte : text) {
    if (byte == '-' && !result.empty() && result.back() == '-') result += ' ';
    result += IsControl(byte) ? ' ' : byte;
  }
  return result;
}

std::string EscapedText(std::string_view text) {
  return Escaped(text, false);
}

std::string EscapedAttribute(std::string_view text) {
  return Escaped(text, true);
}

std::string TextElement(std::string_view name, std::string_view text) {
  std::string line;
  line.reserve(2 * name.size() + text.size() + 5);
  line.append("<").append(name).append(">").append(EscapedText(text)).append("</").append(name).append(">");
  return line;
}

std::string ModOpStartTag(std::string_view type, std::string_view guid, std::string_view path) {
  return "<ModOp Type=\"" + EscapedAttribute(type) + "\" GUID=\"" + EscapedAttribute(guid) + "\" Path=\"" +
         EscapedAttribute(path) + "\">";
}

}  // namespace quaystead
