#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_values_cache.h"
#include "model/editor_values.h"
#include "modgen/mod_ops.h"
#include "settings/buildings_document.h"

namespace quaystead {

// What the installed game is asked about, read from the table of ModOps (ModOpsOf). Nodes are named like a
// ModOp's `Path` without the leading slash ("Values/Warehouse/WarehouseStorage/StorageMax").

// The node the mod loader must find under each asset of the ModOp: its `Path` without the leading slash.
std::string TargetPathOf(const ModOp& op);

// Every element with a text that the ModOp sets, in document order. A replaced node, or a merge naming the
// node itself, stands in the ModOp as that node: its values lie below the Path's parent; the other merges
// add below the Path.
std::vector<std::string> ValuePathsOf(const ModOp& op);

// The questions about the installed game the ModOps raise: for each asset the ModOp's Path and every value.
std::vector<gamedata::AssetQuery> AssetQueriesOf(const std::vector<ModOp>& ops);

// The ModOps that changed and that the installed game would not find: an asset that does not exist, or
// (merge and replace) one without the node of the Path. One line for each: "GUID 1010517: /Values/Warehouse".
// Assets the game values were not asked about are not checked.
std::vector<std::string> TargetsMissingInGame(const std::vector<ModOp>& ops,
                                              const gamedata::GameValues& game);

// The check before "Modifikation erzeugen" writes: TargetsMissingInGame of the ModOps these values give with
// the settings document in that file (an Error when it cannot be read).
std::vector<std::string> ModOpsMissingInGame(const EditorValues& values,
                                             const std::filesystem::path& settingsFile,
                                             const gamedata::GameValues& game);

// Where the game keeps the value of one row of the settings documents (gamedata::RowValueSource).
using gamedata::RowValueSource;

// Every row whose number the generator writes (the item buildings' radii, the public-service rows, the goods
// values): the places of its number in its ModOps, each asset with the element.
std::vector<RowValueSource> RowValueSources(const std::filesystem::path& settingsFile);
std::vector<RowValueSource> RowValueSources(const BuildingsDocument& settings);

// What the queries and row sources follow from: the shape of the table of ModOps for the settings document
// (every operation with its rows, comments, types, GUIDs, paths and elements, the values left out). Another
// table or another public-service row's name or GUID gives another key; another value does not.
std::string QueryPlanKey(const BuildingsDocument& settings);
// The queries (AssetQueriesOf every ModOp) and the row sources for the settings document, under its key.
gamedata::QueryPlan DeriveQueryPlan(const BuildingsDocument& settings);

}  // namespace quaystead
