#include "platform/platform.h"

// Wide-character Win32 calls throughout; texts cross the interface as UTF-8.
#include <windows.h>
// After windows.h:
#include <lmcons.h>
#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>

#include "core/error.h"
#include "core/text.h"

namespace quaystead::platform {

namespace {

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

// The system's own description of an error code, in the user's language, without the closing line break.
Message SystemErrorText(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
  if (buffer != nullptr) ::LocalFree(buffer);
  while (!text.empty() &&
         (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ' || text.back() == L'.')) {
    text.pop_back();
  }
  if (text.empty()) return Message(TranslatableText("platform", "Fehler %1"), {std::to_string(error)});
  return Utf8(text);
}

struct HandleCloser {
  void operator()(HANDLE handle) const noexcept {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) ::CloseHandle(handle);
  }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

UniqueHandle Owned(HANDLE handle) {
  return UniqueHandle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace

// ---- Files and folders ----

namespace {

constexpr DWORD kNoAttributes = INVALID_FILE_ATTRIBUTES;

// The attributes of what the path leads to: a link is followed to its target; kNoAttributes when nothing is
// there (or the link leads nowhere).
DWORD TargetAttributes(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  if (attributes == kNoAttributes || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return attributes;
  const UniqueHandle target = Owned(::CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION information{};
  if (!target || !::GetFileInformationByHandle(target.get(), &information)) return kNoAttributes;
  return information.dwFileAttributes;
}

// Clears the read-only mark. Never on a link: setting attributes through a link could change its target.
void MakeWritable(const std::filesystem::path& entry, DWORD attributes) noexcept {
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    ::SetFileAttributesW(entry.c_str(), attributes & ~static_cast<DWORD>(FILE_ATTRIBUTE_READONLY));
  }
}

// Deletes the entry; a link (symbolic link or junction) is removed itself, never followed.
void DeleteEntry(const std::filesystem::path& entry) {
  const DWORD attributes = ::GetFileAttributesW(entry.c_str());
  if (attributes == kNoAttributes) return;
  MakeWritable(entry, attributes);
  const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if (folder && !link) {
    // The entries are listed before any is deleted: a listing that changes under the reader may skip some.
    std::vector<std::filesystem::path> entries;
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = (entry / L"*").wstring();
    HANDLE search =
        ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") entries.push_back(entry / std::wstring(name));
      } while (::FindNextFileW(search, &found));
      ::FindClose(search);
    }
    for (const std::filesystem::path& child : entries) DeleteEntry(child);
  }
  FileSystemStep(folder ? "rmdir" : "unlink", entry);
  if (folder) {
    ::RemoveDirectoryW(entry.c_str());
  } else {
    ::DeleteFileW(entry.c_str());
  }
}

// Removes what is left of earlier writes of the file that never got renamed into place (a killed process):
// the partial files ".NAME.quaystead-*" beside it.
void RemovePartialLeftovers(const std::filesystem::path& file) noexcept {
  std::vector<std::filesystem::path> leftovers;
  WIN32_FIND_DATAW found{};
  const std::filesystem::path folder = file.parent_path();
  const std::wstring pattern = (folder / (L"." + file.filename().wstring() + L".quaystead-*")).wstring();
  HANDLE search =
      ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    leftovers.push_back(folder / std::wstring(found.cFileName));
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  for (const std::filesystem::path& leftover : leftovers) {
    FileSystemStep("unlink", leftover);
    ::DeleteFileW(leftover.c_str());
  }
}

}  // namespace

void RemovePartialFiles(const std::filesystem::path& folder) noexcept {
  // A partial file still being written is open without leave to delete it: it stays.
  std::vector<std::filesystem::path> leftovers;
  WIN32_FIND_DATAW found{};
  const std::wstring pattern = (folder / L".*.quaystead-*-*").wstring();
  HANDLE search =
      ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  try {
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        leftovers.push_back(folder / std::wstring(found.cFileName));
    } while (::FindNextFileW(search, &found));
  } catch (...) {
    // Out of memory while collecting names: what is left stays.
  }
  ::FindClose(search);
  for (const std::filesystem::path& leftover : leftovers) {
    FileSystemStep("unlink", leftover);
    ::DeleteFileW(leftover.c_str());
  }
}

bool FolderExists(const std::filesystem::path& folder) {
  const DWORD attributes = TargetAttributes(folder);
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void CreateFolders(const std::filesystem::path& folder) {
  // The reason given when the folder is not there at the end: the failure of the last step.
  DWORD lastFailure = folder.empty() ? ERROR_INVALID_NAME : ERROR_DIRECTORY;
  if (!folder.empty()) {
    // Every folder from the top down; only the result counts, so a step above that already exists or
    // cannot be made (a drive's root, a network share) is passed over.
    std::filesystem::path current = folder.root_path();
    for (const std::filesystem::path& part : folder.relative_path()) {
      if (part.empty()) continue;
      current /= part;
      if (::GetFileAttributesW(current.c_str()) == kNoAttributes) FileSystemStep("mkdir", current);
      lastFailure = ::CreateDirectoryW(current.c_str(), nullptr) ? ERROR_DIRECTORY : ::GetLastError();
    }
  }
  if (!FolderExists(folder)) {
    throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
                {PathToUtf8(folder), SystemErrorText(lastFailure)});
  }
}

void DeleteFolderTree(const std::filesystem::path& folder) noexcept {
  try {
    DeleteEntry(folder);
  } catch (...) {
    // Out of memory while collecting names: what is left stays, as with any entry that cannot be deleted.
  }
}

namespace {

[[noreturn]] void ThrowReadError(const std::filesystem::path& file, const Message& reason) {
  throw Error(TranslatableText("platform", "Die Datei „%1“ kann nicht gelesen werden: %2"),
              {PathToUtf8(file), reason}, reason);
}

UniqueHandle OpenForReading(const std::filesystem::path& file) {
  UniqueHandle handle =
      Owned(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) ThrowReadError(file, SystemErrorText(::GetLastError()));
  return handle;
}

Message TooLargeText(std::size_t limit) {
  return Message(TranslatableText("platform", "Sie ist größer als %1 Bytes."), {std::to_string(limit)});
}

// Reads the open file to its end; a read error, or more than `limit` bytes (the file may grow while it is
// read), is an Error.
std::string ReadToEnd(HANDLE handle, const std::filesystem::path& file, std::size_t limit) {
  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD count = 0;
    if (!::ReadFile(handle, buffer, sizeof buffer, &count, nullptr)) {
      ThrowReadError(file, SystemErrorText(::GetLastError()));
    }
    if (count == 0) break;
    if (count > limit - bytes.size()) ThrowReadError(file, TooLargeText(limit));
    bytes.append(buffer, count);
  }
  return bytes;
}

}  // namespace

namespace {

// Opens a disk file for reading, through a link too; a pipe, a device or a folder is refused. A pipe's
// instance is opened without waiting: CreateFileW fails at once when the pipe is busy.
UniqueHandle OpenRegularFile(const std::filesystem::path& file) {
  UniqueHandle handle = OpenForReading(file);
  const DWORD attributes = TargetAttributes(file);
  if (::GetFileType(handle.get()) != FILE_TYPE_DISK ||
      (attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)) {
    ThrowReadError(file, Message(TranslatableText("platform", "Sie ist keine gewöhnliche Datei.")));
  }
  return handle;
}

std::uint64_t FileSize(HANDLE handle, const std::filesystem::path& file) {
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(handle, &size)) ThrowReadError(file, SystemErrorText(::GetLastError()));
  return static_cast<std::uint64_t>(size.QuadPart);
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& file, std::size_t limit) {
  const UniqueHandle handle = OpenRegularFile(file);
  if (FileSize(handle.get(), file) > limit) ThrowReadError(file, TooLargeText(limit));
  return ReadToEnd(handle.get(), file, limit);
}

FileReader::FileReader(const std::filesystem::path& file) : file_(file) {
  UniqueHandle handle = OpenRegularFile(file);
  size_ = FileSize(handle.get(), file);
  handle_ = reinterpret_cast<std::intptr_t>(handle.release());
}

FileReader::~FileReader() {
  ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

void FileReader::ReadAt(std::uint64_t offset, char* into, std::size_t count) const {
  while (count > 0) {
    OVERLAPPED place{};
    place.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    place.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(reinterpret_cast<HANDLE>(handle_), into, chunk, &got, &place)) {
      const DWORD error = ::GetLastError();
      if (error != ERROR_HANDLE_EOF) ThrowReadError(file_, SystemErrorText(error));
    }
    if (got == 0) {
      ThrowReadError(file_, Message(TranslatableText("platform", "Sie endet vor Byte %1."),
                                    {std::to_string(offset + count)}));
    }
    into += got;
    offset += got;
    count -= got;
  }
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](DWORD error) {
    throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)}, SystemErrorText(error));
  };
  // The new content goes into a file of its own beside the old one; only a complete file replaces it.
  RemovePartialLeftovers(file);
  static std::atomic<unsigned> serial{0};
  std::filesystem::path partial;
  UniqueHandle handle;
  for (int attempt = 0; !handle && attempt < 100; ++attempt) {
    partial = file;
    partial.replace_filename(L"." + file.filename().wstring() + L".quaystead-" +
                             std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(serial++));
    FileSystemStep("create", partial);
    handle = Owned(::CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle && ::GetLastError() != ERROR_FILE_EXISTS) fail(::GetLastError());
  }
  if (!handle) fail(ERROR_FILE_EXISTS);
  const auto abandon = [&](DWORD error) {
    handle.reset();
    ::DeleteFileW(partial.c_str());
    fail(error);
  };
  size_t written = 0;
  while (written < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
    DWORD count = 0;
    FileSystemStep("write", partial);
    if (!::WriteFile(handle.get(), bytes.data() + written, chunk, &count, nullptr)) abandon(::GetLastError());
    written += count;
  }
  if (!::FlushFileBuffers(handle.get())) abandon(::GetLastError());
  handle.reset();
  FileSystemStep("rename", file);
  if (!::MoveFileExW(partial.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(partial.c_str());
    fail(error);
  }
}

