#pragma once

#include <cstddef>
#include <string>

#include <pugixml.hpp>

namespace quaystead {

// Collects pugixml's output with CR LF line ends, the form the game's files and the shipped documents use.
// pugixml ends every line it writes with '\n'; a raw '\n' inside element text is written the same way and
// reads back as '\n' (every XML reader normalises CR LF); attribute values never hold a raw one (pugixml
// writes a character reference), so every '\n' ends a line of the layout.
class CrLfWriter : public pugi::xml_writer {
 public:
  explicit CrLfWriter(size_t expectedSize = 0) { text_.reserve(expectedSize); }
  void write(const void* data, size_t size) override;
  std::string& text() { return text_; }

 private:
  std::string text_;
};

}  // namespace quaystead
