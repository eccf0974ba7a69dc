#pragma once

// Whole elements picked out of an XML stream without parsing it: the game's assets.xml is some hundred
// megabytes, of which the program wants a few hundred assets.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace quaystead::gamedata {

// The first place of `needle` in `text` at or after `from`, npos when there is none: the scanner's search, a
// few bytes a cycle. `wide` lets it use AVX2 where the processor has it (the tests try both).
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from, bool wide = true);

// Cuts an XML stream into the elements opened by `open` ("<Asset>") and closed by `close`, and names each by
// the text of its first `keyOpen`...`keyClose` element ("<GUID>", "</GUID>"). Only the elements `wanted`
// names are handed to `found`, whole; the others are skipped without being copied. Elements of this name do
// not nest.
class ElementScanner {
 public:
  ElementScanner(std::string open, std::string close, std::string keyOpen, std::string keyClose,
                 std::function<bool(std::string_view key)> wanted,
                 std::function<void(std::string_view key, std::string_view element)> found);
  void Feed(std::string_view piece);
  // The same, read where the piece lies: the `room` bytes before `data` are the scanner's to write, for the
  // unfinished end of the piece before. Only that end is copied, so a stream restored straight into large
  // buffers is searched without a copy of its own.
  void Feed(char* data, std::size_t size, std::size_t room);

 private:
  std::size_t Scan(std::string_view text);
  bool Step(std::string_view text);

  std::string open_, close_, keyOpen_, keyClose_;
  std::function<bool(std::string_view)> wanted_;
  std::function<void(std::string_view, std::string_view)> found_;
  std::string pending_;     // the end of the text so far that a later piece may still complete
  std::size_t start_;       // where the element being looked at begins in the text, npos outside one
  std::size_t scan_ = 0;    // where the next search in the text starts
  bool capturing_ = false;  // the element's key is wanted: looking for its end
  std::string key_;
};

}  // namespace quaystead::gamedata
