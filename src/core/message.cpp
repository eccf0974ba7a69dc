#include "core/message.h"

namespace quaystead {

std::string ComposeMessage(const Message& message, const TranslateFunction& translate) {
  if (message.source.text == nullptr) return message.plain;
  const std::string pattern = translate ? translate(message.source) : std::string(message.source.text);
  std::string composed;
  composed.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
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

std::string GermanText(const Message& message) {
  return ComposeMessage(message, {});
}

}  // namespace quaystead
