/*
 * Builds paths inside the template folder and picks the original document by looking at the disk
 * on each call.
 */
#include "settings/template_files.h"

#include <system_error>

namespace quaystead {

std::filesystem::path SettingsFile(const std::filesystem::path& templateFolder) {
  return templateFolder / kSettingsFileName;
}

std::filesystem::path OriginalFile(const std::filesystem::path& templateFolder) {
  // With an error code, a failed check counts as no installed document instead of throwing.
  std::error_code error;
  const std::filesystem::path installed = templateFolder / kInstalledOriginalFileName;
  if (std::filesystem::is_regular_file(installed, error)) return installed;
  return templateFolder / kShippedOriginalFileName;
}

}  // namespace quaystead
