/*
 * Turns the program's UTF-8 and ASCII texts into Qt strings, UTF-8 by length because a view need
 * not end in a null.
 */
#include "ui/qt_text.h"

#include "core/text.h"

namespace quaystead {

QString QtText(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString PathText(const std::filesystem::path& path) {
  return QtText(PathToUtf8(path));
}

QString AsciiText(const char* text) {
  return QString::fromLatin1(text);
}

}  // namespace quaystead
