#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace quaystead {

// A player-visible text as written in the source (German) with the context its translation is filed under.
struct SourceText {
  const char* context = nullptr;
  const char* text = nullptr;
};

// Marks a constant text for translation without translating it yet. The translation tools read this call as
// QT_TRANSLATE_NOOP (tools/translations.sh passes the alias), so the layers below the windows, which know no
// translator, can still name every text they show; the windows translate it.
constexpr SourceText TranslatableText(const char* context, const char* text) {
  return {context, text};
}

// A message the player may see, kept in its source form: a German source text with the placeholders %1 to %9
// (as QString::arg reads them) and its arguments, so that the window shows it in its own language. An
// argument is a message of its own: a path, a number or the system's own words are plain texts that stay as
// they are in every language; a lower layer's message wrapped into this one is translated too.
struct Message {
  Message() = default;
  // A text shown as it stands in every language.
  Message(std::string plainText) : plain(std::move(plainText)) {}
  explicit Message(SourceText text, std::vector<Message> messageArguments = {})
      : source(text), arguments(std::move(messageArguments)) {}

  bool empty() const { return source.text == nullptr && plain.empty(); }

  SourceText source;  // no text: the message is `plain` (with its arguments filled in when it has any)
  std::string plain;
  std::vector<Message> arguments;
};

// The two messages one below the other (a line feed between them).
Message JoinedLines(Message first, Message second);
// The messages one below the other; an empty message for none.
Message JoinedLines(std::vector<Message> lines);

// The translation of one source text as UTF-8; it keeps the source text's placeholders.
using TranslateFunction = std::function<std::string(const SourceText& source)>;

// The message with each source text (its own and its arguments') replaced by its translation and every
// placeholder by its argument, in one pass: a %-sign inside an argument (a path may hold "%1") stays as it
// is, and a translation may put the placeholders in another order. A placeholder without an argument stays
// too.
std::string ComposeMessage(const Message& message, const TranslateFunction& translate);

// The message in German, the source language.
std::string GermanText(const Message& message);

}  // namespace quaystead
