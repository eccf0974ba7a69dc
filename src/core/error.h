#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/message.h"

namespace quaystead {

// Every failure the player may see is thrown as an Error whose message is German UTF-8 text fit for a message
// box (`what()`), kept also in its source form (`text`), which the window shows in its own language.
// `reasonText` is the system's own account of the failure when there is one (the text after the colon), so
// that a caller can put the failure in its own words and still tell the player why.
struct Error : std::runtime_error {
  // A message shown as it stands in every language.
  explicit Error(const std::string& message, std::string systemReason = {})
      : std::runtime_error(message), text(message), reasonText(std::move(systemReason)) {}
  explicit Error(Message message, Message systemReason = {})
      : std::runtime_error(GermanText(message)),
        text(std::move(message)),
        reasonText(std::move(systemReason)) {}
  Error(SourceText source, std::vector<Message> arguments, Message systemReason = {})
      : Error(Message(source, std::move(arguments)), std::move(systemReason)) {}

  Message text;
  Message reasonText;
};

// The failure's message in its source form: a quaystead::Error's own, running out of memory in the player's
// words, any other exception's text as it stands.
inline Message MessageOf(const std::exception& failure) {
  if (const auto* error = dynamic_cast<const Error*>(&failure)) return error->text;
  if (dynamic_cast<const std::bad_alloc*>(&failure) != nullptr) {
    return Message(TranslatableText("core",
                                    "Der Arbeitsspeicher reicht dafür nicht aus. Bitte schließen Sie andere "
                                    "Programme und versuchen Sie es noch einmal."));
  }
  return Message(std::string(failure.what()));
}

// The type name of an error, without namespaces ("Error" for quaystead::Error; nothing for running out of
// memory, which its message tells in words): the program's abort box shows it directly before the message.
std::string ErrorTypeName(const std::exception& error);

}  // namespace quaystead
