#pragma once

#include <filesystem>
#include <vector>

namespace quaystead {

// The menu entry and icon of the portable program for the current user only, as a Steam Deck player needs
// them in desktop mode: $XDG_DATA_HOME/applications/net.larchwick.Quaystead.desktop (~/.local/share when
// XDG_DATA_HOME is unset), starting the executable given by its absolute path, and the program's icon in
// $XDG_DATA_HOME/icons/hicolor/<size>x<size>/apps at 48, 128 and 256 pixels. Each file is written whole; the
// icons first, so that the menu never shows the entry without its icon. The files written; an Error naming
// the file that could not be.
std::vector<std::filesystem::path> InstallDesktopEntry(const std::filesystem::path& executable);

// Removes what InstallDesktopEntry writes, the entry first; the folders stay (other programs' files live in
// them). The files that were there and are gone.
std::vector<std::filesystem::path> RemoveDesktopEntry();

// The files InstallDesktopEntry writes: the entry, then the icons. An Error where the system has no user data
// folder for them (Windows).
std::vector<std::filesystem::path> DesktopEntryFiles();

}  // namespace quaystead
