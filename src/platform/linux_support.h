#pragma once

// What the Linux files of this layer share (linux_support.cpp); not for other layers.

#include <filesystem>
#include <string>
#include <system_error>

#include "core/message.h"

namespace quaystead::platform {

// The reason an errno value gives: our own words for the common failures, the C library's for the others.
Message SystemErrorText(int error);
// The same for a standard library error code; a code of another kind than errno values in its own words.
Message SystemErrorText(const std::error_code& error);

// Puts the folder's entries (a rename into it, a new or a removed name) on the disk. A folder that cannot be
// opened or synced (a file system without it) is left to the system: the change itself is already made.
void SyncFolderOf(const std::filesystem::path& entry) noexcept;

// One of the user's base folders: the variable's value when it is an absolute path, else the folder below
// the home folder.
std::filesystem::path UserBaseFolder(const char* variable, const std::filesystem::path& belowHome);

}  // namespace quaystead::platform