bool RemoveFile(const std::filesystem::path& file) noexcept {
  const DWORD attributes = ::GetFileAttributesW(file.c_str());
  if (attributes == kNoAttributes) {
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  }
  const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    // A folder is no file; a link to a folder is removed as the link it is.
    return link && ::RemoveDirectoryW(file.c_str());
  }
  // As on Linux, a read-only file in a folder the user may change can be deleted.
  FileSystemStep("unlink", file);
  MakeWritable(file, attributes);
  if (::DeleteFileW(file.c_str())) return true;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 && !link) ::SetFileAttributesW(file.c_str(), attributes);
  return false;
}

bool IsLink(const std::filesystem::path& path) {
  const DWORD attributes = ::GetFileAttributesW(path.c_str());
  return attributes != kNoAttributes && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

void CreateRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative) {
  std::filesystem::path current = base;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == L".") continue;
    current /= part;
    DWORD attributes = ::GetFileAttributesW(current.c_str());
    if (attributes == kNoAttributes) {
      FileSystemStep("mkdir", current);
      if (::CreateDirectoryW(current.c_str(), nullptr)) continue;
      const DWORD error = ::GetLastError();
      attributes = ::GetFileAttributesW(current.c_str());
      if (attributes == kNoAttributes) {
        throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
                    {PathToUtf8(current), SystemErrorText(error)});
      }
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      throw Error(TranslatableText("platform",
                                   "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt "
                                   "ihr nicht; bitte entfernen Sie sie."),
                  {PathToUtf8(current)});
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      throw Error(
          TranslatableText(
              "platform", "Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei."),
          {PathToUtf8(current)});
    }
  }
}

void RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  FileSystemStep("rename", to);
  if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw Error(TranslatableText("platform", "„%1“ konnte nicht in „%2“ umbenannt werden: %3"),
                {PathToUtf8(from), PathToUtf8(to), SystemErrorText(::GetLastError())});
  }
}

void SwapInFolder(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == kNoAttributes) {
    RenameEntry(replacement, target);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    throw Error(TranslatableText("platform",
                                 "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr "
                                 "nicht; bitte entfernen Sie sie."),
                {PathToUtf8(target)});
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    throw Error(TranslatableText("platform",
                                 "An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort "
                                 "nichts; bitte entfernen Sie es."),
                {PathToUtf8(target)});
  }
  // Windows cannot exchange two folders in one step: the old one is moved aside first.
  std::filesystem::path aside = replacement;
  aside += L"-old";
  RenameEntry(target, aside);
  try {
    RenameEntry(replacement, target);
  } catch (const Error&) {
    ::MoveFileExW(aside.c_str(), target.c_str(), 0);
    throw;
  }
  RenameEntry(aside, replacement);
}

void FileSystemStep(std::string_view what, const std::filesystem::path& path) noexcept {
  static const long killAt = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_KILL_AT_STEP");
    return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static const bool log = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_LOG_STEPS");
    return text != nullptr && std::string_view(text) == "1";
  }();
  if (killAt <= 0 && !log) return;
  static std::atomic<long> steps{0};
  const long step = ++steps;
  if (log) {
    std::fprintf(stderr, "step %ld: %.*s %s\n", step, static_cast<int>(what.size()), what.data(),
                 PathToUtf8(path).c_str());
    std::fflush(stderr);
  }
  if (step == killAt) ::TerminateProcess(::GetCurrentProcess(), 9);
}

