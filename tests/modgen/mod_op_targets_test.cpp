/*
 * Checks how ModOps are translated into GUIDs, value paths and questions to the installed game,
 * and how the answers are turned into messages. Small operations built by hand pin down the path
 * rules; the larger tests derive the whole table from the template settings document. The direct
 * functions EveryModOp, AssetQueriesOf and RowValueSources are then compared with DeriveQueryPlan,
 * which has to give the same results under one key. The tests share no state except the constant
 * path, and changes to the document stay in memory.
 */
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

// Built from the source directory given at compile time, so the tests do not depend on the folder
// they are started in.
const std::filesystem::path kSettings =
    std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml";

// A node with text and no children. The expected value paths end at such nodes.
ModOpNode Leaf(std::string name, std::string text) {
  ModOpNode node;
  node.name = std::move(name);
  node.text = std::move(text);
  return node;
}

// A node that only nests. Its name becomes one segment in the paths of the leaves below it.
ModOpNode Parent(std::string name, std::vector<ModOpNode> children) {
  ModOpNode node;
  node.name = std::move(name);
  node.children = std::move(children);
  return node;
}

// The changed flag defaults to true because TargetsMissingInGame passes over operations without
// it.
ModOp Operation(std::string type, std::string guids, std::string path, std::vector<ModOpNode> content,
                bool changed = true) {
  ModOp op;
  op.row = {"PSB", 0};
  op.type = std::move(type);
  op.guids = std::move(guids);
  op.path = std::move(path);
  op.content = std::move(content);
  op.changed = changed;
  return op;
}

TEST(ModOpTargets, PathsAndValuesOfMergesAndReplaces) {
  // The names in the content are appended to the operation's path without its leading slash:
  // "/Values" and Warehouse, WarehouseStorage, StorageMax give one path for the single leaf.
  const ModOp merge =
      Operation("merge", "1,2", "/Values",
                {Parent("Warehouse", {Parent("WarehouseStorage", {Leaf("StorageMax", "5")})})});
  EXPECT_EQ(TargetPathOf(merge), "Values");
  EXPECT_THAT(GuidsOf(merge), ElementsAre("1", "2"));
  EXPECT_THAT(ValuePathsOf(merge), ElementsAre("Values/Warehouse/WarehouseStorage/StorageMax"));
  // The content of a replace starts with the replaced element itself, so ItemContainer must not
  // appear twice in the paths. The comment node ahead of it must yield no path.
  const ModOp replace =
      Operation("replace", "3", "/Values/ItemContainer",
                {[] {
                   ModOpNode comment;
                   comment.comment = true;
                   comment.name = " a comment ";
                   return comment;
                 }(),
                 Parent("ItemContainer", {Leaf("SocketScopeRadius", "9"), Leaf("SocketCount", "4")})});
  EXPECT_THAT(ValuePathsOf(replace),
              ElementsAre("Values/ItemContainer/SocketScopeRadius", "Values/ItemContainer/SocketCount"));
  // A merge may also repeat the last segment of its path as the root of its content. That name
  // counts once here, as with a replace.
  const ModOp mergeOfTheNode =
      Operation("merge", "4", "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius",
                {Leaf("HarbourConstructionAreaRadius", "60")});
  EXPECT_THAT(ValuePathsOf(mergeOfTheNode),
              ElementsAre("Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
  // The game splits the list at commas and uses each piece as it stands.
  EXPECT_THAT(GuidsOf(Operation("merge", "5,,6, 7,", "/Values", {})), ElementsAre("5", "6", " 7"));
}

TEST(ModOpTargets, EveryModOpCoversTheThreeSections) {
  const std::vector<ModOp> ops = EveryModOp(kSettings);
  const std::vector<gamedata::AssetQuery> queries = AssetQueriesOf(ops);
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"1010516", "Values/ItemContainer/SocketScopeRadius"}));
  EXPECT_THAT(queries,
              Contains(gamedata::AssetQuery{"1010517", "Values/Warehouse/WarehouseStorage/StorageMax"}));
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"249947", "Values/Palace/BaseStreetRange"}));
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{
                           "2001241", "Values/BuildingBaseTiles/HarbourConstructionAreaRadius"}));
  // This question ends at a container, not at a value; the row PSB31 has its source one level
  // below, at PipeFillCapacity.
  EXPECT_THAT(queries, Contains(gamedata::AssetQuery{"114544", "Values/IrrigationSource"}));
  // The ordinary public-service rows take their GUIDs from the settings document.
  const auto ordinary = std::count_if(ops.begin(), ops.end(), [](const ModOp& op) {
    const std::vector<std::string> values = ValuePathsOf(op);
    return TargetPathOf(op) == "Values" &&
           std::find(values.begin(), values.end(), "Values/PublicService/FullSatisfactionDistance") !=
               values.end();
  });
  // A lower bound, so further public-service rows in the settings do not break the test. It also
  // proves that ops is not empty, without which the all_of below would hold trivially.
  EXPECT_GE(ordinary, 15);
  EXPECT_TRUE(std::all_of(ops.begin(), ops.end(), [](const ModOp& op) { return op.changed; }));
}

