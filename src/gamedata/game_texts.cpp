/*
 * Maps window language codes to the game's language names and pulls the texts of chosen GUIDs out
 * of the game's XML text files. ExtractGameNames runs ExtractGameTexts for each window language,
 * which finds the file in the archive stack and passes its bytes to ParseGameTexts. A failure in
 * one language is recorded and does not keep the others from being read.
 */
#include "gamedata/game_texts.h"

#include <pugixml.hpp>

#include <array>
#include <exception>
#include <utility>

#include "core/error.h"
#include "core/text.h"

namespace quaystead::gamedata {
namespace {

struct TextsLanguage {
  std::string_view code;
  std::string_view game;
};

// The window's languages and the later ones the game has texts for (their fonts are still to come).
constexpr std::array<TextsLanguage, 12> kTextsLanguages = {{{"de", "german"},
                                                            {"en", "english"},
                                                            {"fr", "french"},
                                                            {"it", "italian"},
                                                            {"es", "spanish"},
                                                            {"pl", "polish"},
                                                            {"ru", "russian"},
                                                            {"pt_BR", "brazilian"},
                                                            {"zh_CN", "chinese"},
                                                            {"zh_TW", "taiwanese"},
                                                            {"ja", "japanese"},
                                                            {"ko", "korean"}}};
// GameTextsLanguages takes this many entries from the front of the table, German to Brazilian, so
// the table's order matters: a new window language must stand before the cut and raise the count.
constexpr std::size_t kWindowLanguages = 8;

// Blank text gives an empty string. For " Mill\n" `first` is 1 and `last` is 4, so 4 characters
// are kept.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last + 1 - first));
}

}  // namespace

// Searches the whole table, so it also answers for codes such as "ja" that GameTextsLanguages
// leaves out. The comparison is exact: "pt_br" finds nothing.
std::string_view GameTextsLanguage(std::string_view languageCode) {
  for (const TextsLanguage& language : kTextsLanguages) {
    if (language.code == languageCode) return language.game;
  }
  return {};
}

// Built on the first call and kept, so callers may hold on to the reference.
const std::vector<std::string>& GameTextsLanguages() {
  static const std::vector<std::string> languages = [] {
    std::vector<std::string> all;
    for (std::size_t index = 0; index < kWindowLanguages; ++index)
      all.emplace_back(kTextsLanguages[index].game);
    return all;
  }();
  return languages;
}

std::string GameTextsPath(std::string_view gameLanguage) {
  return "data/config/gui/texts_" + std::string(gameLanguage) + ".xml";
}

std::map<std::string, std::string> ParseGameTexts(std::string bytes, const std::string& where,
                                                  const std::set<std::string>& guids) {
  // Parsing in place writes into `bytes`, and the nodes point into it. That is why the function
  // takes its own string, which must outlive `document`.
  pugi::xml_document document;
  const pugi::xml_parse_result parsed =
      document.load_buffer_inplace(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  // A missing TextExport gives a null node, whose child is null too, so one check at the end
  // covers both steps.
  const pugi::xml_node texts = document.child("TextExport").child("Texts");
  if (!parsed || !texts) {
    throw Error(TranslatableText("gamedata", "Die Spieltexte „%1“ sind beschädigt."), {where});
  }
  std::map<std::string, std::string> found;
  for (const pugi::xml_node text : texts.children("Text")) {
    std::string guid = Trimmed(text.child_value("GUID"));
    if (!guids.count(guid)) continue;
    std::string name = Trimmed(text.child_value("Text"));
    // A later text for the same GUID replaces an earlier one, but an empty one leaves the earlier
    // one in place.
    if (!name.empty()) found.insert_or_assign(std::move(guid), std::move(name));
  }
  return found;
}

std::map<std::string, std::string> ExtractGameTexts(ArchiveStack& archives, std::string_view gameLanguage,
                                                    const std::set<std::string>& guids) {
  const std::string path = GameTextsPath(gameLanguage);
  const auto located = archives.Find(path);
  if (!located) return {};
  return ParseGameTexts(located->archive->Read(*located->file),
                        PathToUtf8(located->archive->Path().filename()) + ": " + path, guids);
}

GameNames ExtractGameNames(ArchiveStack& archives, const std::set<std::string>& guids) {
  GameNames names;
  names.read = true;
  for (const std::string& language : GameTextsLanguages()) {
    std::string where = GameTextsPath(language);
    try {
      // This look-up only adds the archive's name to `where`. If it throws, `where` is still the
      // bare path, and that is what `damaged` records.
      if (const auto located = archives.Find(where))
        where = PathToUtf8(located->archive->Path().filename()) + ": " + where;
      std::map<std::string, std::string> found = ExtractGameTexts(archives, language, guids);
      // A language without a texts file, or with none of the wanted GUIDs, gets no entry in either
      // map.
      if (!found.empty()) names.names.emplace(language, std::move(found));
    } catch (const std::exception&) {
      // The window names the file that could not be read; the shipped names stand in for its texts.
      names.damaged.emplace(language, std::move(where));
    }
  }
  return names;
}

}  // namespace quaystead::gamedata
