/*
 * Appends each block to one string with every '\n' turned into CR LF; no state is kept between
 * calls, so a line may span several blocks.
 */
#include "core/crlf_writer.h"

#include <string_view>

namespace quaystead {

void CrLfWriter::write(const void* data, size_t size) {
  const std::string_view bytes(static_cast<const char*>(data), size);
  for (size_t start = 0; start < bytes.size();) {
    const size_t lineEnd = bytes.find('\n', start);
    if (lineEnd == std::string_view::npos) {
      text_.append(bytes.substr(start));
      break;
    }
    text_.append(bytes.substr(start, lineEnd - start)).append("\r\n");
    start = lineEnd + 1;
  }
}

}  // namespace quaystead
