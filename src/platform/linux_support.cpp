#include "platform/platform.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "platform/linux_support.h"
#include "platform/shared.h"

namespace quaystead::platform {

Message SystemErrorText(int error) {
  if (const std::optional<CommonFailure> common = CommonFailureOfErrno(error))
    return CommonFailureText(*common);
  return std::generic_category().message(error);
}

Message SystemErrorText(const std::error_code& error) {
  if (error.category() == std::generic_category() || error.category() == std::system_category())
    return SystemErrorText(error.value());
  return error.message();
}

// Puts the folder's entries (a rename into it, a new or a removed name) on the disk. A folder that cannot be
// opened or synced (a file system without it) is left to the system: the change itself is already made.
void SyncFolderOf(const std::filesystem::path& entry) noexcept {
  std::filesystem::path folder = entry.parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

std::filesystem::path UserBaseFolder(const char* variable, const std::filesystem::path& belowHome) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  return KnownFolderPath(KnownFolder::Home) / belowHome;
}

}  // namespace quaystead::platform
