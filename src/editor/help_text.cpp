/*
 * Finds the help file for a language by trying file names in order, then turns its bytes into the
 * text the help window shows.
 */
#include "editor/help_text.h"

#include <cstddef>
#include <system_error>
#include <vector>

#include "core/error.h"
#include "platform/platform.h"

namespace quaystead {

std::filesystem::path HelpFile(const std::filesystem::path& templateFolder, std::string_view languageCode) {
  std::vector<std::string_view> candidates;
  if (languageCode != "de") candidates = {languageCode, "en"};
  // For "fr" the order is Info.fr.txt, Info.en.txt, Info.txt; a look that fails counts as absent.
  for (std::string_view code : candidates) {
    std::filesystem::path translated = templateFolder / ("Info." + std::string(code) + ".txt");
    std::error_code ignored;
    if (std::filesystem::exists(translated, ignored)) return translated;
  }
  return templateFolder / "Info.txt";
}

std::optional<std::string> ReadHelpText(const std::filesystem::path& file) {
  // The help texts are a few kilobytes.
  constexpr std::size_t kLargestHelpText = 1u << 20;
  std::string bytes;
  try {
    bytes = platform::ReadFileBytes(file, kLargestHelpText);
  } catch (const Error&) {
    return std::nullopt;
  }
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    // Only a "\r" directly before "\n" is dropped: "a\r\nb" becomes "a\nb", while a "\r" elsewhere
    // stays.
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') continue;
    text += bytes[at];
  }
  return text;
}

}  // namespace quaystead
