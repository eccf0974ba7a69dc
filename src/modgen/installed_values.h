#pragma once

#include <filesystem>
#include <vector>

#include "gamedata/game_values_cache.h"
#include "modgen/mod_op_targets.h"
#include "settings/template_files.h"

namespace quaystead {

// Beside the shipped original document (kShippedOriginalFileName, which stays as it is) the template folder
// holds, while the installed game's values are known, the original document of the installed game
// (kInstalledOriginalFileName). The window compares with it and resets to it (OriginalFile).
// The installed values read from the archives, and the archives they came from.
inline constexpr char kGameValuesCacheFileName[] = "GameValues.xml";

// Writes the installed original document from the game's values. Every number of the settings document
// (BuildingsShort.xml) that the player left as it was, equal to what the window compared it with before (the
// previous installed document, else the shipped one), takes the installed number, so that an untouched value
// follows the game and shows no change marker. A number the player changed stays. Each file is replaced whole
// and only when it changes. The number of settings values that followed.
int ApplyInstalledValues(const std::filesystem::path& templateFolder, const gamedata::GameValues& game,
                         const std::vector<RowValueSource>& sources);

// No installed values (no archives found): the window compares with the shipped document again.
void ForgetInstalledValues(const std::filesystem::path& templateFolder);

}  // namespace quaystead
