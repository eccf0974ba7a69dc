/*
 * Reads Valve's nested key and value text into a tree and answers lookups on it. The lexer cuts
 * the text into braces and words, and the parser takes them in pairs, a key and then either its
 * text or an opening brace. Every entry lands in one flat vector, linked by index to its first and
 * last child and its next sibling. An entry handed out is an index into that vector, so it and the
 * views it returns need the document to stay alive.
 */
#include "environment/key_values.h"

#include <utility>

#include "core/text.h"

namespace quaystead::environment {

namespace {

enum class TokenKind { End, Open, Close, Word, Broken };

struct Token {
  TokenKind kind = TokenKind::End;
  std::string text;
};

class Lexer {
 public:
  explicit Lexer(std::string_view text) : text_(text) {}

  Token Next() {
    SkipBlanksAndComments();
    if (at_ >= text_.size()) return {TokenKind::End, {}};
    const char c = text_[at_];
    if (c == '{') {
      ++at_;
      return {TokenKind::Open, {}};
    }
    if (c == '}') {
      ++at_;
      return {TokenKind::Close, {}};
    }
    if (c == '"') return Quoted();
    return Bare();
  }

 private:
  static bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  }

  // Works only between tokens: "//" inside a word, quoted or bare, is part of it. A comment on the
  // last line may lack its line break.
  void SkipBlanksAndComments() {
    while (at_ < text_.size()) {
      if (IsBlank(text_[at_])) {
        ++at_;
      } else if (text_.compare(at_, 2, "//") == 0) {
        const std::size_t end = text_.find('\n', at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
      } else {
        return;
      }
    }
  }

  Token Quoted() {
    Token token{TokenKind::Word, {}};
    for (++at_; at_ < text_.size(); ++at_) {
      const char c = text_[at_];
      if (c == '"') {
        ++at_;
        return token;
      }
      // A backslash before any other character stays as text: "a\\b" gives a\b, and so does "a\b".
      // Taking both characters here keeps an escaped quote from ending the word.
      if (c == '\\' && at_ + 1 < text_.size()) {
        const char escaped = text_[at_ + 1];
        const char* replacement = escaped == '\\'  ? "\\"
                                  : escaped == '"' ? "\""
                                  : escaped == 'n' ? "\n"
                                  : escaped == 't' ? "\t"
                                                   : nullptr;
        if (replacement != nullptr) {
          token.text += replacement;
          ++at_;
          continue;
        }
      }
      token.text += c;
    }
    return {TokenKind::Broken, {}};  // the text was cut off before its closing quote
  }

  // Never returns an empty word, since Next has already handled blanks, quotes and braces at this
  // position; so each call moves on.
  Token Bare() {
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_]) && text_[at_] != '"' && text_[at_] != '{' &&
           text_[at_] != '}') {
      ++at_;
    }
    return {TokenKind::Word, std::string(text_.substr(start, at_ - start))};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::size_t KeyValues::Append(std::size_t parent, Node node) {
  const std::size_t index = nodes_.size();
  // Must come before the reference to the parent is taken, as growing the vector can move the
  // nodes. Indices survive that.
  nodes_.push_back(std::move(node));
  Node& owner = nodes_[parent];
  if (owner.lastChild == kNone) {
    owner.firstChild = index;
  } else {
    // If the root has child 1 and gains node 4, node 1 gets 4 as its sibling. Keeping the last
    // child spares a walk along the chain.
    nodes_[owner.lastChild].nextSibling = index;
  }
  owner.lastChild = index;
  return index;
}

std::optional<KeyValues> KeyValues::Parse(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in place, the mark would be lexed as a bare word and shift every pair after it.
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  if (!IsUtf8(text)) return std::nullopt;

  KeyValues document;
  document.nodes_.push_back(Node{{}, {}, true});
  // The objects still open, innermost last; the root stays open to the end. A loop, not recursion: the
  // depth of a hostile file must not reach the call stack.
  std::vector<std::size_t> open = {0};
  Lexer lexer(text);
  for (;;) {
    Token key = lexer.Next();
    switch (key.kind) {
      case TokenKind::End:
        if (open.size() != 1) return std::nullopt;  // an object was not closed
        return document;
      case TokenKind::Close:
        if (open.size() == 1) return std::nullopt;  // a brace too many
        open.pop_back();
        continue;
      case TokenKind::Open:
      case TokenKind::Broken:
        return std::nullopt;
      case TokenKind::Word:
        break;
    }
    Token value = lexer.Next();
    if (value.kind == TokenKind::Word) {
      document.Append(open.back(), Node{std::move(key.text), std::move(value.text), false});
    } else if (value.kind == TokenKind::Open) {
      // The root counts in the size: a limit of 2 would admit two nested objects and refuse the
      // third.
      if (open.size() > kMaxDepth) return std::nullopt;
      open.push_back(document.Append(open.back(), Node{std::move(key.text), {}, true}));
    } else {
      return std::nullopt;  // a key without a value
    }
  }
}

std::string_view KeyValues::Entry::Key() const {
  return document_->nodes_[index_].key;
}

bool KeyValues::Entry::IsObject() const {
  return document_->nodes_[index_].object;
}

std::string_view KeyValues::Entry::Text() const {
  return document_->nodes_[index_].text;
}

// In file order, duplicate keys included; empty for a text entry, which never gets children.
std::vector<KeyValues::Entry> KeyValues::Entry::Children() const {
  std::vector<Entry> children;
  for (std::size_t child = document_->nodes_[index_].firstChild; child != kNone;
       child = document_->nodes_[child].nextSibling) {
    children.push_back(Entry(*document_, child));
  }
  return children;
}

// Looks at direct children only; of duplicate keys, the first in the file wins.
std::optional<KeyValues::Entry> KeyValues::Entry::Child(std::string_view key) const {
  for (std::size_t child = document_->nodes_[index_].firstChild; child != kNone;
       child = document_->nodes_[child].nextSibling) {
    if (EqualsIgnoringAsciiCase(document_->nodes_[child].key, key)) return Entry(*document_, child);
  }
  return std::nullopt;
}

// A missing key, an object and an empty text all give the same empty view.
std::string_view KeyValues::Entry::ChildText(std::string_view key) const {
  const std::optional<Entry> child = Child(key);
  return child && !child->IsObject() ? child->Text() : std::string_view();
}

}  // namespace quaystead::environment
