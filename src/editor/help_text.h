#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quaystead {

// The template folder's help text for a language code ("de", "en", "fr", ...): Info.txt is German, the
// source language; Info.<code>.txt every other language. A folder unpacked by an earlier version lacks the
// newer languages, and the oldest hold only Info.txt: English stands in for a language whose text the folder
// lacks, and the German text for both.
std::filesystem::path HelpFile(const std::filesystem::path& templateFolder, std::string_view languageCode);

// The help file's text as the help window shows it: UTF-8 without a byte order mark, lines ending in "\n".
// Nothing when it cannot be read.
std::optional<std::string> ReadHelpText(const std::filesystem::path& file);

}  // namespace quaystead
