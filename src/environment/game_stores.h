#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// Where the stores keep their records of the game's installation: Steam (its own folders, its libraries and
// the game's app manifest in each), Epic Games Store on Windows (the launcher's manifests) and, on Linux, the
// Heroic launcher and legendary (their installed.json). Every file there is read as untrusted: a file that
// cannot be read, is too large or is malformed gives no candidate, and the search goes on.
namespace quaystead::environment {

// True when the folder holds the game's executable, Bin/Win64/Anno1800.exe.
bool HoldsGame(const std::filesystem::path& folder);

// Steam's own folders that exist (each holds steamapps), in the order they are searched, each once even
// when several paths lead to it. Windows: the registry's InstallPath (64-bit and 32-bit view of the local
// machine), then the user's SteamPath. Linux: $STEAM_DIR, the Flatpak's folders, $XDG_DATA_HOME/Steam
// (~/.local/share/Steam), ~/.steam/steam, ~/.steam/root, ~/.steam/debian-installation, the Snap's folder.
std::vector<std::filesystem::path> SteamFolders();

// The Steam folder's libraries in the order of its steamapps/libraryfolders.vdf (the old layout of bare
// paths and the new one of objects with "path"), each once. The Steam folder itself is a library: where the
// file does not list it (the old layout never does), it comes first. Only the Steam folder when the file is
// missing or malformed.
std::vector<std::filesystem::path> SteamLibraries(const std::filesystem::path& steamFolder);

// The game's folder in a Steam library, steamapps/common/<installdir> after the library's app manifest
// steamapps/appmanifest_916440.acf. Nothing without a manifest, when it is malformed, or when its
// installdir is not one plain folder name.
std::optional<std::filesystem::path> SteamGameFolder(const std::filesystem::path& library);

// The folders that Epic's store side lists as installs, in order. Windows: the install locations of the Epic
// launcher's manifests (its AppDataPath's Manifests folder, then ProgramData's), without incomplete
// installs. Linux: the install paths of installed.json from Heroic (native and Flatpak) and from legendary,
// without DLCs.
std::vector<std::filesystem::path> EpicGameFolders();

// The first folder that holds the game: Steam's libraries (Steam folder by Steam folder, each in its file's
// order), then Epic's store side. Nothing when none does.
std::optional<std::filesystem::path> FindGameInStores();

// The player's Documents folder as the game sees it, where it keeps its log and the second mods folder.
// Windows: the user's known Documents folder. Linux: the Documents folder in the game's Proton prefix when
// the game stands in a Steam library (<library>/steamapps/common/<folder>) and that folder exists. Empty when
// unknown.
std::filesystem::path GameDocumentsFolder(const std::filesystem::path& gameLocation);

}  // namespace quaystead::environment
