// The writer of assets.xml. It writes the bytes a strict XML library writes for the same tree when it indents
// by two spaces (the form players have always compared their mods in): a text is written as the library would
// write it back after reading it, so that no text can add or remove an element or an attribute.

#include <string>
#include <string_view>

#include "core/xml_text.h"
#include "modgen/mod_ops.h"

namespace quaystead {
namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
constexpr std::string_view kLineEnd = "\r\n";

// C0 controls and DEL.
bool IsControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code < 0x20 || code == 0x7F;
}

// The text as XML can hold it: every byte sequence that is no character XML allows becomes U+FFFD, every
// control character but tab, line feed and carriage return a space. `visit` hears each character in turn.
template <typename Visit>
void ForEachXmlCharacter(std::string_view text, bool keepLineControls, Visit visit) {
  for (std::size_t at = 0; at < text.size();) {
    const char byte = text[at];
    if (static_cast<unsigned char>(byte) >= 0x80) {
      const std::size_t length = XmlCharacterLength(text, at);
      if (length > 0) {
        visit(text.substr(at, length));
        at += length;
      } else {
        visit(kReplacementCharacter);
        ++at;
      }
      continue;
    }
    ++at;
    const bool lineControl = byte == '\t' || byte == '\n' || byte == '\r';
    if (IsControl(byte) && !(keepLineControls && lineControl)) {
      visit(" ");
    } else {
      visit(std::string_view(&text[at - 1], 1));
    }
  }
}

// An element's text has "&", "<" and ">" as references, and a line feed ends the line with CR LF; an
// attribute's value in double quotes has "&", "<" and '"' as references, tab, line feed and carriage return
// as numeric ones.
void WriteEscaped(std::string& out, std::string_view text, bool attribute) {
  ForEachXmlCharacter(text, true, [&out, attribute](std::string_view character) {
    switch (character.front()) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += attribute ? ">" : "&gt;";
        break;
      case '"':
        out += attribute ? "&quot;" : "\"";
        break;
      case '\t':
        out += attribute ? "&#09;" : "\t";
        break;
      case '\n':
        out += attribute ? "&#10;" : kLineEnd;
        break;
      case '\r':
        out += attribute ? "&#13;" : "\r";
        break;
      default:
        out += character;
    }
  });
}

// A text that a reader would drop as white space only: nothing but spaces once written.
bool IsBlank(std::string_view text) {
  bool blank = true;
  ForEachXmlCharacter(text, true, [&blank](std::string_view character) {
    if (character != " ") blank = false;
  });
  return blank;
}

void Indent(std::string& out, int depth) {
  out.append(static_cast<std::size_t>(2 * depth), ' ');
}

// A comment's text: a hyphen before another or at the end is followed by a space, so that the comment ends
// only where it should.
void WriteComment(std::string& out, std::string_view text, int depth) {
  Indent(out, depth);
  out += "<!--";
  for (std::size_t at = 0; at < text.size(); ++at) {
    out += text[at];
    if (text[at] == '-' && (at + 1 == text.size() || text[at + 1] == '-')) out += ' ';
  }
  out += "-->";
  out += kLineEnd;
}

void WriteNode(std::string& out, const ModOpNode& node, int depth) {
  if (node.comment) {
    WriteComment(out, node.name, depth);
    return;
  }
  Indent(out, depth);
  out += '<';
  out += node.name;
  if (node.children.empty()) {
    if (IsBlank(node.text)) {
      out += " />";
    } else {
      out += '>';
      WriteEscaped(out, node.text, false);
      out += "</";
      out += node.name;
      out += '>';
    }
    out += kLineEnd;
    return;
  }
  out += '>';
  out += kLineEnd;
  for (const ModOpNode& child : node.children) WriteNode(out, child, depth + 1);
  Indent(out, depth);
  out += "</";
  out += node.name;
  out += '>';
  out += kLineEnd;
}

void WriteModOp(std::string& out, const ModOp& op) {
  for (const std::string& comment : op.comments) WriteComment(out, comment, 1);
  Indent(out, 1);
  out += "<ModOp Type=\"";
  WriteEscaped(out, op.type, true);
  out += "\" GUID=\"";
  WriteEscaped(out, op.guids, true);
  out += "\" Path=\"";
  WriteEscaped(out, op.path, true);
  out += '"';
  if (op.content.empty()) {
    out += " />";
    out += kLineEnd;
    return;
  }
  out += '>';
  out += kLineEnd;
  for (const ModOpNode& node : op.content) WriteNode(out, node, 2);
  Indent(out, 1);
  out += "</ModOp>";
  out += kLineEnd;
}

}  // namespace

std::string CommentSafe(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  ForEachXmlCharacter(text, false, [&result](std::string_view character) {
    if (character == "-" && !result.empty() && result.back() == '-') result += ' ';
    result += character;
  });
  return result;
}

std::string AssetsXmlText(const std::vector<std::string>& headerLines, const std::vector<ModOp>& ops) {
  std::string out;
  out.reserve(32 * 1024);  // every value changed gives some 20 kB
  for (const std::string& line : headerLines) out.append(line).append(kLineEnd);
  bool anyWritten = false;
  for (const ModOp& op : ops) {
    if (!op.changed) continue;
    if (!anyWritten) out.append("<ModOps>").append(kLineEnd);
    anyWritten = true;
    WriteModOp(out, op);
  }
  out.append(anyWritten ? "</ModOps>" : "<ModOps />").append(kLineEnd);
  return out;
}

}  // namespace quaystead
