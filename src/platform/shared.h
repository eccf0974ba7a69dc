#pragma once

// What the Linux and the Windows files of this layer share: the parts of their services that do not depend
// on the system, written once (files_common.cpp, registry_common.cpp), and the few calls through which those
// parts reach the system (in files_linux.cpp and files_windows.cpp). Not for other layers.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "core/message.h"

namespace quaystead::platform {

// ---- Files and folders (files_common.cpp) ----

// An Error: the file cannot be read, for the reason given.
[[noreturn]] void ThrowReadError(const std::filesystem::path& file, const Message& reason);
// The reasons a read gives of its own: more than `limit` bytes, no regular file, an end before `size` bytes.
Message TooLargeText(std::size_t limit);
Message NotRegularText();
Message EndsBeforeText(std::uint64_t size);

// The failures a player meets most, told in words of our own that the window translates: the system's own
// words are English on Linux and in the system's language on Windows, whatever language the window speaks.
enum class CommonFailure {
  kNotFound,
  kNoPermission,
  kNoSpace,
  kReadOnlyDrive,
  kIsAFolder,
  kNotAFolder,
  kExists,
  kLinkLoop,
  kNameTooLong,
};
Message CommonFailureText(CommonFailure failure);
// The C library's error number as one of those, if it is one (errno values, on Windows as well).
std::optional<CommonFailure> CommonFailureOfErrno(int error);

// An Error: the file cannot be written, for the system's reason.
[[noreturn]] void ThrowWriteError(const std::filesystem::path& file, const Message& reason);
// An Error: the file cannot be written, for it is no regular file of this name alone (a pipe, a device, a
// folder, a link, a file with another name elsewhere).
[[noreturn]] void ThrowNoRegularFileToWrite(const std::filesystem::path& file);
// An Error: the folder cannot be made, for the reason given.
[[noreturn]] void ThrowFolderNotMade(const std::filesystem::path& folder, const Message& reason);
// An Error: a link, or something that is no folder, stands where a folder is wanted; nothing is followed or
// replaced there.
[[noreturn]] void ThrowLinkInPlace(const std::filesystem::path& folder);
[[noreturn]] void ThrowNoFolderInPlace(const std::filesystem::path& folder);
// An Error: a file stands where a folder is to be made.
[[noreturn]] void ThrowFileInPlace(const std::filesystem::path& folder);
// An Error: `from` cannot be renamed to `to`, for the system's reason.
[[noreturn]] void ThrowNotRenamed(const std::filesystem::path& from, const std::filesystem::path& to,
                                  const Message& reason);

// Puts `replacement` in the place of the folder `target` by two renames, the old folder moved aside to
// "REPLACEMENT-old" first and then to `replacement`: for a moment `target` is missing. A failure of the
// second rename puts the old folder back and is thrown.
void SwapByMovingAside(const std::filesystem::path& replacement, const std::filesystem::path& target);

// Renames `from` back to `to` after a failed step, without a report (each system's files).
void PutBack(const std::filesystem::path& from, const std::filesystem::path& to) noexcept;

// Ends this process at once, as a kill from outside would (each system's files): the kill tests' seam.
void KillThisProcess() noexcept;

// ---- Registry (registry_common.cpp) ----

// An Error: the key was opened for reading only and cannot be made, or its value `name` changed.
[[noreturn]] void ThrowReadOnlyKey(const std::string& path);
enum class ValueChange { Write, Delete };
[[noreturn]] void ThrowReadOnlyValue(const std::string& path, const std::string& name, ValueChange change);

// ---- File pages (files_common.cpp) ----

// The pages of `page` bytes that lie wholly inside the `size` bytes at `data`: from `first` to `end`, none
// when end <= first.
struct PageSpan {
  std::uintptr_t first = 0;
  std::uintptr_t end = 0;
};
PageSpan WholePagesWithin(const void* data, std::size_t size, std::uintptr_t page);

}  // namespace quaystead::platform
