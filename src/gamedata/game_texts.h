#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/game_archives.h"

namespace quaystead::gamedata {

// The game's own texts, one file for each of its languages: data/config/gui/texts_<language>.xml, every text
// keyed by GUID. A building's name is the text of its asset's GUID.

// The game's name of the language its texts file is named after ("french", "brazilian") for a window
// language's code ("fr", "pt_BR"); empty for a code the game has no texts for.
std::string_view GameTextsLanguage(std::string_view languageCode);
// The window languages the game has texts for, by their game names, each once.
const std::vector<std::string>& GameTextsLanguages();
// "data/config/gui/texts_french.xml"
std::string GameTextsPath(std::string_view gameLanguage);

// The texts of the wanted GUIDs from a texts file's bytes (UTF-8 with or without a byte order mark, or UTF-16
// told by its mark); `where` names the file in the Error when the bytes are no texts file.
std::map<std::string, std::string> ParseGameTexts(std::string bytes, const std::string& where,
                                                  const std::set<std::string>& guids);

// The texts of the wanted GUIDs from the newest texts file of the language; a GUID the file lacks, or whose
// text is empty, is left out. Nothing when the archives hold no texts file for the language. An Error naming
// the file and its archive when the file is damaged (or an archive that had to be read is).
std::map<std::string, std::string> ExtractGameTexts(ArchiveStack& archives, std::string_view gameLanguage,
                                                    const std::set<std::string>& guids);

// The game's names of the wanted GUIDs in every window language, as the values cache keeps them: by the
// game's name of the language, and for a language whose texts file is damaged the file that is.
struct GameNames {
  std::map<std::string, std::map<std::string, std::string>> names;  // language -> GUID -> name
  std::map<std::string, std::string> damaged;                       // language -> "data3.rda: data/...xml"
  bool read = false;  // the archives were looked at for the names (a cache of an earlier version was not)
  friend bool operator==(const GameNames&, const GameNames&) = default;
};
GameNames ExtractGameNames(ArchiveStack& archives, const std::set<std::string>& guids);

}  // namespace quaystead::gamedata
