// Files and folders on Windows: reading, writing all or nothing, deleting without following a link.

#include "platform/platform.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "platform/shared.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

namespace {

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
    ThrowFolderNotMade(folder, SystemErrorText(lastFailure));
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

UniqueHandle OpenForReading(const std::filesystem::path& file) {
  UniqueHandle handle =
      Owned(::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle) ThrowReadError(file, SystemErrorText(::GetLastError()));
  return handle;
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
    ThrowReadError(file, NotRegularText());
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
      ThrowReadError(file_, EndsBeforeText(offset + count));
    }
    into += got;
    offset += got;
    count -= got;
  }
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](DWORD error) { ThrowWriteError(file, SystemErrorText(error)); };
  // A folder in the file's place is said to be one before anything is written beside it: the replacement
  // would fail only at the end, and with "access denied", which names no reason a player could act on.
  const DWORD inPlace = ::GetFileAttributesW(file.c_str());
  if (inPlace != kNoAttributes && (inPlace & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
      (inPlace & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    ThrowWriteError(file, CommonFailureText(CommonFailure::kIsAFolder));
  }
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
        ThrowFolderNotMade(current, SystemErrorText(error));
      }
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
      ThrowLinkInPlace(current);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
      ThrowFileInPlace(current);
    }
  }
}

Message FileSystemFailureText(const std::error_code& error) {
  // The standard library reports what the system said as its error code (system category) and what the C
  // library said as an errno value.
  if (error.category() == std::system_category()) return SystemErrorText(static_cast<DWORD>(error.value()));
  if (error.category() == std::generic_category()) {
    if (const std::optional<CommonFailure> common = CommonFailureOfErrno(error.value()))
      return CommonFailureText(*common);
  }
  return error.message();
}

void RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  FileSystemStep("rename", to);
  if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ThrowNotRenamed(from, to, SystemErrorText(::GetLastError()));
  }
}

void SwapInFolder(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  const DWORD attributes = ::GetFileAttributesW(target.c_str());
  if (attributes == kNoAttributes) {
    RenameEntry(replacement, target);
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    ThrowLinkInPlace(target);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    ThrowNoFolderInPlace(target);
  }
  // Windows cannot exchange two folders in one step: the old one is moved aside first.
  SwapByMovingAside(replacement, target);
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](DWORD error) { ThrowWriteError(file, SystemErrorText(error)); };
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
    ThrowNoRegularFileToWrite(file);
  }
  DWORD written = 0;
  if (!::WriteFile(handle.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
    fail(::GetLastError());
  if (written != bytes.size()) fail(ERROR_DISK_FULL);
}

void PutBack(const std::filesystem::path& from, const std::filesystem::path& to) noexcept {
  ::MoveFileExW(from.c_str(), to.c_str(), 0);
}

void KillThisProcess() noexcept {
  ::TerminateProcess(::GetCurrentProcess(), 9);
}

}  // namespace quaystead::platform