// ---- User and clock ----

namespace {

// Formats with the user's regional settings; `format` is GetDateFormatEx or GetTimeFormatEx.
template <typename Format>
std::string FormatLocal(Format format, DWORD flags, const SYSTEMTIME& moment) {
  const int length = format(LOCALE_NAME_USER_DEFAULT, flags, &moment, nullptr, nullptr, 0);
  if (length <= 0) {
    throw Error(
        TranslatableText("platform",
                         "Datum und Uhrzeit konnten nicht in den Ländereinstellungen dargestellt werden: %1"),
        {SystemErrorText(::GetLastError())});
  }
  std::wstring text(static_cast<size_t>(length), L'\0');
  format(LOCALE_NAME_USER_DEFAULT, flags, &moment, nullptr, text.data(), length);
  text.resize(std::wcslen(text.c_str()));
  return Utf8(text);
}

int DateFormat(LPCWSTR locale, DWORD flags, const SYSTEMTIME* moment, LPCWSTR format, LPWSTR text,
               int length) {
  return ::GetDateFormatEx(locale, flags, moment, format, text, length, nullptr);
}

int TimeFormat(LPCWSTR locale, DWORD flags, const SYSTEMTIME* moment, LPCWSTR format, LPWSTR text,
               int length) {
  return ::GetTimeFormatEx(locale, flags, moment, format, text, length);
}

}  // namespace

std::string CurrentUserName() {
  std::wstring name(UNLEN + 1, L'\0');
  DWORD length = static_cast<DWORD>(name.size());
  DWORD error = ERROR_SUCCESS;
  while (!::GetUserNameW(name.data(), &length)) {
    error = ::GetLastError();
    if (error != ERROR_INSUFFICIENT_BUFFER || length <= name.size()) break;
    name.resize(length);
  }
  name.resize(std::wcslen(name.c_str()));
  // Blanks and control characters are ASCII, so trimming the UTF-8 text trims the same characters.
  std::string trimmed = TrimBlanksAndControls(Utf8(name));
  if (trimmed.empty()) {
    if (error == ERROR_SUCCESS) {
      throw Error(
          TranslatableText("platform", "Der Anmeldename des Benutzers konnte nicht ermittelt werden."), {});
    }
    throw Error(
        TranslatableText("platform", "Der Anmeldename des Benutzers konnte nicht ermittelt werden: %1."),
        {SystemErrorText(error)});
  }
  return trimmed;
}

