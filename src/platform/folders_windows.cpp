// The environment and the folders the program uses on Windows, after the shell's known folders.

#include "platform/platform.h"

#include <windows.h>
// After windows.h:
#include <shlobj.h>

#include <optional>
#include <string>

#include "core/error.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const std::wstring wideName = Wide(name);
  std::wstring value(256, L'\0');
  for (;;) {
    ::SetLastError(ERROR_SUCCESS);
    const DWORD length =
        ::GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) {
      if (::GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    // Too small: the length asked for counts the closing zero.
    if (length >= value.size()) {
      value.resize(length);
      continue;
    }
    value.resize(length);
    return Utf8(value);
  }
}

std::filesystem::path KnownFolderPath(KnownFolder folder) {
  const KNOWNFOLDERID& id = folder == KnownFolder::Home           ? FOLDERID_Profile
                            : folder == KnownFolder::Documents    ? FOLDERID_Documents
                            : folder == KnownFolder::LocalAppData ? FOLDERID_LocalAppData
                                                                  : FOLDERID_ProgramData;
  wchar_t* path = nullptr;
  std::filesystem::path result;
  if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)) && path != nullptr) {
    result = std::filesystem::path(std::wstring(path));
  }
  ::CoTaskMemFree(path);
  return result;
}

namespace {

// Whether a file can be made in the folder, found by making one: rights, a read-only medium and a read-only
// share each refuse in their own way, and only the attempt asks them all. The file goes when its handle is
// closed, also when the process is killed.
bool MayCreateFilesIn(const std::filesystem::path& folder) {
  const std::filesystem::path probe = folder / L".quaystead-write-test";
  HANDLE file =
      ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ::GetLastError() == ERROR_FILE_EXISTS;
  ::CloseHandle(file);
  return true;
}

}  // namespace

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder) {
  if (MayCreateFilesIn(executableFolder)) return executableFolder;
  const std::filesystem::path localAppData = KnownFolderPath(KnownFolder::LocalAppData);
  if (localAppData.empty()) {
    throw Error(TranslatableText("platform", "Der Ordner für lokale Anwendungsdaten ist unbekannt."), {});
  }
  const std::filesystem::path folder = localAppData / L"Quaystead" / L"";
  CreateFolders(folder);
  return folder;
}

bool DataBesideProgramIsTheRule() {
  return true;
}

std::filesystem::path UserDataFolder() {
  return {};
}

std::filesystem::path LogFolder() {
  const std::filesystem::path localAppData = KnownFolderPath(KnownFolder::LocalAppData);
  if (localAppData.empty()) return {};
  return localAppData / L"Quaystead";
}

}  // namespace quaystead::platform
