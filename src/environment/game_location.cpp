#include "environment/game_location.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "environment/game_stores.h"
#include "platform/platform.h"

namespace quaystead::environment {

namespace {

using platform::RegistryAccess;
using platform::RegistryHive;
using platform::RegistryKey;

constexpr char kDelimiter = static_cast<char>(std::filesystem::path::preferred_separator);

// Folder + delimiter + the parts; the folder text is used as it stands, even when it is empty.
std::string Joined(const std::string& folder, std::initializer_list<const char*> parts) {
  std::string path = folder;
  for (const char* part : parts) path += kDelimiter + std::string(part);
  return path;
}

// A folder given as text; the empty text names no folder (not the current one).
bool HoldsGameAt(const std::string& gameLocation) {
  return !gameLocation.empty() && HoldsGame(PathFromUtf8(gameLocation));
}

// A mods folder whose path cannot name a folder at all (malformed, too long, or on a drive that does not
// exist) stops the start-up. One that cannot be made for another reason, missing rights say, is no reason to
// stop here: writing the mod reports it when the player creates one.
void CreateFolderIfMissing(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(PathFromUtf8(folder), error);
  if (error == std::errc::no_such_file_or_directory || error == std::errc::invalid_argument ||
      error == std::errc::filename_too_long) {
    throw Error(
        TranslatableText("environment",
                         "Der Mod-Ordner „%1“ kann nicht angelegt werden: Der Pfad ist ungültig, oder "
                         "sein Laufwerk ist nicht vorhanden."),
        {folder});
  }
}

std::string WithSystemDelimiters(std::string path) {
  for (char& c : path) {
    if (c == '/') c = kDelimiter;
  }
  return path;
}

// Drops the last character, a whole UTF-8 sequence when it is one.
std::string WithoutLastCharacter(std::string text) {
  while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

std::string& RecordKeyPathInUse() {
  static std::string keyPath = kRecordKeyPath;
  return keyPath;
}

std::string ReadInstallDir(const char* keyPath) {
  const RegistryKey key(RegistryHive::LocalMachine, keyPath, RegistryAccess::Read, false);
  return key.ReadString(kInstallDirValue);
}

}  // namespace

const std::string& RecordKeyPath() {
  return RecordKeyPathInUse();
}

void UseRecordKeyPath(std::string keyPath) {
  RecordKeyPathInUse() = std::move(keyPath);
}

std::optional<GameFolders> LocateGame(const std::string& programFolder, const std::string& version,
                                      const GameLocationDialogs& dialogs) {
  GameFolders::Source foundBy = GameFolders::Source::kRecord;
  std::string gameLocation;
  {
    const RegistryKey record(RegistryHive::CurrentUser, RecordKeyPath(), RegistryAccess::Full, false);
    gameLocation = record.ReadString("GameLocation");
  }
  bool found = HoldsGameAt(gameLocation);
  const bool recordWasValid = found;
  if (!found && platform::RegistryKeyExists(RegistryHive::CurrentUser, RecordKeyPath())) {
    platform::DeleteRegistryKey(RegistryHive::CurrentUser, RecordKeyPath());
  }

  // The game's own keys are trusted as they are: a folder found there is used even without the executable.
  if (!found) {
    gameLocation = WithSystemDelimiters(ReadInstallDir(kInstallerKeyPath));
    if (!gameLocation.empty()) {
      CreateFolderIfMissing(Joined(gameLocation, {"mods"}));
      found = true;
      foundBy = GameFolders::Source::kInstallerKey;
    }
  }
  if (!found) {
    // The launcher writes its install folder with a trailing delimiter.
    gameLocation = WithSystemDelimiters(WithoutLastCharacter(ReadInstallDir(kLauncherKeyPath)));
    if (!gameLocation.empty()) {
      CreateFolderIfMissing(Joined(gameLocation, {"mods"}));
      found = true;
      foundBy = GameFolders::Source::kLauncherKey;
    }
  }
  // The stores' records come only after the game's keys, and only the executable makes a folder count.
  if (!found) {
    if (const std::optional<std::filesystem::path> store = FindGameInStores()) {
      gameLocation = PathToUtf8(*store);
      found = true;
      foundBy = GameFolders::Source::kStore;
    }
  }
  if (!found) {
    gameLocation = dialogs.pickFolder(kPickerInstruction).value_or("");
    if (!HoldsGameAt(gameLocation)) {
      dialogs.showError(kNotTheGameFolder, kStartupErrorCaption);
      return std::nullopt;
    }
    foundBy = GameFolders::Source::kPicked;
  }

  GameFolders folders{gameLocation, Joined(gameLocation, {"mods"}),
                      PathToUtf8(GameDocumentsFolder(PathFromUtf8(gameLocation))), foundBy};
  CreateFolderIfMissing(folders.modsFolder);

  RegistryKey record(RegistryHive::CurrentUser, RecordKeyPath(), RegistryAccess::Full, true);
  std::vector<std::pair<std::string, std::string>> values = {{"GameLocation", folders.gameLocation},
                                                             {"PRGPath", programFolder},
                                                             {"MODPath", folders.modsFolder},
                                                             {"DPVer", version},
                                                             {"Company", kCompany},
                                                             {"TimeStamp", TodayText()}};
  if (!folders.documentsFolder.empty()) values.emplace_back(kDocumentsFolderValue, folders.documentsFolder);
  // A record that already holds every value as it is is left alone: each write of it is a durable replacement
  // of the whole file, and a command or start on the same day would only write it again unchanged.
  const bool unchanged = std::all_of(values.begin(), values.end(), [&record](const auto& value) {
    return record.ReadString(value.first) == value.second;
  });
  if (!unchanged) record.WriteStrings(values);
  // A record kept from an earlier start may name a Documents folder that is gone.
  if (folders.documentsFolder.empty() && recordWasValid) record.DeleteValue(kDocumentsFolderValue);
  return folders;
}

std::string TodayText() {
  // The date formatted alone: taking today's midnight and formatting it as date and time gave a time of day
  // where midnight does not exist (America/Havana on 8 March 2026 starts at 01:00).
  return platform::LocalDateText(std::chrono::system_clock::now());
}

}  // namespace quaystead::environment
