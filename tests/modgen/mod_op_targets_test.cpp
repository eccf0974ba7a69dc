#include "modgen/mod_op_targets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "settings/buildings_document.h"

namespace quaystead {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

const std::filesystem::path kSettings =
    std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml";

TEST(ModOpTargets, PathsAndValuesOfMergesAndReplaces) {
  const std::vector<ModOpTarget> targets = ModOpTargetsOf(
      {"<!-- a comment -->", ModOpStartTag("merge", "1,2", "/Values"), "<Warehouse>", "<WarehouseStorage>",
       TextElement("StorageMax", "5"), "</WarehouseStorage>", "</Warehouse>", "</ModOp>",
       ModOpStartTag("replace", "3", "/Values/ItemContainer"), "<ItemContainer>",
       TextElement("SocketScopeRadius", "9"), TextElement("SocketCount", "4"), "</ItemContainer>", "</ModOp>",
       ModOpStartTag("merge", "4", "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius"),
       TextElement("HarbourConstructionAreaRadius", "60"), "</ModOp>"});
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_EQ(targets[0].type, "merge");
  EXPECT_THAT(targets[0].guids, ElementsAre("1", "2"));
  EXPECT_EQ(targets[0].path, "Values");
  EXPECT_THAT(targets[0].values, ElementsAre("Values/Warehouse/WarehouseStorage/StorageMax"));
  EXPECT_THAT(targets[1].values,
              ElementsAre("Values/ItemContainer/SocketScopeRadius", "Values/ItemContainer/SocketCount"));
  EXPECT_THAT(targets[2].values, ElementsAre("Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
}

TEST(ModOpTargets, EveryGeneratorTargetCoversTheThreeSections) {
  const std::vector<ModOpTarget> targets = EveryGeneratorTarget(kSettings);
  const std::vector<gamedata::AssetQuery> queries = AssetQueriesOf(targets);
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"1010516", "Values/ItemContainer/SocketScopeRadius"}));
  EXPECT_THAT(queries,
              Contains(gamedata::AssetQuery{"1010517", "Values/Warehouse/WarehouseStorage/StorageMax"}));
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"249947", "Values/Palace/BaseStreetRange"}));
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{
                           "2001241", "Values/BuildingBaseTiles/HarbourConstructionAreaRadius"}));
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"114544", "Values/IrrigationSource"}));
  // The ordinary public-service rows take their GUIDs from the settings document.
  const auto ordinary = std::count_if(targets.begin(), targets.end(), [](const ModOpTarget& target) {
    return target.path == "Values" &&
           std::find(target.values.begin(), target.values.end(),
                     "Values/PublicService/FullSatisfactionDistance") != target.values.end();
  });
  EXPECT_GE(ordinary, 15);
}

TEST(ModOpTargets, MissingAssetsAndPathsAreListedOnce) {
  const std::vector<ModOpTarget> targets = ModOpTargetsOf(
      {ModOpStartTag("merge", "1,2,3,9", "/Values"), "<A>", TextElement("B", "1"), "</A>", "</ModOp>",
       ModOpStartTag("replace", "1,2", "/Values/A"), "<A>", TextElement("B", "1"), "</A>", "</ModOp>",
       ModOpStartTag("replace", "2", "/Values/A"), "<A>", TextElement("C", "1"), "</A>", "</ModOp>"});
  gamedata::GameValues game;
  game.assets = {"1", "2"};
  game.answers[{"1", "Values"}] = {true, std::nullopt};
  game.answers[{"2", "Values"}] = {true, std::nullopt};
  game.answers[{"3", "Values"}] = {false, std::nullopt};  // asked, and not in the game; 9 was not asked
  game.answers[{"1", "Values/A"}] = {true, std::nullopt};
  game.answers[{"2", "Values/A"}] = {false, std::nullopt};
  EXPECT_THAT(TargetsMissingInGame(targets, game),
              ElementsAre("GUID 3: kein solches Asset", "GUID 2: /Values/A"));
}

