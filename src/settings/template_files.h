#pragma once

#include <filesystem>

// The documents of the template folder (XMLG) and which of them holds the game's own values.
namespace quaystead {

// The player's values: what the window shows and saves, and what the mod is made from.
inline constexpr char kSettingsFileName[] = "BuildingsShort.xml";
// The game's values as shipped with the program; never written.
inline constexpr char kShippedOriginalFileName[] = "BuildingsShortOrg.xml";
// While the installed game's values are known, the original document of the installed game beside the shipped
// one: the shipped one with every row the game knows given the game's number.
inline constexpr char kInstalledOriginalFileName[] = "BuildingsShortGame.xml";

std::filesystem::path SettingsFile(const std::filesystem::path& templateFolder);
// The document of the game's own values, which the window compares with and resets to: the installed game's
// while it is there, else the shipped one.
std::filesystem::path OriginalFile(const std::filesystem::path& templateFolder);

}  // namespace quaystead
