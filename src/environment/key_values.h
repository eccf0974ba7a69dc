#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaystead::environment {

// A document in Valve's text KeyValues format, as Steam writes its library list (libraryfolders.vdf) and its
// app manifests (appmanifest_<id>.acf):
//   "libraryfolders"
//   {
//     "0"   // a comment
//     {
//       "path"    "C:\\Program Files (x86)\\Steam"
//     }
//   }
// An entry is a key and either a text or an object in braces. Keys and texts are quoted ("\\", "\"", "\n"
// and "\t" are escapes; any other backslash stands for itself) or bare words; "//" starts a comment up to the
// end of the line. Keys are compared without regard to the letter case of a to z; an object may hold one key
// several times, and every entry is kept in the document's order.
class KeyValues {
 public:
  // Nesting deeper than this is refused: Steam's own files are three or four levels deep.
  static constexpr std::size_t kMaxDepth = 64;

  // One entry of a document, or the document itself (the root: an object without a key, holding the
  // top-level entries). Valid as long as its document is.
  class Entry {
   public:
    std::string_view Key() const;
    bool IsObject() const;
    // The text of a text entry; empty for an object.
    std::string_view Text() const;
    // The entries of an object in the document's order; none for a text.
    std::vector<Entry> Children() const;
    // The first entry of the object with this key (letter case aside).
    std::optional<Entry> Child(std::string_view key) const;
    // The text of that entry; empty when there is none or it is an object.
    std::string_view ChildText(std::string_view key) const;

   private:
    friend class KeyValues;
    Entry(const KeyValues& document, std::size_t index) : document_(&document), index_(index) {}
    const KeyValues* document_;
    std::size_t index_;
  };

  // The document; nothing when the text is no such document: cut off inside a text or an object, a brace
  // too many, a key without a value, nesting deeper than kMaxDepth, or bytes that are not UTF-8 (a UTF-8
  // byte order mark at the start is allowed).
  static std::optional<KeyValues> Parse(std::string_view text);

  Entry Root() const { return Entry(*this, 0); }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // The entries in one flat list, linked by index: no entry owns another, so even a long document is freed
  // without recursion.
  struct Node {
    std::string key;
    std::string text;
    bool object = false;
    std::size_t firstChild = kNone;
    std::size_t lastChild = kNone;
    std::size_t nextSibling = kNone;
  };
  std::size_t Append(std::size_t parent, Node node);

  std::vector<Node> nodes_;
};

}  // namespace quaystead::environment
