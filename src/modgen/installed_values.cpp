#include "modgen/installed_values.h"

#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "core/error.h"
#include "settings/buildings_document.h"

namespace quaystead {
namespace {

// The installed number of the row, when the game states one as a whole number.
std::optional<std::string> InstalledNumber(const gamedata::GameValues& game, const RowValueSource& source) {
  const gamedata::AssetAnswer* answer = game.Find(source.guid, source.path);
  if (!answer || !answer->value) return std::nullopt;
  try {
    return std::to_string(TextToInt(*answer->value));
  } catch (const Error&) {
    return std::nullopt;
  }
}

}  // namespace

int ApplyInstalledValues(const std::filesystem::path& templateFolder, const gamedata::GameValues& game,
                         const std::vector<RowValueSource>& sources) {
  const std::filesystem::path installedFile = templateFolder / kInstalledOriginalFileName;
  const std::filesystem::path settingsFile = SettingsFile(templateFolder);
  // What the window compared with until now: the previous installed document, else the shipped one.
  const std::filesystem::path previousFile = OriginalFile(templateFolder);
  const bool hadInstalled = previousFile == installedFile;
  const BuildingsDocument previous = LoadBuildingsDocument(previousFile);
  BuildingsDocument installed = LoadBuildingsDocument(templateFolder / kShippedOriginalFileName);
  BuildingsDocument settings = LoadBuildingsDocument(settingsFile);

  int followed = 0;
  bool installedChanged = !hadInstalled;
  for (const RowValueSource& source : sources) {
    const std::optional<std::string> number = InstalledNumber(game, source);
    if (!number) continue;
    const BuildingRow installedRow = RowOfTypeAt(installed, source.type, source.index);
    SetAttributeAt(installedRow, kFirstValuePosition, *number);
    const std::string before =
        AttributeAt(RowOfTypeAt(previous, source.type, source.index), kFirstValuePosition);
    if (before != *number) installedChanged = true;
    const BuildingRow settingsRow = RowOfTypeAt(settings, source.type, source.index);
    const std::string current = AttributeAt(settingsRow, kFirstValuePosition);
    if (current == before && current != *number) {
      SetAttributeAt(settingsRow, kFirstValuePosition, *number);
      ++followed;
    }
  }
  // The settings first: should the second write fail, the next start compares with the old document again and
  // finds the settings already following.
  if (followed > 0) SaveBuildingsDocument(settings, settingsFile);
  if (installedChanged) SaveBuildingsDocument(installed, installedFile);
  return followed;
}

void ForgetInstalledValues(const std::filesystem::path& templateFolder) {
  std::error_code error;
  std::filesystem::remove(templateFolder / kInstalledOriginalFileName, error);
}

}  // namespace quaystead