TEST(ModOpTargets, EveryRowNumberHasTheFirstBuildingOfItsModOp) {
  std::map<std::string, std::pair<std::string, std::string>> sources;
  for (const RowValueSource& source : RowValueSources(kSettings)) {
    sources[source.type + std::to_string(source.index)] = {source.guid, source.path};
  }
  EXPECT_EQ(sources.size(), 4u + 32u + 7u);
  using Source = std::pair<std::string, std::string>;
  EXPECT_EQ(sources["GHR0"], Source("1010516", "Values/ItemContainer/SocketScopeRadius"));
  EXPECT_EQ(sources["LOR0"], Source("112678", "Values/ItemContainer/SocketScopeRadius"));
  EXPECT_EQ(sources["KON0"], Source("1010517", "Values/Warehouse/WarehouseStorage/StorageMax"));
  EXPECT_EQ(sources["MAG0"],
            Source("1010517", "Values/LogisticNode/QueueConfiguration/ProcessingQueueParallelCount"));
  EXPECT_EQ(sources["ANL0"], Source("1010517", "Values/LoadingPier/LoadingSpeed"));
  EXPECT_EQ(sources["HAB0"], Source("2001241", "Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
  EXPECT_EQ(sources["PSB0"], Source("1010372", "Values/PublicService/FullSatisfactionDistance"));
  EXPECT_EQ(sources["PSB11"], Source("249947", "Values/Palace/BaseStreetRange"));
  EXPECT_EQ(sources["PSB31"], Source("114544", "Values/IrrigationSource/PipeFillCapacity"));
  // The ramps go into 33 buildings in four ModOps; the kontor storage into the nine level-1 kontors and the
  // seven postal buildings.
  for (const RowValueSource& source : RowValueSources(kSettings)) {
    if (source.type == "MAG") {
      EXPECT_EQ(source.places.size(), 33u);
    }
    if (source.type == "KON") {
      EXPECT_EQ(source.places.size(), 16u);
    }
  }
}

// The key of the cached queries and row sources changes with what the generator reads of the settings
// document (a public-service row's name or GUID) and with the generator itself, never with a value.
TEST(ModOpTargets, TheQueryPlanKeyFollowsTheGeneratorAndThePublicServiceNamesAndGuids) {
  const BuildingsDocument shipped = LoadBuildingsDocument(kSettings);
  const std::string key = QueryPlanKey(shipped);
  EXPECT_EQ(key, QueryPlanKey(LoadBuildingsDocument(kSettings)));
  EXPECT_TRUE(key.starts_with("generator ")) << key;

  const auto changed = [](int position, const char* text) {
    BuildingsDocument document = LoadBuildingsDocument(kSettings);
    SetAttributeAt(RowByPos(document, 0), position, text);
    return document;
  };
  EXPECT_EQ(QueryPlanKey(changed(kFirstValuePosition, "99")), key);           // a value: the same questions
  EXPECT_NE(QueryPlanKey(changed(kFirstValuePosition + 2, "1010373")), key);  // the row's GUID
  EXPECT_NE(QueryPlanKey(changed(kNamePosition, "Marktplatz")), key);

  // The plan under the key: every generator target's questions and every row's source.
  const gamedata::QueryPlan plan = DeriveQueryPlan(shipped);
  EXPECT_EQ(plan.key, key);
  EXPECT_EQ(plan.queries, AssetQueriesOf(EveryGeneratorTarget(kSettings)));
  EXPECT_EQ(plan.sources, RowValueSources(kSettings));
  // Another GUID in the document: the plan asks about it.
  EXPECT_THAT(DeriveQueryPlan(changed(kFirstValuePosition + 2, "1010373")).queries,
              Contains(gamedata::AssetQuery{"1010373", "Values/PublicService/FullSatisfactionDistance"}));
}

}  // namespace
}  // namespace quaystead
