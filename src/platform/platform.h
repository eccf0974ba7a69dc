#pragma once

// The operating-system services the program uses, one implementation file per OS (platform_linux.cpp,
// platform_windows.cpp). Only the standard library here: this layer is also built and tested without Qt.
// Texts and paths cross this interface as UTF-8.

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaystead::platform {

// ---- Files and folders ----

// Failures that the player has to know about are thrown as quaystead::Error (settings/error.h) with a German
// message that names the file or folder.

bool FolderExists(const std::filesystem::path& folder);

// Creates the folder together with every missing folder above it; an Error when that fails.
void CreateFolders(const std::filesystem::path& folder);

// Deletes the folder with everything in it, bottom-up, the folder itself last. A link is removed itself and
// never followed, so a link that points elsewhere cannot empty the folder it points to. Read-only files and
// folders are made writable first. Whatever cannot be deleted stays where it is, without a report. A path
// that is a link is removed as a link; a missing path is nothing to do.
void DeleteFolderTree(const std::filesystem::path& folder) noexcept;

// The whole content of the file as bytes; an Error when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);

// Replaces the file with exactly these bytes. The bytes go into a new file beside it that is then renamed
// over the old one, so a write that fails leaves an earlier file as it was. An Error when that fails.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Deletes one file (a link itself); false when it cannot, true when it is gone or was never there.
bool RemoveFile(const std::filesystem::path& file) noexcept;

// ---- User and clock ----

// The login name of the user the program runs as (on Linux the effective user's name in the user database),
// with leading and trailing blanks and control characters removed. An Error when the system cannot tell it.
std::string CurrentUserName();

// The moment as local date and time in the user's regional formats: the short date, one space, the long time
// (on Linux LC_TIME's "%x" and "%X"; a German locale gives "20.12.2026 04:28:00"). At exactly midnight the
// time is left out and the text is the date alone.
std::string LocalDateTimeText(std::chrono::system_clock::time_point moment);

// ---- Registry ----

// ---- Single instance ----

// ---- Processes ----

}  // namespace quaystead::platform
