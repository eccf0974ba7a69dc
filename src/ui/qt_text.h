#pragma once

// The conversions between the layers' texts (UTF-8 in std::string, paths) and Qt's strings, in one place for
// every window.

#include <filesystem>
#include <string_view>

#include <QString>

namespace quaystead {

// UTF-8 text as Qt's string; an invalid sequence shows as U+FFFD.
QString QtText(std::string_view utf8);

// A path as the player reads it in a window.
QString PathText(const std::filesystem::path& path);

// An object name or a resource path of the program's own, which are ASCII, as Qt's string.
QString AsciiText(const char* text);

}  // namespace quaystead
