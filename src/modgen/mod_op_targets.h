#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_values.h"
#include "modgen/mod_ops_lines.h"
#include "settings/buildings_document.h"

namespace quaystead {

// What one ModOp of the mod changes: the assets it names and the nodes it touches, written like its `Path`
// without the leading slash ("Values/Warehouse/WarehouseStorage/StorageMax").
struct ModOpTarget {
  std::string type;                 // "merge" or "replace"
  std::vector<std::string> guids;   // in the order of its GUID attribute
  std::string path;                 // the node the mod loader must find under each asset: "Values/Warehouse"
  std::vector<std::string> values;  // every element with a text the ModOp sets, in document order
};

// The ModOps of the lines the section writers produce (comments and the rest ignored). An Error when the
// lines are no well-formed list of ModOps.
std::vector<ModOpTarget> ModOpTargetsOf(const ModOpsLines& lines);

// Every ModOp the generator can write (each change marker visible), in the order of the mod's sections; the
// settings document names the ordinary public-service buildings.
std::vector<ModOpTarget> EveryGeneratorTarget(const std::filesystem::path& settingsFile);
std::vector<ModOpTarget> EveryGeneratorTarget(const BuildingsDocument& settings);

// The questions about the installed game the targets raise: for each asset the ModOp's Path and every value.
std::vector<gamedata::AssetQuery> AssetQueriesOf(const std::vector<ModOpTarget>& targets);

// The ModOps the installed game would not find: an asset that does not exist, or (merge and replace) one
// without the node of the Path. One line for each: "GUID 1010517: /Values/Warehouse". Assets the game values
// were not asked about are not checked.
std::vector<std::string> TargetsMissingInGame(const std::vector<ModOpTarget>& targets,
                                              const gamedata::GameValues& game);

// Where the game keeps the value of one row of the settings documents (gamedata::RowValueSource).
using gamedata::RowValueSource;

// Every row whose number the generator writes (the item buildings' radii, the public-service rows, the goods
// values), found by letting the section writers write each row alone.
std::vector<RowValueSource> RowValueSources(const std::filesystem::path& settingsFile);
std::vector<RowValueSource> RowValueSources(const BuildingsDocument& settings);

// What the queries and row sources follow from: this build's generator (a fingerprint of its sources) and
// what the generator reads of the settings document (the public-service rows' names and GUIDs). Another build
// or another document gives another key.
std::string QueryPlanKey(const BuildingsDocument& settings);
// The queries (AssetQueriesOf every generator target) and the row sources for the settings document, under
// its key.
gamedata::QueryPlan DeriveQueryPlan(const BuildingsDocument& settings);

}  // namespace quaystead
