#include "gamedata/game_values_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "game_values_fixture.h"

namespace quaystead::gamedata {
namespace {

namespace fs = std::filesystem;
using namespace quaystead::gamedata::test_writer;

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

}  // namespace
}  // namespace quaystead::gamedata