namespace {

// FILETIME counts 100-nanosecond steps since 1601-01-01 UTC; the system clock counts from 1970-01-01 UTC.
using FileTimeTicks = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
constexpr long long kTicksFrom1601To1970 = 116'444'736'000'000'000LL;

Error LocalTimeError() {
  return Error(
      TranslatableText("platform", "Datum und Uhrzeit konnten nicht in Ortszeit umgerechnet werden: %1"),
      {SystemErrorText(::GetLastError())});
}

// The whole second of the moment in the system's current time zone, with its daylight-saving rule applied to
// that date: a summer date keeps its summer time.
SYSTEMTIME ToLocalTime(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const long long ticks =
      std::chrono::duration_cast<FileTimeTicks>(whole_seconds.time_since_epoch()).count() +
      kTicksFrom1601To1970;
  FILETIME universal{static_cast<DWORD>(ticks & 0xFFFFFFFF), static_cast<DWORD>(ticks >> 32)};
  SYSTEMTIME utc{};
  SYSTEMTIME local{};
  if (ticks < 0 || !::FileTimeToSystemTime(&universal, &utc) ||
      !::SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) {
    throw LocalTimeError();
  }
  return local;
}

}  // namespace

std::string LocalDateText(std::chrono::system_clock::time_point moment) {
  return FormatLocal(DateFormat, DATE_SHORTDATE, ToLocalTime(moment));
}

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const SYSTEMTIME local = ToLocalTime(moment);
  std::string text = FormatLocal(DateFormat, DATE_SHORTDATE, local);
  const bool midnight =
      local.wHour == 0 && local.wMinute == 0 && local.wSecond == 0 && moment == whole_seconds;
  if (!midnight) {
    // Appended in two steps: " " + a temporary string makes GCC 12 at -O3 warn of a false overlap.
    text += ' ';
    text += FormatLocal(TimeFormat, 0, local);
  }
  return text;
}

// ---- Environment and known folders ----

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

// ---- Registry ----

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
      throw Error(
          TranslatableText("platform", "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet."),
          {std::string(path_)});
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
    throw Error(TranslatableText("platform",
                                 "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                                 "kann nicht geschrieben werden."),
                {std::string(path_), std::string(name)});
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
    throw Error(TranslatableText("platform",
                                 "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                                 "kann nicht gelöscht werden."),
                {std::string(path_), std::string(name)});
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

std::filesystem::path UserDataFolder() {
  return {};
}

std::filesystem::path LogFolder() {
  const std::filesystem::path localAppData = KnownFolderPath(KnownFolder::LocalAppData);
  if (localAppData.empty()) return {};
  return localAppData / L"Quaystead";
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](DWORD error) {
    throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)}, SystemErrorText(error));
  };
  FileSystemStep("append", file);
  // Append access only: every write goes to the file's end as one piece, whoever else appends. A link in the
  // file's place is opened itself, not followed, and refused with a device, a pipe, a folder and a file that
  // has another name elsewhere (a hard link): the lines would land in a file that is not the program's.
  const UniqueHandle handle = Owned(
      ::CreateFileW(file.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!handle) fail(::GetLastError());
  BY_HANDLE_FILE_INFORMATION information{};
  if (::GetFileType(handle.get()) != FILE_TYPE_DISK ||
      !::GetFileInformationByHandle(handle.get(), &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
      information.nNumberOfLinks != 1) {
    throw Error(
        TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
        {PathToUtf8(file), Message(TranslatableText("platform", "Sie ist keine gewöhnliche Datei."))});
  }
  DWORD written = 0;
  if (!::WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
    fail(::GetLastError());
  if (written != bytes.size()) fail(ERROR_DISK_FULL);
}

std::string SystemDescription() {
  // The version the system itself reports: GetVersionEx answers as the manifest lets it.
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
    if (auto* function = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))) {
      function(&version);
    }
  }
  return "Windows " + std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
         "." + std::to_string(version.dwBuildNumber);
}

// ---- Single instance ----

