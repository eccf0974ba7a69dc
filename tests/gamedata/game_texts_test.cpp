// The game's own texts: the buildings' names read from texts_<language>.xml in the game's archives.

#include "gamedata/game_texts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "gamedata/game_values_cache.h"
#include "rda_writer.h"
#include "support/files.h"

namespace quaystead::gamedata {
namespace {

namespace fs = std::filesystem;
using namespace quaystead::gamedata::test_writer;
using ::testing::ElementsAre;
using ::testing::Pair;

std::string TextsFile(const std::vector<std::pair<const char*, const char*>>& texts) {
  std::string file = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TextExport>\r\n<Texts>\r\n";
  for (const auto& [guid, text] : texts)
    file += std::string("<Text><GUID>") + guid + "</GUID><Text>" + text + "</Text></Text>\r\n";
  return file + "</Texts>\r\n</TextExport>\r\n";
}

class GameTexts : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_ / "maindata"); }

  void Archive(const std::string& name, const std::vector<WriterFile>& files) {
    test::WriteBytes(folder_ / "maindata" / name, WriteArchive({WriterBlock{0, files}}).bytes);
  }

  test::TemporaryFolder temporary_{"quaystead-texts"};
  fs::path folder_ = temporary_.path();
};

TEST(GameTextsLanguage, EveryWindowLanguageByTheNameOfItsTextsFile) {
  EXPECT_EQ(GameTextsLanguage("de"), "german");
  EXPECT_EQ(GameTextsLanguage("pt_BR"), "brazilian");
  EXPECT_EQ(GameTextsLanguage("pl"), "polish");
  EXPECT_EQ(GameTextsLanguage("ja"), "japanese") << "for a later window language";
  EXPECT_EQ(GameTextsLanguage("nl"), "");
  EXPECT_THAT(GameTextsLanguages(), ElementsAre("german", "english", "french", "italian", "spanish", "polish",
                                                "russian", "brazilian"));
  EXPECT_EQ(GameTextsPath("french"), "data/config/gui/texts_french.xml");
}

// The newest archive's file wins; only the wanted GUIDs are kept, a GUID without a text is left out, and the
// texts keep every letter of their language.
TEST_F(GameTexts, TheWantedNamesComeFromTheNewestTextsFileOfTheLanguage) {
  Archive("data0.rda", {{"data/config/gui/texts_polish.xml", TextsFile({{"1010372", "Stary rynek"}})},
                        {"data/config/gui/texts_russian.xml", TextsFile({{"1010372", "Рынок"}})}});
  Archive(
      "data10.rda",
      {{"data/config/gui/texts_polish.xml",
        TextsFile({{"1010372", "Targowisko"}, {"1010358", " Gospoda "}, {"999", "Inne"}, {"114544", ""}})}});
  ArchiveStack stack(DataArchives(folder_));
  const std::set<std::string> wanted = {"1010372", "1010358", "114544", "404"};
  EXPECT_THAT(ExtractGameTexts(stack, "polish", wanted),
              ElementsAre(Pair("1010358", "Gospoda"), Pair("1010372", "Targowisko")));
  EXPECT_THAT(ExtractGameTexts(stack, "russian", wanted), ElementsAre(Pair("1010372", "Рынок")));
  EXPECT_THAT(ExtractGameTexts(stack, "french", wanted), ::testing::IsEmpty()) << "no texts file";
}

// A damaged texts file is an error naming it; the names of the other languages are read all the same.
TEST_F(GameTexts, ADamagedTextsFileIsNamedAndTheOtherLanguagesStillCount) {
  Archive("data3.rda", {{"data/config/gui/texts_french.xml", "<TextExport><Texts><Text><GUID>1"},
                        {"data/config/gui/texts_german.xml", TextsFile({{"1010372", "Marktplatz"}})},
                        {"data/config/gui/texts_italian.xml", "<Other/>"}});
  ArchiveStack stack(DataArchives(folder_));
  try {
    ExtractGameTexts(stack, "french", {"1010372"});
    ADD_FAILURE() << "a damaged file was read";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("data3.rda: data/config/gui/texts_french.xml"));
  }
  const GameNames names = ExtractGameNames(stack, {"1010372"});
  EXPECT_THAT(names.names, ElementsAre(Pair("german", ElementsAre(Pair("1010372", "Marktplatz")))));
  EXPECT_THAT(names.damaged, ElementsAre(Pair("french", "data3.rda: data/config/gui/texts_french.xml"),
                                         Pair("italian", "data3.rda: data/config/gui/texts_italian.xml")));
}

