#include "environment/game_stores.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/text.h"
#include "environment/key_values.h"
#include "platform/platform.h"

namespace quaystead::environment {

namespace {

namespace fs = std::filesystem;

constexpr char kSteamAppId[] = "916440";
// The stores' files are a few kilobytes (a library list with thousands of apps some hundred): a larger file
// is no such file, and the reader's memory stays bounded.
constexpr std::size_t kLargestStoreFile = 4u << 20;
// installed.json and Epic's manifests are two or three levels deep.
constexpr std::size_t kDeepestJson = 64;

// A path as a store wrote it, with the system's delimiters (Steam's SteamPath has "/" on Windows too).
fs::path StorePath(std::string_view text) {
  fs::path path = PathFromUtf8(text);
  path.make_preferred();
  return path;
}

bool IsFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// The path with every link and "." or ".." resolved, to tell whether two paths lead to one folder; the path
// itself when that fails.
fs::path RealPath(const fs::path& path) {
  std::error_code error;
  fs::path real = fs::canonical(path, error);
  return error ? path.lexically_normal() : real;
}

// Adds the path unless a path already there leads to the same folder.
void AddOnce(std::vector<fs::path>& paths, std::vector<fs::path>& realPaths, const fs::path& path) {
  fs::path real = RealPath(path);
  if (std::find(realPaths.begin(), realPaths.end(), real) != realPaths.end()) return;
  realPaths.push_back(std::move(real));
  paths.push_back(path);
}

// The file's content; nothing when it is missing, unreadable, no regular file or too large.
std::optional<std::string> ReadStoreFile(const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return std::nullopt;
  try {
    return platform::ReadFileBytes(file, kLargestStoreFile);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

std::optional<KeyValues> ReadKeyValues(const fs::path& file) {
  const std::optional<std::string> text = ReadStoreFile(file);
  if (!text) return std::nullopt;
  return KeyValues::Parse(*text);
}

// True when arrays and objects nest deeper than the limit; strings are skipped. Checked before the JSON is
// parsed, so a hostile file cannot make the parser build millions of nested values.
bool NestedDeeperThan(std::string_view json, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return false;
}

// The JSON document in the file, its objects' keys in file order; nothing when it is missing or malformed.
std::optional<nlohmann::ordered_json> ReadJson(const fs::path& file) {
  const std::optional<std::string> text = ReadStoreFile(file);
  if (!text || NestedDeeperThan(*text, kDeepestJson)) return std::nullopt;
  nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
  if (document.is_discarded()) return std::nullopt;
  return document;
}

std::string JsonText(const nlohmann::ordered_json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool JsonTrue(const nlohmann::ordered_json& object, const char* key) {
  const auto found = object.find(key);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

bool IsNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

#ifdef _WIN32

void AddSteamFolderFromRegistry(std::vector<fs::path>& folders, platform::RegistryHive hive, const char* key,
                                const char* value) {
  const platform::RegistryKey opened(hive, key, platform::RegistryAccess::Read, false);
  const std::string text = opened.ReadString(value);
  if (!text.empty()) folders.push_back(StorePath(text));
}

std::vector<fs::path> SteamFolderCandidates() {
  using platform::RegistryHive;
  std::vector<fs::path> folders;
  AddSteamFolderFromRegistry(folders, RegistryHive::LocalMachine, "SOFTWARE\\WOW6432Node\\Valve\\Steam",
                             "InstallPath");
  AddSteamFolderFromRegistry(folders, RegistryHive::LocalMachine, "SOFTWARE\\Valve\\Steam", "InstallPath");
  // Steam writes this one with forward slashes.
  AddSteamFolderFromRegistry(folders, RegistryHive::CurrentUser, "SOFTWARE\\Valve\\Steam", "SteamPath");
  return folders;
}

#else

// An environment variable that names an absolute folder; empty otherwise.
fs::path AbsoluteFolderVariable(const char* name) {
  const std::optional<std::string> value = platform::EnvironmentVariable(name);
  if (!value || value->empty() || value->front() != '/') return {};
  return StorePath(*value);
}

std::vector<fs::path> SteamFolderCandidates() {
  const fs::path home = platform::KnownFolderPath(platform::KnownFolder::Home);
  fs::path data = AbsoluteFolderVariable("XDG_DATA_HOME");
  if (data.empty()) data = home / ".local" / "share";
  const fs::path flatpak = home / ".var" / "app" / "com.valvesoftware.Steam";
  std::vector<fs::path> folders;
  if (fs::path steamDir = AbsoluteFolderVariable("STEAM_DIR"); !steamDir.empty()) folders.push_back(steamDir);
  for (const fs::path& folder : {flatpak / ".local" / "share" / "Steam", flatpak / ".steam" / "steam",
                                 flatpak / ".steam" / "root", data / "Steam", home / ".steam" / "steam",
                                 home / ".steam" / "root", home / ".steam" / "debian-installation",
                                 home / "snap" / "steam" / "common" / ".local" / "share" / "Steam"}) {
    folders.push_back(folder);
  }
  return folders;
}

#endif

}  // namespace

bool HoldsGame(const fs::path& folder) {
  std::error_code ignored;
  return !folder.empty() && fs::is_regular_file(folder / "Bin" / "Win64" / "Anno1800.exe", ignored);
}

std::vector<fs::path> SteamFolders() {
  std::vector<fs::path> folders;
  std::vector<fs::path> realPaths;
  for (const fs::path& candidate : SteamFolderCandidates()) {
    if (IsFolder(candidate / "steamapps")) AddOnce(folders, realPaths, candidate);
  }
  return folders;
}

std::vector<fs::path> SteamLibraries(const fs::path& steamFolder) {
  std::vector<fs::path> listed;
  if (const std::optional<KeyValues> document =
          ReadKeyValues(steamFolder / "steamapps" / "libraryfolders.vdf")) {
    // "LibraryFolders" in the old layout, "libraryfolders" in the new: keys compare without letter case.
    if (const std::optional<KeyValues::Entry> libraries = document->Root().Child("libraryfolders")) {
      for (const KeyValues::Entry& library : libraries->Children()) {
        // Besides the numbered libraries the old layout has entries such as "TimeNextStatsReport".
        if (!IsNumber(library.Key())) continue;
        const std::string_view path = library.IsObject() ? library.ChildText("path") : library.Text();
        if (!path.empty()) listed.push_back(StorePath(path));
      }
    }
  }
  std::vector<fs::path> libraries;
  std::vector<fs::path> realPaths;
  const fs::path steamReal = RealPath(steamFolder);
  if (std::none_of(listed.begin(), listed.end(),
                   [&steamReal](const fs::path& path) { return RealPath(path) == steamReal; })) {
    AddOnce(libraries, realPaths, steamFolder);
  }
  for (const fs::path& library : listed) AddOnce(libraries, realPaths, library);
  return libraries;
}

std::optional<fs::path> SteamGameFolder(const fs::path& library) {
  const fs::path steamapps = library / "steamapps";
  const std::optional<KeyValues> manifest =
      ReadKeyValues(steamapps / (std::string("appmanifest_") + kSteamAppId + ".acf"));
  if (!manifest) return std::nullopt;
  const std::optional<KeyValues::Entry> state = manifest->Root().Child("AppState");
  if (!state) return std::nullopt;
  // One folder name below common: a name with a delimiter, a drive or ".." would lead out of the library.
  const std::string_view installDir = state->ChildText("installdir");
  if (installDir.empty() || installDir == "." || installDir == ".." ||
      installDir.find_first_of("/\\") != std::string_view::npos) {
    return std::nullopt;
  }
  const fs::path name = StorePath(installDir);
  if (name.has_root_name() || name.has_root_directory()) return std::nullopt;
  return steamapps / "common" / name;
}

std::vector<fs::path> EpicGameFolders() {
  std::vector<fs::path> folders;
#ifdef _WIN32
  std::vector<fs::path> manifestFolders;
  std::vector<fs::path> realPaths;
  {
    const platform::RegistryKey launcher(platform::RegistryHive::LocalMachine,
                                         "SOFTWARE\\WOW6432Node\\Epic Games\\EpicGamesLauncher",
                                         platform::RegistryAccess::Read, false);
    const std::string appData = launcher.ReadString("AppDataPath");
    if (!appData.empty()) AddOnce(manifestFolders, realPaths, StorePath(appData) / "Manifests");
  }
  if (const fs::path programData = platform::KnownFolderPath(platform::KnownFolder::ProgramData);
      !programData.empty()) {
    AddOnce(manifestFolders, realPaths, programData / "Epic" / "EpicGamesLauncher" / "Data" / "Manifests");
  }
  for (const fs::path& manifestFolder : manifestFolders) {
    // The files are named after each install's GUID: sorted, the order is the same at every start.
    std::vector<fs::path> manifests;
    std::error_code error;
    for (fs::directory_iterator it(manifestFolder, error), end; !error && it != end; it.increment(error)) {
      if (it->path().extension() == ".item") manifests.push_back(it->path());
    }
    std::sort(manifests.begin(), manifests.end());
    for (const fs::path& file : manifests) {
      const std::optional<nlohmann::ordered_json> manifest = ReadJson(file);
      if (!manifest || !manifest->is_object() || JsonTrue(*manifest, "bIsIncompleteInstall")) continue;
      const std::string location = JsonText(*manifest, "InstallLocation");
      if (!location.empty()) folders.push_back(StorePath(location));
    }
  }
#else
  const fs::path home = platform::KnownFolderPath(platform::KnownFolder::Home);
  fs::path config = AbsoluteFolderVariable("XDG_CONFIG_HOME");
  if (config.empty()) config = home / ".config";
  const fs::path legendaryInHeroic = fs::path("heroic") / "legendaryConfig" / "legendary" / "installed.json";
  for (const fs::path& file :
       {config / legendaryInHeroic,
        home / ".var" / "app" / "com.heroicgameslauncher.hgl" / "config" / legendaryInHeroic,
        config / "legendary" / "installed.json"}) {
    const std::optional<nlohmann::ordered_json> installed = ReadJson(file);
    if (!installed || !installed->is_object()) continue;
    for (const auto& [appName, install] : installed->items()) {
      if (!install.is_object() || JsonTrue(install, "is_dlc")) continue;
      const std::string location = JsonText(install, "install_path");
      if (!location.empty()) folders.push_back(StorePath(location));
    }
  }
#endif
  return folders;
}

std::optional<fs::path> FindGameInStores() {
  std::vector<fs::path> searched;
  for (const fs::path& steamFolder : SteamFolders()) {
    for (const fs::path& library : SteamLibraries(steamFolder)) {
      // Two Steam folders may list one library.
      const fs::path real = RealPath(library);
      if (std::find(searched.begin(), searched.end(), real) != searched.end()) continue;
      searched.push_back(real);
      const std::optional<fs::path> game = SteamGameFolder(library);
      if (game && HoldsGame(*game)) return game;
    }
  }
  for (const fs::path& folder : EpicGameFolders()) {
    if (HoldsGame(folder)) return folder;
  }
  return std::nullopt;
}

fs::path GameDocumentsFolder(const fs::path& gameLocation) {
#ifdef _WIN32
  (void)gameLocation;
  return platform::KnownFolderPath(platform::KnownFolder::Documents);
#else
  const fs::path game = gameLocation.has_filename() ? gameLocation : gameLocation.parent_path();
  const fs::path common = game.parent_path();
  const fs::path steamapps = common.parent_path();
  if (common.filename() != "common" || steamapps.filename() != "steamapps") return {};
  // Proton gives every game a Windows prefix of its own in the library that holds it.
  const fs::path documents =
      steamapps / "compatdata" / kSteamAppId / "pfx" / "drive_c" / "users" / "steamuser" / "Documents";
  return IsFolder(documents) ? documents : fs::path();
#endif
}

}  // namespace quaystead::environment