bool TakeSingleInstanceLock(const std::string& name) {
  // "Local\": the namespace of the user's logon session, not the whole machine.
  const std::wstring mutexName = L"Local\\" + Wide(name);
  HANDLE mutex = ::CreateMutexW(nullptr, TRUE, mutexName.c_str());
  // The window runs elevated: its mutex exists, and an unelevated program (the console program) may not open
  // it. That, too, is another instance holding the lock.
  if (mutex == nullptr && ::GetLastError() == ERROR_ACCESS_DENIED) return false;
  if (mutex == nullptr) {
    throw Error(
        TranslatableText("platform",
                         "Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1"),
        {SystemErrorText(::GetLastError())});
  }
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return false;
  }
  // The handle stays open until the process ends, which removes the mutex.
  return true;
}

// ---- Console ----

void UseUtf8Console() {
  ::SetConsoleOutputCP(CP_UTF8);
}

// ---- Processes ----

std::vector<std::string> RunningExecutableNames() {
  std::vector<std::string> names;
  const UniqueHandle snapshot = Owned(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return names;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    const size_t length = ::wcsnlen(entry.szExeFile, MAX_PATH);
    names.push_back(Utf8(std::wstring_view(entry.szExeFile, length)));
  }
  return names;
}

// ---- Windows only ----

namespace {

std::wstring RunningExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string ExecutableFileVersion() {
  const auto fail = [](DWORD error) {
    throw Error(
        TranslatableText("platform", "Die Versionsangaben des Programms können nicht gelesen werden: %1"),
        {SystemErrorText(error)});
  };
  const std::wstring executable = RunningExecutablePath();
  if (executable.empty()) fail(::GetLastError());
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(executable.c_str(), &ignored);
  if (size == 0) fail(::GetLastError());
  std::vector<BYTE> record(size);
  if (!::GetFileVersionInfoW(executable.c_str(), 0, size, record.data())) fail(::GetLastError());
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
      fixed == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
    fail(ERROR_RESOURCE_DATA_NOT_FOUND);
  }
  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                LOWORD(fixed->dwFileVersionLS));
  return text;
}

std::optional<FrameExtents> WindowFrameExtents(std::uintptr_t window) {
  const HWND handle = reinterpret_cast<HWND>(window);
  RECT outer{};
  RECT client{};
  POINT origin{0, 0};
  if (!::IsWindow(handle) || !::GetWindowRect(handle, &outer) || !::GetClientRect(handle, &client) ||
      !::ClientToScreen(handle, &origin)) {
    return std::nullopt;
  }
  return FrameExtents{static_cast<int>(origin.x - outer.left), static_cast<int>(origin.y - outer.top),
                      static_cast<int>(outer.right - (origin.x + client.right)),
                      static_cast<int>(outer.bottom - (origin.y + client.bottom))};
}

std::optional<std::string> PickFolder(const std::string& instruction) {
  // The new-style dialog needs COM in a single-threaded apartment; a window toolkit usually has set it up.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  const std::wstring title = Wide(instruction);
  BROWSEINFOW browse{};
  browse.hwndOwner = ::GetActiveWindow();
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON | BIF_RETURNONLYFSDIRS;
  std::optional<std::string> chosen;
  if (PIDLIST_ABSOLUTE item = ::SHBrowseForFolderW(&browse)) {
    std::wstring path(32768, L'\0');
    if (::SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) {
      path.resize(std::wcslen(path.c_str()));
      chosen = Utf8(path);
    }
    ::CoTaskMemFree(item);
  }
  if (SUCCEEDED(com)) ::CoUninitialize();
  return chosen;
}

void ShowErrorBox(const std::string& text, const std::string& caption) {
  ::MessageBoxW(::GetActiveWindow(), Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

void ReleaseFilePages(const void* data, std::size_t size) noexcept {
  SYSTEM_INFO system{};
  ::GetSystemInfo(&system);
  const auto page = static_cast<std::uintptr_t>(system.dwPageSize);
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + size) / page * page;
  // Unlocking pages that are not locked takes them out of the working set (and reports ERROR_NOT_LOCKED);
  // the image's pages come back from the executable's file on the next read.
  if (end > first) ::VirtualUnlock(reinterpret_cast<void*>(first), end - first);
}

}  // namespace quaystead::platform