TEST_F(GameTexts, TheValuesCacheKeepsTheNamesAndTheDamagedFiles) {
  GameValues values;
  values.source = "data3.rda";
  values.names.names["polish"] = {{"1010372", "Targowisko & <rynek>"}};
  values.names.names["russian"] = {{"1010358", "Паб"}};
  values.names.damaged["french"] = "data3.rda: data/config/gui/texts_french.xml";
  const fs::path cache = folder_ / "GameValues.xml";
  const std::vector<ArchiveStamp> stamps = {{"data3.rda", 10, 20}};
  SaveGameValuesCache(cache, stamps, values);
  const std::optional<GameValues> read = LoadGameValuesCache(cache, stamps, {});
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->names, values.names);
}

// Only a row with a GUID of its own takes the game's name, also when it spans several buildings (it is named
// after the first, the one it is compared with); two rows sharing a GUID and a row without one keep theirs.
TEST(GameRowNames, OnlyARowWithAGuidOfItsOwnTakesTheGamesNameInTheWindowsLanguage) {
  const std::vector<RowValueSource> sources = {
      {"GHR", 0, "1010516", "Values/ItemContainer", {{"1010516", "Values/ItemContainer"}}},
      {"KON", 0, "100", "Values/Warehouse", {{"100", "Values/Warehouse"}, {"101", "Values/Warehouse"}}},
      {"MAG", 0, "100", "Values/Warehouse", {{"100", "Values/Warehouse"}}},
      {"PSB",
       0,
       "1010372",
       "Values/Distance",
       {{"1010372", "Values/Distance"}, {"1010373", "Values/Distance"}}},
      {"PSB", 12, "135100", "Values/Distance", {{"135100", "Values/Distance"}}},
      {"PSB", 13, "135100", "Values/Distance", {{"135100", "Values/Distance"}}},
      {"PSB", 22, "6018", "Values/Distance", {{"6018", "Values/Distance"}}},
      {"PSB", 23, "", "", {}},
  };
  EXPECT_THAT(RowsWithOwnGuid(sources),
              ElementsAre(Pair(RowKey{"GHR", 0}, "1010516"), Pair(RowKey{"PSB", 0}, "1010372"),
                          Pair(RowKey{"PSB", 22}, "6018")));
  GameValues values;
  values.names.names["polish"] = {{"1010516", "Związek zawodowy"},
                                  {"1010372", "Targowisko"},
                                  {"135100", "Dom towarowy"},
                                  {"100", "Kantor"}};
  values.names.names["french"] = {{"6018", "Cinéma"}};
  EXPECT_THAT(GameRowNames(values, sources, "pl"),
              ElementsAre(Pair(RowKey{"GHR", 0}, "Związek zawodowy"), Pair(RowKey{"PSB", 0}, "Targowisko")));
  EXPECT_THAT(GameRowNames(values, sources, "fr"), ElementsAre(Pair(RowKey{"PSB", 22}, "Cinéma")));
  EXPECT_THAT(GameRowNames(values, sources, "ru"), ::testing::IsEmpty()) << "no Russian texts";
  EXPECT_THAT(GameRowNames(values, sources, "xx"), ::testing::IsEmpty());

  // The old and the new world's marketplaces, each with a GUID of its own, named alike by the game: both
  // keep their shipped names, which tell the regions apart; the cinema takes its name.
  std::vector<RowValueSource> regions = sources;
  regions.push_back({"PSB", 1, "101257", "Values/Distance", {{"101257", "Values/Distance"}}});
  values.names.names["german"] = {{"1010372", "Marktplatz"}, {"101257", "Marktplatz"}, {"6018", "Kino"}};
  EXPECT_THAT(GameRowNames(values, regions, "de"), ElementsAre(Pair(RowKey{"PSB", 22}, "Kino")));
  values.names.names["german"]["101257"] = "Marktplatz der Neuen Welt";
  EXPECT_THAT(
      GameRowNames(values, regions, "de"),
      ElementsAre(Pair(RowKey{"PSB", 0}, "Marktplatz"), Pair(RowKey{"PSB", 1}, "Marktplatz der Neuen Welt"),
                  Pair(RowKey{"PSB", 22}, "Kino")));
}

}  // namespace
}  // namespace quaystead::gamedata
