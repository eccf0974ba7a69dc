#include "gamedata/game_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/error.h"
#include "rda_writer.h"
#include "support/files.h"

namespace quaystead::gamedata {
namespace {

namespace fs = std::filesystem;
using namespace quaystead::gamedata::test_writer;

// Kontor 100 states its storage; 101 inherits it from 100 and states its own ramps; 102 has neither and takes
// its template's defaults; 103 inherits from 900, which is not queried. 104 lies in an element without a key.
constexpr char kAssets[] = R"(<AssetList><Groups><Group><Assets>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>100</GUID><Name>kontor</Name></Standard>
  <Warehouse><WarehouseStorage><StorageMax> 50 </StorageMax></WarehouseStorage></Warehouse>
  <LogisticNode><QueueConfiguration><ProcessingQueueParallelCount>2</ProcessingQueueParallelCount>
  </QueueConfiguration></LogisticNode></Values></Asset>
<Asset><Template>Farm</Template><Values><Standard><GUID>555</GUID></Standard></Values></Asset>
<Asset><BaseAssetGUID>100</BaseAssetGUID><Values><Standard><GUID>101</GUID></Standard>
  <LogisticNode><QueueConfiguration><ProcessingQueueParallelCount>4</ProcessingQueueParallelCount>
  </QueueConfiguration></LogisticNode></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>102</GUID></Standard></Values></Asset>
<Asset><Template>Warehouse</Template><Values><Standard><GUID>900</GUID></Standard>
  <Warehouse><WarehouseStorage><StorageMax>70</StorageMax></WarehouseStorage></Warehouse></Values></Asset>
<Asset><BaseAssetGUID>900</BaseAssetGUID><Values><Standard><GUID>103</GUID></Standard></Values></Asset>
<Asset><Values><Standard><Name>no key</Name></Standard></Values></Asset>
</Assets></Group></Groups></AssetList>
)";

constexpr char kTemplates[] = R"(<Templates><Group><Templates>
<Template><Name>Farm</Name><Properties><Warehouse><WarehouseStorage><StorageMax>1</StorageMax>
  </WarehouseStorage></Warehouse></Properties></Template>
<Template><Name>Warehouse</Name><Properties><Standard><GUID/></Standard><Warehouse><WarehouseStorage>
  <StorageMax>30</StorageMax></WarehouseStorage></Warehouse><LogisticNode><QueueConfiguration>
  <ProcessingQueueParallelCount>1</ProcessingQueueParallelCount></QueueConfiguration></LogisticNode>
  </Properties></Template>
</Templates></Group></Templates>
)";

constexpr char kStorage[] = "Values/Warehouse/WarehouseStorage/StorageMax";
constexpr char kRamps[] = "Values/LogisticNode/QueueConfiguration/ProcessingQueueParallelCount";

std::vector<AssetQuery> Queries() {
  std::vector<AssetQuery> queries;
  for (const char* guid : {"100", "101", "102", "103", "104"}) {
    for (const char* path : {kStorage, kRamps, "Values/Warehouse", "Values/LogisticNode"}) {
      queries.push_back({guid, path});
    }
  }
  return queries;
}

class GameFolder : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_ / "maindata"); }

  void Archive(const std::string& name, const std::vector<WriterBlock>& blocks) {
    test::WriteBytes(folder_ / "maindata" / name, WriteArchive(blocks).bytes);
  }

  test::TemporaryFolder temporary_{"quaystead-values"};
  fs::path folder_ = temporary_.path();
};

std::string Value(const GameValues& values, const std::string& guid, const std::string& path) {
  const AssetAnswer* answer = values.Find(guid, path);
  if (!answer) return "(not asked)";
  return answer->value.value_or("(none)");
}

