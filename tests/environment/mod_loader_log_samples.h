#pragma once

// Lines in the shape the game's mod loader writes to mod-loader.log, and a way to write a huge log, for the
// log tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace quaystead::loader_log_lines {

// A log of `size` bytes: `head`, zero bytes (sparse, so that next to nothing is written), then `tail`.
inline void WriteSparseFile(const std::filesystem::path& file, const std::string& head, std::uintmax_t size,
                            const std::string& tail) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << head;
  std::filesystem::resize_file(file, size - tail.size());
  std::ofstream(file, std::ios::binary | std::ios::app) << tail;
}

inline constexpr char kLoadOurs[] =
    "[2026-12-20 18:01:02.345] [info] Load [Quaystead] Values (18.7.3.4, Quaystead Ranges and Capacities) "
    "from "
    "C:\\Games\\Anno 1800\\mods\\[ZZZ Quaystead] Ranges and Capacities\r\n";
inline constexpr char kLoadOther[] =
    "[2026-12-20 18:01:02.300] [info] Load [Misc] InstantShipBuild (0.0.1, InstantShipBuild) from "
    "C:\\Users\\Public\\mod.io\\4169\\mods\\3595702\\InstantShipBuild\r\n";
inline constexpr char kOurWarning[] =
    "[2026-12-20 18:01:03.001] [warning] [Quaystead] Values: No matching node for Path "
    "\"//Asset[Values/Standard/GUID='1010372']/Values/ItemContainer\" (data/config/export/main/asset/"
    "assets.xml:40)\r\n";
// The public loader's own forms: a mod is named by its folder.
inline constexpr char kLoadingOurs[] =
    "[2026-12-20 18:01:02.340] [info] Loading mod [ZZZ Quaystead] Ranges and Capacities\r\n";
inline constexpr char kLoadingOther[] = "[2026-12-20 18:01:02.310] [info] Loading mod InstantShipBuild\r\n";
inline constexpr char kDisabledOurs[] =
    "[2026-12-20 18:01:02.320] [info] Disabled mod -[ZZZ Quaystead] Ranges and Capacities\r\n";
inline constexpr char kNoModsFound[] =
    "[2026-12-20 18:01:02.300] [info] No mods found in C:\\Users\\spieler\\Documents\\Anno 1800\\mods\r\n";
inline constexpr char kOurFolderWarning[] =
    "[2026-12-20 18:01:03.010] [warning] [ZZZ Quaystead] Ranges and Capacities: No matching node for Path "
    "\"//Asset[Values/Standard/GUID='1010372']/Values/ItemContainer\" (data/config/export/main/asset/"
    "assets.xml:40)\r\n";
inline constexpr char kOurNoModOpsRoot[] =
    "[2026-12-20 18:01:03.020] [error] [ZZZ Quaystead] Ranges and Capacities: Doesn't contain ModOps root "
    "node "
    "(data/config/export/main/asset/assets.xml:0)\r\n";
inline constexpr char kOurParseFailure[] =
    "[2026-12-20 18:01:03.030] [error] [ZZZ Quaystead] Ranges and Capacities: data/config/export/main/asset/"
    "assets.xml Failed to parse: Error parsing end element tag\r\n";
inline constexpr char kOurOpenFailure[] =
    "[2026-12-20 18:01:03.040] [error] [ZZZ Quaystead] Ranges and Capacities: Failed to open "
    "data/config/export/main/asset/assets.xml\r\n";
// Another mod's error that quotes our folder's name inside its own message.
inline constexpr char kOtherErrorNamingOurs[] =
    "[2026-12-20 18:01:03.050] [error] InstantShipBuild: Failed to open C:\\Games\\Anno 1800\\mods\\"
    "[ZZZ Quaystead] Ranges and Capacities\\data\\x.xml\r\n";
inline constexpr char kOtherWarning[] =
    "[2026-12-20 18:01:03.002] [warning] [Misc] Buildable Residences: No matching node for Path \"//x\"\r\n";

}  // namespace quaystead::loader_log_lines
