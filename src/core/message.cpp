/*
 * Turns a tree of messages into one text by filling placeholders recursively, and builds such
 * trees for texts of several lines. German is the case without a translator, where the source text
 * itself is the pattern.
 */
#include "core/message.h"

namespace quaystead {

std::string ComposeMessage(const Message& message, const TranslateFunction& translate) {
  const bool plain = message.source.text == nullptr;
  if (plain && message.arguments.empty()) return message.plain;
  const std::string pattern = plain       ? message.plain
                              : translate ? translate(message.source)
                                          : std::string(message.source.text);
  std::string composed;
  composed.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    // Only the pattern is scanned, never the text put in. With two arguments "%2" takes index 1,
    // while "%3" and a '%' at the end are copied as they stand.
    if (pattern[at] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < message.arguments.size()) {
      composed += ComposeMessage(message.arguments[static_cast<std::size_t>(next - '1')], translate);
      ++at;
    } else {
      composed += pattern[at];
    }
  }
  return composed;
}

Message JoinedLines(Message first, Message second) {
  Message lines(std::string("%1\n%2"));
  lines.arguments = {std::move(first), std::move(second)};
  return lines;
}

// Nests to the left: three lines become ((first, second), third), so each keeps its own source for
// translation.
Message JoinedLines(std::vector<Message> lines) {
  if (lines.empty()) return Message();
  Message joined = std::move(lines.front());
  for (std::size_t line = 1; line < lines.size(); ++line)
    joined = JoinedLines(std::move(joined), std::move(lines[line]));
  return joined;
}

std::string GermanText(const Message& message) {
  return ComposeMessage(message, {});
}

}  // namespace quaystead