TEST_F(GameFolder, ValuesComeFromTheAssetItsBasesAndItsTemplate) {
  // An older archive with other values, and templates in a block of their own.
  Archive("data1.rda", {{kBlockCompressed,
                         {{kAssetsPath,
                           "<Asset><Values><Standard><GUID>100</GUID>"
                           "</Standard></Values></Asset>"}}}});
  Archive("data2.rda", {{kBlockCompressed | kBlockEncrypted, {{kAssetsPath, kAssets}}},
                        {kBlockMemoryResident | kBlockCompressed, {{kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  std::vector<double> progress;
  const GameValues values =
      ExtractGameValues(stack, Queries(), [&](double done) { progress.push_back(done); });

  EXPECT_EQ(values.source, "data2");
  EXPECT_EQ(values.assets, (std::vector<std::string>{"100", "101", "102", "103"}));
  EXPECT_EQ(Value(values, "100", kStorage), "50");
  EXPECT_EQ(Value(values, "100", kRamps), "2");
  EXPECT_EQ(Value(values, "101", kStorage), "50");
  EXPECT_EQ(Value(values, "101", kRamps), "4");
  EXPECT_EQ(Value(values, "102", kStorage), "30");
  EXPECT_EQ(Value(values, "102", kRamps), "1");
  EXPECT_EQ(Value(values, "103", kStorage), "70");
  EXPECT_EQ(Value(values, "103", kRamps), "1");  // the base's template
  EXPECT_EQ(Value(values, "104", kStorage), "(none)");
  EXPECT_EQ(Value(values, "100", "Values/Warehouse"), "(none)");  // a container has no value
  // What a ModOp's Path finds is the asset's own XML, not what it inherits.
  EXPECT_TRUE(values.Find("100", "Values/Warehouse")->nodeInAsset);
  EXPECT_FALSE(values.Find("101", "Values/Warehouse")->nodeInAsset);
  EXPECT_TRUE(values.Find("101", "Values/LogisticNode")->nodeInAsset);
  EXPECT_FALSE(values.Find("102", "Values/LogisticNode")->nodeInAsset);
  EXPECT_FALSE(values.HasAsset("104"));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
}

// A base asset nobody queries is found wherever it stands: after its variant (read in the same pass), before
// it, along a chain of bases on both sides, and one missing from the file leaves the variant with what it
// has.
TEST_F(GameFolder, BaseAssetsNobodyQueriesAreFoundBeforeAndAfterTheirVariants) {
  Archive("data0.rda",
          {{kBlockCompressed,
            {{kAssetsPath,
              "<Asset><Template>Warehouse</Template><Values><Standard><GUID>910</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>91</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>920</BaseAssetGUID><Values><Standard><GUID>201</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>910</BaseAssetGUID><Values><Standard><GUID>202</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>930</BaseAssetGUID><Values><Standard><GUID>203</GUID></Standard>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>999</BaseAssetGUID><Values><Standard><GUID>204</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>4</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><Template>Warehouse</Template><Values><Standard><GUID>920</GUID></Standard>"
              "<Warehouse><WarehouseStorage><StorageMax>92</StorageMax></WarehouseStorage></Warehouse>"
              "</Values></Asset>"
              "<Asset><BaseAssetGUID>910</BaseAssetGUID><Values><Standard><GUID>930</GUID></Standard>"
              "</Values></Asset>"}}},
           {kBlockCompressed, {{kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  std::vector<AssetQuery> queries;
  for (const char* guid : {"201", "202", "203", "204"}) queries.push_back({guid, kStorage});
  const GameValues values = ExtractGameValues(stack, queries);
  EXPECT_EQ(Value(values, "201", kStorage), "92");  // its base after it
  EXPECT_EQ(Value(values, "202", kStorage), "91");  // its base before it
  EXPECT_EQ(Value(values, "203", kStorage), "91");  // its base after it, whose base is before both
  EXPECT_EQ(Value(values, "204", kStorage), "4");   // its base is in no archive
}

TEST_F(GameFolder, NoAssetsInTheArchivesIsAnError) {
  Archive("data0.rda", {{0, {{"other.txt", "x"}}}});
  ArchiveStack stack(DataArchives(folder_));
  EXPECT_THROW(ExtractGameValues(stack, Queries()), Error);
}

TEST_F(GameFolder, TheCacheIsUsedOnlyForTheSameArchivesAndQueries) {
  Archive("data2.rda", {{kBlockCompressed, {{kAssetsPath, kAssets}, {kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  const GameValues values = ExtractGameValues(stack, Queries());
  const fs::path cache = folder_ / "GameValues.xml";
  const std::vector<ArchiveStamp> stamps = StampsOf(DataArchives(folder_));
  SaveGameValuesCache(cache, stamps, values);
  EXPECT_FALSE(fs::exists(folder_ / "GameValues.xml.new"));

  const auto reused = LoadGameValuesCache(cache, stamps, Queries());
  ASSERT_TRUE(reused.has_value());
  EXPECT_EQ(*reused, values);
  EXPECT_FALSE(ReadGameValuesCache(cache)->plan.has_value());
  // The plan the values were asked with is kept beside them, whole.
  std::vector<AssetQuery> sorted = Queries();
  std::sort(sorted.begin(), sorted.end());
  const QueryPlan plan{
      "generator 1, settings 2",
      sorted,
      {{"KON", 0, "100", "Values/Warehouse", {{"100", "Values/Warehouse"}, {"101", "Values/A"}}},
       {"PSB", 3, "102", "Values/B", {{"102", "Values/B"}}}}};
  SaveGameValuesCache(cache, stamps, values, plan);
  const std::optional<GameValuesCache> stored = ReadGameValuesCache(cache);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->plan, plan);
  EXPECT_EQ(stored->stamps, stamps);
  EXPECT_EQ(stored->ValuesFor(stamps, plan.queries), values);
  // Only the plan's questions are kept with it; a plan the values do not answer is not kept at all.
  QueryPlan fewer = plan;
  fewer.queries.pop_back();
  SaveGameValuesCache(cache, stamps, values, fewer);
  EXPECT_EQ(ReadGameValuesCache(cache)->plan, fewer);
  EXPECT_EQ(ReadGameValuesCache(cache)->values.answers.size(), fewer.queries.size());
  QueryPlan more = plan;
  more.queries.push_back({"999", "Values/Other"});
  SaveGameValuesCache(cache, stamps, values, more);
  EXPECT_FALSE(ReadGameValuesCache(cache)->plan.has_value());
  EXPECT_EQ(ReadGameValuesCache(cache)->values, values);
  SaveGameValuesCache(cache, stamps, values);

  std::vector<AssetQuery> asked = Queries();
  asked.push_back({"100", "Values/Other"});
  EXPECT_FALSE(LoadGameValuesCache(cache, stamps, asked).has_value());

  // A game update: another archive, or a changed one, reads the values again.
  Archive("data3.rda", {{0, {{"x", "y"}}}});
  EXPECT_FALSE(LoadGameValuesCache(cache, StampsOf(DataArchives(folder_)), Queries()).has_value());
  fs::remove(folder_ / "maindata" / "data3.rda");
  Archive("data2.rda", {{kBlockCompressed, {{kAssetsPath, std::string(kAssets) + " "}}}});
  EXPECT_FALSE(LoadGameValuesCache(cache, StampsOf(DataArchives(folder_)), Queries()).has_value());

  test::WriteBytes(cache, "<GameValues");
  EXPECT_FALSE(LoadGameValuesCache(cache, stamps, Queries()).has_value());
  EXPECT_FALSE(LoadGameValuesCache(folder_ / "missing.xml", stamps, Queries()).has_value());
}

// A link planted where the cache or an earlier writer's partial file goes is replaced, never written through:
// the file it points to keeps its bytes, and the cache is a file of its own.
TEST_F(GameFolder, TheCacheIsWrittenBesideALinkNeverThroughIt) {
  Archive("data2.rda", {{kBlockCompressed, {{kAssetsPath, kAssets}, {kTemplatesPath, kTemplates}}}});
  ArchiveStack stack(DataArchives(folder_));
  const GameValues values = ExtractGameValues(stack, Queries());
  const std::vector<ArchiveStamp> stamps = StampsOf(DataArchives(folder_));
  const fs::path cache = folder_ / "GameValues.xml";
  const fs::path victim = folder_ / "victim.txt";
  for (const fs::path& link : {fs::path(folder_ / "GameValues.xml.new"), cache}) {
    SCOPED_TRACE(link.filename().string());
    test::WriteBytes(victim, "the player's own");
    fs::remove(cache);
    std::error_code unsupported;
    fs::create_symlink(victim, link, unsupported);
    if (unsupported) GTEST_SKIP() << "no symbolic links here (Wine): " << unsupported.message();
    SaveGameValuesCache(cache, stamps, values);
    EXPECT_EQ(test::ReadBytes(victim), "the player's own");
    EXPECT_FALSE(fs::is_symlink(cache));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder_ / "GameValues.xml.new")));
    EXPECT_EQ(LoadGameValuesCache(cache, stamps, Queries()), values);
  }
}

// The scanner's search finds what std::string_view::find finds, with AVX2 and without, wherever the needle
// stands against the search's 32-byte steps, with near misses (first, second and last byte right) around it.
TEST(FindText, FindsWhatFindFindsWithAndWithoutWideSteps) {
  for (const std::string_view needle : {std::string_view("<Asset>"), std::string_view("</GUID>"),
                                        std::string_view("<A"), std::string_view("x")}) {
    std::string miss(needle);
    if (miss.size() > 2) miss[miss.size() / 2] = '#';
    for (std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{31}, std::size_t{64}, std::size_t{97}}) {
      for (std::size_t place = 0; place <= size + 1; ++place) {
        std::string text;
        while (text.size() < size) text += "<Amount>7</Amount>\t" + (miss.size() > 2 ? miss : "");
        text.resize(size);
        if (place + needle.size() <= size) text.replace(place, needle.size(), needle);
        for (const std::size_t from : {std::size_t{0}, std::size_t{3}, place}) {
          for (const bool wide : {true, false}) {
            SCOPED_TRACE(std::string(needle) + " in " + std::to_string(size) + " at " +
                         std::to_string(place) + " from " + std::to_string(from) + (wide ? " wide" : ""));
            EXPECT_EQ(FindText(text, needle, from, wide), std::string_view(text).find(needle, from));
          }
        }
      }
    }
  }
}

TEST(ElementScanner, FindsTheWantedElementsWhereverThePiecesEnd) {
  const std::string text = kAssets;
  // Fed as views (kept pieces copied together), and read in place with room in front of each piece for what
  // is carried over: none, less than an element, enough for any.
  enum class Way { kView, kInPlace };
  for (const auto& [way, room] :
       {std::pair{Way::kView, std::size_t{0}}, std::pair{Way::kInPlace, std::size_t{0}},
        std::pair{Way::kInPlace, std::size_t{16}}, std::pair{Way::kInPlace, text.size()}}) {
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{7}, text.size()}) {
      SCOPED_TRACE(std::to_string(piece) + (way == Way::kView ? " as views" : " in place, room ") +
                   std::to_string(room));
      std::vector<std::string> keys;
      std::vector<std::string> elements;
      ElementScanner scanner(
          "<Asset>", "</Asset>", "<GUID>", "</GUID>", [](std::string_view key) { return key != "555"; },
          [&](std::string_view key, std::string_view element) {
            keys.emplace_back(key);
            elements.emplace_back(element);
          });
      std::string buffer;
      for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::string_view part = std::string_view(text).substr(at, piece);
        if (way == Way::kView) {
          scanner.Feed(part);
          continue;
        }
        // Whatever the room held before is the scanner's: filled with bytes it must not find.
        buffer.assign(room, '<');
        buffer += part;
        scanner.Feed(buffer.data() + room, part.size(), room);
      }
      EXPECT_EQ(keys, (std::vector<std::string>{"100", "101", "102", "900", "103"}));
      ASSERT_EQ(elements.size(), 5u);
      EXPECT_TRUE(elements[1].starts_with("<Asset><BaseAssetGUID>100</BaseAssetGUID>"));
      EXPECT_TRUE(elements[1].ends_with("</Values></Asset>"));
    }
  }
}

}  // namespace
}  // namespace quaystead::gamedata
