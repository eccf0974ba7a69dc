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
inline constexpr char kOtherWarning[] =
    "[2026-12-20 18:01:03.002] [warning] [Misc] Buildable Residences: No matching node for Path \"//x\"\r\n";

}  // namespace quaystead::loader_log_lines
