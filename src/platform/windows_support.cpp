/*
 * Converts texts between UTF-8 and the UTF-16 of Win32, turns Win32 error codes into messages and
 * puts raw handles under automatic closing. An error code is first looked up among the common
 * failures; if it is none of them, the system is asked for its description, which comes back
 * through the UTF-8 conversion. The functions share no state and can be called in any order.
 */
#include "platform/platform.h"

#include <windows.h>

#include <optional>
#include <string>

#include "platform/shared.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

// The first call measures, the second fills a string of exactly that length. The explicit size
// means that `text` needs no closing null and that none is counted. Empty text returns early,
// because the call treats a length of zero as an error.
std::wstring Wide(std::string_view text) {
  if (text.empty()) return {};
  const int length =
      ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
  std::string text(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), length, nullptr,
                        nullptr);
  return text;
}

namespace {

// Several codes may share one failure, and no code here yields kIsAFolder. An empty result sends
// SystemErrorText on to the system's description.
std::optional<CommonFailure> CommonFailureOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return CommonFailure::kNotFound;
    case ERROR_ACCESS_DENIED:
      return CommonFailure::kNoPermission;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return CommonFailure::kNoSpace;
    case ERROR_WRITE_PROTECT:
      return CommonFailure::kReadOnlyDrive;
    case ERROR_DIRECTORY:
      return CommonFailure::kNotAFolder;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return CommonFailure::kExists;
    case ERROR_CANT_RESOLVE_FILENAME:
      return CommonFailure::kLinkLoop;
    case ERROR_FILENAME_EXCED_RANGE:
      return CommonFailure::kNameTooLong;
    default:
      return std::nullopt;
  }
}

}  // namespace

// Our own words for the common failures; for the others the system's own description, in the system's
// language, without the closing line break.
Message SystemErrorText(DWORD error) {
  if (const std::optional<CommonFailure> common = CommonFailureOf(error)) return CommonFailureText(*common);
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address through this
  // argument, hence the cast; LocalFree must release it after the copy. IGNORE_INSERTS leaves
  // placeholders such as %1 as they stand, since no arguments are passed for them.
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
  if (buffer != nullptr) ::LocalFree(buffer);
  // Closing full stops and blanks go as well, so "The handle is invalid.\r\n" becomes "The handle
  // is invalid".
  while (!text.empty() &&
         (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
    text.pop_back();
  }
  if (text.empty()) return Message(TranslatableText("platform", "Fehler %1"), {std::to_string(error)});
  return Utf8(text);
}

// Some Win32 calls report failure as INVALID_HANDLE_VALUE, others as null. Both become an empty
// UniqueHandle here, so one test for null is enough for the caller.
UniqueHandle Owned(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace quaystead::platform
