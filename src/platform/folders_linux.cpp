// The environment and the folders the program uses on Linux, after the XDG base directories.

#include "platform/platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/linux_support.h"

namespace quaystead::platform {

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path KnownFolderPath(KnownFolder folder) {
  if (folder != KnownFolder::Home) return {};
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return std::filesystem::path(entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/");
}

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder) {
  // The effective user decides (access() asks for the real one); a read-only file system counts as well.
  if (::faccessat(AT_FDCWD, executableFolder.c_str(), W_OK, AT_EACCESS) == 0) return executableFolder;
  const std::filesystem::path folder = UserDataFolder() / "Quaystead" / "";
  CreateFolders(folder);
  return folder;
}

bool DataBesideProgramIsTheRule() {
  return false;
}

std::filesystem::path UserDataFolder() {
  return UserBaseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path LogFolder() {
  return UserBaseFolder("XDG_STATE_HOME", std::filesystem::path(".local") / "state") / "Quaystead";
}

}  // namespace quaystead::platform
