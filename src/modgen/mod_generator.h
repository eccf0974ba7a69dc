#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_values.h"
#include "modgen/mod_ops.h"

namespace quaystead {

// The parts of a run that depend on the machine and the moment. SystemGenerationSeams() gives the real ones;
// tests put fixed ones in. All three must be set.
struct ModGenerationSeams {
  // The login name of the current user; throws quaystead::Error when the system cannot tell it.
  std::function<std::string()> currentUserName;
  // The current moment.
  std::function<std::chrono::system_clock::time_point()> now;
  // The moment as the user's regional short date, a space and long time (the date alone at exactly midnight).
  std::function<std::string(std::chrono::system_clock::time_point)> localDateTimeText;
};

// The login name from the platform, the system clock and the platform's regional date and time text.
ModGenerationSeams SystemGenerationSeams();

struct ModGenerationInput {
  std::filesystem::path modsFolder;      // the game's mods folder (GameLocation + "mods")
  std::filesystem::path templateFolder;  // holds BuildingsShort.xml; receives Active.png and ModTestFile.xml
  std::string allImagePng;  // the stored PNG bytes of the image collection's picture "All", 128x128
  ModGenerationSeams seams = SystemGenerationSeams();
  // The player's own mods folder, <DocumentsFolder>/Anno 1800/mods, which the game reads as well; empty when
  // the Documents folder is not known.
  std::filesystem::path documentsModsFolder;
};

inline constexpr std::string_view kModFolderName = "[ZZZ Quaystead] Ranges and Capacities";
inline constexpr std::string_view kOlderModFolderName = "[ZZZoneQuaystead] Ranges and Capacities";
inline constexpr std::string_view kModId = "Quaystead Ranges and Capacities";
// The name the game's mod loader gives the mod in its log: "[" English category "] " English mod name.
inline constexpr std::string_view kModLoaderName = "[Quaystead] Values";
// The manifest's own version, major.minor.patch: the loader keeps the copy with the higher one when it finds
// the mod twice, and reads no fourth part. Raised by hand with each release that changes what the mod holds;
// the program's own version is another.
inline constexpr std::string_view kManifestVersion = "18.7.4";
// The loader's cache in the mods folder; it is rebuilt at the next start of the game.
inline constexpr std::string_view kModLoaderCacheName = ".cache";

// What a run did, for the window to tell the player.
struct ModGenerationResult {
  enum class Outcome {
    Written,       // the mod was written with `changedValues` values
    Removed,       // nothing differs from the game: the mod folder of an earlier run was removed
    NothingThere,  // nothing differs from the game and there was no mod folder
  };
  Outcome outcome = Outcome::NothingThere;
  int changedValues = 0;
  std::filesystem::path modFolder;
  // The loader's cache folder was there and could not be removed.
  bool cacheLeft = false;
  // Copies of this mod in the player's own mods folder, which the run leaves alone.
  std::vector<std::filesystem::path> otherCopies;
};

// modsFolder/"[ZZZ Quaystead] Ranges and Capacities"
std::filesystem::path ModFolderPath(const std::filesystem::path& modsFolder);
// modFolder/data/config/export/main/asset
std::filesystem::path AssetFolderPath(const std::filesystem::path& modFolder);

// The run of "Modifikation erzeugen", after the window has saved every value into the settings document. All
// or nothing for the mod: a kill or a full disk at any moment leaves the complete old mod or the complete new
// one, never a mix.
//  1. removes what an earlier killed run left in the mods folder (its staging folder) and deletes the older
//     mod folder "[ZZZoneQuaystead] Ranges and Capacities";
//  2. when no change marker of the snapshot is visible, removes ModFolder (RemoveModFolder), so that the game
//     runs with its own values again, and skips to step 6;
//  3. writes assets.xml in memory from the header and the table of ModOps (ModOpsOf, which reads the settings
//     document templateFolder/BuildingsShort.xml for the ordinary public-service rows);
//  4. writes the new asset folder with assets.xml, banner.png and the new modinfo.json into a staging folder
//     of the mods folder, then renames banner.png and modinfo.json into ModFolder and swaps the new asset
//     folder in for the old one (only it: other files in ModFolder stay), and deletes the old one;
//  5. writes templateFolder/ModTestFile.xml, a copy of assets.xml, and templateFolder/Active.png, the
//     manifest's picture, and deletes Active.png again;
//  6. removes the loader's cache folder modsFolder/.cache (a link as the link) and looks for copies of the
//     mod in documentsModsFolder, which it leaves alone.
// Below the mods folder only real folders are made, replaced and deleted: a link where the program expects
// its own folder (the mod folder, one on the way to the asset folder, the older mod folder) is an Error
// naming it. The first step that fails throws quaystead::Error with a German message; a failure in step 5 is
// reported after the mod is complete, every one of them in the message.
ModGenerationResult GenerateMod(const EditorValues& values, const ModGenerationInput& input);

// Removes what a run that was killed half-way left in the mods folder: the staging folder, the removed mod
// folder, and partial files in the mods folder, the mod folder and its asset folder. Every start does it, as
// does every run; links are removed as links. Whatever cannot be removed stays, without a report.
void RemoveRunLeftovers(const std::filesystem::path& modsFolder) noexcept;

// The number of values that differ from the game's: of the four item buildings, the 32 rows, the
// all-buildings value and the seven goods-control values.
int ChangedValueCount(const EditorValues& values);

// Removes the mod folder of earlier runs: a real folder is first renamed to a name the game's loader skips,
// then deleted, so the game never sees half of it; a link is removed as the link, never followed. False when
// there was nothing to remove; an Error when it cannot be removed.
bool RemoveModFolder(const std::filesystem::path& modsFolder);

// Folders in the player's own mods folder that hold this mod: named like ModFolder, or with a modinfo.json
// whose ModID is this mod's. Disabled folders (name starting with "-" or ".") and a folder that is the game's
// ModFolder itself (the two mods folders may be one) are left out. Nothing when the folder cannot be read.
std::vector<std::filesystem::path> OtherModCopies(const std::filesystem::path& documentsModsFolder,
                                                  const std::filesystem::path& modFolder);

// The six header comment lines at the top of assets.xml: a frame line of 124 characters, the text lines
// (padded with spaces to 119 characters, then "* -->"; a longer text gets no spaces), a frame line. The login
// name is trimmed of blanks and control characters, and both texts are made safe for a comment.
std::vector<std::string> ModHeaderLines(std::string_view dateTimeText, std::string_view userName);

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks) of the bytes, or of a whole file.
std::string Base64Text(std::string_view bytes);
std::string FileToBase64(const std::filesystem::path& file);

// The 46 lines of modinfo.json, each followed by CR LF, with the image's Base64 text.
std::string ModInfoText(std::string_view imageBase64);

}  // namespace quaystead
