// The registry on Windows: the system's own.

#include "platform/platform.h"

#include <windows.h>

#include <cwchar>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "platform/shared.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

namespace {

HKEY HiveKey(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

// The registry takes paths relative to the hive: a leading "\" (an absolute path) is dropped.
std::wstring SubkeyPath(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  return Wide(path);
}

// The program's own key is reached in the 64-bit view; the game's keys, opened for reading only, in the view
// of the running program.
REGSAM AccessRights(RegistryAccess access) {
  return access == RegistryAccess::Full ? KEY_ALL_ACCESS | KEY_WOW64_64KEY : KEY_READ;
}

HKEY CreateKey(RegistryHive hive, const std::string& path, RegistryAccess access) {
  HKEY key = nullptr;
  const LSTATUS status =
      ::RegCreateKeyExW(HiveKey(hive), SubkeyPath(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        AccessRights(access), nullptr, &key, nullptr);
  if (status != ERROR_SUCCESS) {
    throw Error(
        TranslatableText("platform", "Der Registrierungsschlüssel „%1“ konnte nicht angelegt werden: %2"),
        {std::string(path), SystemErrorText(static_cast<DWORD>(status))});
  }
  return key;
}

}  // namespace

RegistryKey::RegistryKey(RegistryHive hive, std::string path, RegistryAccess access, bool create)
    : hive_(hive), path_(std::move(path)), access_(access) {
  if (create) {
    if (access_ != RegistryAccess::Full) {
      ThrowReadOnlyKey(path_);
    }
    handle_ = CreateKey(hive_, path_, access_);
    return;
  }
  HKEY key = nullptr;
  // A key that is missing (or closed to this user) reads as empty.
  if (::RegOpenKeyExW(HiveKey(hive_), SubkeyPath(path_).c_str(), 0, AccessRights(access_), &key) ==
      ERROR_SUCCESS) {
    handle_ = key;
  }
}

RegistryKey::~RegistryKey() {
  if (handle_ != nullptr) ::RegCloseKey(static_cast<HKEY>(handle_));
}

std::string RegistryKey::ReadString(const std::string& name) const {
  if (handle_ == nullptr) return {};
  const std::wstring valueName = Wide(name);
  constexpr DWORD kStrings = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_NOEXPAND;
  for (;;) {
    DWORD bytes = 0;
    if (::RegGetValueW(static_cast<HKEY>(handle_), nullptr, valueName.c_str(), kStrings, nullptr, nullptr,
                       &bytes) != ERROR_SUCCESS) {
      return {};  // missing, or not a text
    }
    std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
    bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    const LSTATUS status = ::RegGetValueW(static_cast<HKEY>(handle_), nullptr, valueName.c_str(), kStrings,
                                          nullptr, text.data(), &bytes);
    if (status == ERROR_MORE_DATA) continue;  // changed in between
    if (status != ERROR_SUCCESS) return {};
    text.resize(std::wcslen(text.c_str()));
    return Utf8(text);
  }
}

void RegistryKey::WriteString(const std::string& name, const std::string& text) {
  if (access_ != RegistryAccess::Full) {
    ThrowReadOnlyValue(path_, name, ValueChange::Write);
  }
  // As with the registry file on Linux, writing into a key that was missing when it was opened creates it.
  if (handle_ == nullptr) handle_ = CreateKey(hive_, path_, access_);
  const std::wstring wide = Wide(text);
  const LSTATUS status = ::RegSetValueExW(static_cast<HKEY>(handle_), Wide(name).c_str(), 0, REG_SZ,
                                          reinterpret_cast<const BYTE*>(wide.c_str()),
                                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  if (status != ERROR_SUCCESS) {
    throw Error(
        TranslatableText("platform",
                         "Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht geschrieben werden: %3"),
        {std::string(name), std::string(path_), SystemErrorText(static_cast<DWORD>(status))});
  }
}

void RegistryKey::WriteStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [name, text] : values) WriteString(name, text);
}

void RegistryKey::DeleteValue(const std::string& name) {
  if (access_ != RegistryAccess::Full) {
    ThrowReadOnlyValue(path_, name, ValueChange::Delete);
  }
  if (handle_ == nullptr) return;
  const LSTATUS status = ::RegDeleteValueW(static_cast<HKEY>(handle_), Wide(name).c_str());
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
    throw Error(
        TranslatableText("platform",
                         "Der Wert „%1“ im Registrierungsschlüssel „%2“ konnte nicht gelöscht werden: %3"),
        {std::string(name), std::string(path_), SystemErrorText(static_cast<DWORD>(status))});
  }
}

bool RegistryKeyExists(RegistryHive hive, const std::string& path) {
  HKEY key = nullptr;
  const LSTATUS status =
      ::RegOpenKeyExW(HiveKey(hive), SubkeyPath(path).c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key);
  if (status == ERROR_SUCCESS) ::RegCloseKey(key);
  // A key closed to this user is still there.
  return status == ERROR_SUCCESS || status == ERROR_ACCESS_DENIED;
}

void DeleteRegistryKey(RegistryHive hive, const std::string& path) {
  const std::wstring subkey = SubkeyPath(path);
  // An empty path would name the whole hive.
  if (subkey.empty()) {
    throw Error(TranslatableText("platform", "Der Registrierungsschlüssel „%1“ benennt keinen Schlüssel."),
                {std::string(path)});
  }
  const auto fail = [&path](LSTATUS status) {
    throw Error(
        TranslatableText("platform", "Der Registrierungsschlüssel „%1“ konnte nicht gelöscht werden: %2"),
        {std::string(path), SystemErrorText(static_cast<DWORD>(status))});
  };
  HKEY key = nullptr;
  LSTATUS status = ::RegOpenKeyExW(
      HiveKey(hive), subkey.c_str(), 0,
      DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_WOW64_64KEY, &key);
  if (status == ERROR_FILE_NOT_FOUND) return;
  if (status != ERROR_SUCCESS) fail(status);
  // Values and every key below first, then the key itself.
  status = ::RegDeleteTreeW(key, nullptr);
  ::RegCloseKey(key);
  if (status != ERROR_SUCCESS) fail(status);
  status = ::RegDeleteKeyExW(HiveKey(hive), subkey.c_str(), KEY_WOW64_64KEY, 0);
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) fail(status);
}

std::filesystem::path RegistryFilePath() {
  return {};
}

}  // namespace quaystead::platform
