// The KeyValues reader on any bytes: a document it accepts is walked whole, written out again in the
// format's plain quoted form, and must read back as the same document.

#include <string>

#include "environment/key_values.h"
#include "fuzz_support.h"

namespace {

using quaystead::environment::KeyValues;

std::string QuotedText(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

// The entries of the object as quoted text; `outline` gets every key and text in order, with the nesting.
void Write(const KeyValues::Entry& object, std::string& text, std::string& outline) {
  for (const KeyValues::Entry& entry : object.Children()) {
    text += QuotedText(entry.Key());
    outline += QuotedText(entry.Key());
    // Every lookup by key must find an entry of that key (the first of them).
    const auto found = object.Child(entry.Key());
    if (!found || found->Key().size() != entry.Key().size()) quaystead::fuzz::Finding("a key is not found");
    if (entry.IsObject()) {
      text += " {\n";
      outline += "{";
      Write(entry, text, outline);
      text += "}\n";
      outline += "}";
    } else {
      text += " " + QuotedText(entry.Text()) + "\n";
      outline += "=" + QuotedText(entry.Text());
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::optional<KeyValues> document = KeyValues::Parse(quaystead::fuzz::Bytes(data, size));
  if (!document) return 0;
  std::string text;
  std::string outline;
  Write(document->Root(), text, outline);
  const std::optional<KeyValues> again = KeyValues::Parse(text);
  if (!again) quaystead::fuzz::Finding("a document written out again does not read back");
  std::string textAgain;
  std::string outlineAgain;
  Write(again->Root(), textAgain, outlineAgain);
  if (outlineAgain != outline) quaystead::fuzz::Finding("a document written out again reads back changed");
  return 0;
}