TEST(ModOpTargets, MissingAssetsAndPathsOfChangedModOpsAreListedOnce) {
  // GUID 2 is the target of "/Values/A" in two operations, which is what puts the "listed once" of
  // the test's name to work.
  const std::vector<ModOp> ops = {
      Operation("merge", "1,2,3,9", "/Values", {Parent("A", {Leaf("B", "1")})}),
      Operation("replace", "1,2", "/Values/A", {Parent("A", {Leaf("B", "1")})}),
      Operation("replace", "2", "/Values/A", {Parent("A", {Leaf("C", "1")})}),
      Operation("replace", "4", "/Values/A", {Parent("A", {Leaf("C", "1")})}, false),  // not written
  };
  gamedata::GameValues game;
  game.assets = {"1", "2"};
  // Answers are keyed by GUID and path. The first member says whether the target was found; the
  // second, a value, stays empty because only existence matters here.
  game.answers[{"1", "Values"}] = {true, std::nullopt};
  game.answers[{"2", "Values"}] = {true, std::nullopt};
  game.answers[{"3", "Values"}] = {false, std::nullopt};  // asked, and not in the game; 9 was not asked
  game.answers[{"1", "Values/A"}] = {true, std::nullopt};
  game.answers[{"2", "Values/A"}] = {false, std::nullopt};
  game.answers[{"4", "Values/A"}] = {false, std::nullopt};
  // GUID 3 fails as an asset and is reported without a path. GUID 2 exists but lacks Values/A, so
  // the path is named. GUID 9 has no answer and GUID 4 belongs to an unchanged operation, so both
  // stay silent.
  EXPECT_THAT(TargetsMissingInGame(ops, game),
              ElementsAre("GUID 3: kein solches Asset", "GUID 2: /Values/A"));
}

TEST(ModOpTargets, EveryRowNumberHasTheFirstBuildingOfItsModOp) {
  std::map<std::string, std::pair<std::string, std::string>> sources;
  for (const RowValueSource& source : RowValueSources(kSettings)) {
    // The key joins type and index, as in "PSB11". Two sources with the same key would overwrite
    // each other and leave the map short of the 43 entries expected next.
    sources[source.type + std::to_string(source.index)] = {source.guid, source.path};
  }
  EXPECT_EQ(sources.size(), 4u + 32u + 7u);
  using Source = std::pair<std::string, std::string>;
  // Indexing adds an empty pair for an unknown key, so a missing row shows up as a mismatch. For
  // the same reason the size has to be checked before these lines.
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
    // Checks each MAG row, not just the first; the lookup of MAG0 above makes sure there is one.
    if (source.type == "MAG") {
      EXPECT_EQ(source.places.size(), 33u);
    }
    if (source.type == "KON") {
      EXPECT_EQ(source.places.size(), 16u);
    }
  }
}

// The key of the cached queries and row sources changes with what the table of ModOps reads of the settings
// document (a public-service row's name or GUID), never with a value.
TEST(ModOpTargets, TheQueryPlanKeyFollowsTheTableAndThePublicServiceNamesAndGuids) {
  const BuildingsDocument shipped = LoadBuildingsDocument(kSettings);
  const std::string key = QueryPlanKey(shipped);
  // A second load must give the same key, so the key can depend only on content, not on the loaded
  // object.
  EXPECT_EQ(key, QueryPlanKey(LoadBuildingsDocument(kSettings)));
  EXPECT_TRUE(key.starts_with("mod operations ")) << key;

  // Loads a fresh document for each call, so one change never carries over into the next
  // comparison. Only the row at position 0 is touched, and nothing is saved.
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
  // The plan comes from a loaded document, the right-hand side from the file's path. Both ways
  // must agree in content and order.
  EXPECT_EQ(plan.queries, AssetQueriesOf(EveryModOp(kSettings)));
  EXPECT_EQ(plan.sources, RowValueSources(kSettings));
  // Another GUID in the document: the plan asks about it.
  EXPECT_THAT(DeriveQueryPlan(changed(kFirstValuePosition + 2, "1010373")).queries,
              Contains(gamedata::AssetQuery{"1010373", "Values/PublicService/FullSatisfactionDistance"}));
}

}  // namespace
}  // namespace quaystead
