/*
 * Turns the ModOps from mod_ops.cpp into questions for the installed game and checks the game's
 * answers against them. The shared step is a walk over each ModOp's content that gives every leaf
 * element its full node path. Those paths feed the asset queries and the places where a row's
 * installed number is found. The check before writing looks up a ModOp's own path in the answers,
 * so that path has to be among the queries asked earlier.
 */
#include "modgen/mod_op_targets.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <string_view>

#include "settings/row_types.h"

namespace quaystead {
namespace {

// The leaves below `node` (elements without element children), each with its path and node.
template <typename Visit>
void ForEachLeaf(const ModOpNode& node, const std::string& path, Visit&& visit) {
  // Comment children do not count, so an element that holds nothing but comments is still visited
  // as a leaf.
  bool hasElement = false;
  for (const ModOpNode& child : node.children) {
    if (child.comment) continue;
    hasElement = true;
    ForEachLeaf(child, path + "/" + child.name, visit);
  }
  if (!hasElement) visit(path, node);
}

template <typename Visit>
void ForEachValue(const ModOp& op, Visit&& visit) {
  const std::string path = TargetPathOf(op);
  const std::string last = path.substr(path.rfind('/') + 1);
  for (const ModOpNode& child : op.content) {
    if (child.comment) continue;
    // If the content names the path's own last node, that name must not be doubled. A merge at
    // "/Values" with `Warehouse` gives "Values/Warehouse/...", while a replace at
    // "/Values/HeatProvider" with `HeatProvider` stays "Values/HeatProvider/...".
    const bool isPathNode = op.type == "replace" || last == child.name;
    const std::string parent = isPathNode ? path.substr(0, path.size() - last.size()) : path + "/";
    ForEachLeaf(child, parent + child.name, visit);
  }
}

}  // namespace

std::string TargetPathOf(const ModOp& op) {
  return op.path.starts_with("/") ? op.path.substr(1) : op.path;
}

std::vector<std::string> ValuePathsOf(const ModOp& op) {
  std::vector<std::string> paths;
  ForEachValue(op, [&paths](const std::string& path, const ModOpNode&) { paths.push_back(path); });
  return paths;
}

std::vector<gamedata::AssetQuery> AssetQueriesOf(const std::vector<ModOp>& ops) {
  // The set drops questions that several ModOps share and leaves the result sorted, not in table
  // order.
  std::set<gamedata::AssetQuery> queries;
  for (const ModOp& op : ops) {
    const std::string path = TargetPathOf(op);
    const std::vector<std::string> values = ValuePathsOf(op);
    for (const std::string& guid : GuidsOf(op)) {
      queries.insert({guid, path});
      for (const std::string& value : values) queries.insert({guid, value});
    }
  }
  return {queries.begin(), queries.end()};
}

std::vector<std::string> TargetsMissingInGame(const std::vector<ModOp>& ops,
                                              const gamedata::GameValues& game) {
  std::vector<std::string> missing;
  std::set<std::string> listed;
  for (const ModOp& op : ops) {
    if (!op.changed) continue;
    const std::string path = TargetPathOf(op);
    for (const std::string& guid : GuidsOf(op)) {
      // Only what was asked of the game can be checked: an asset the game was not asked about is no mismatch.
      const gamedata::AssetAnswer* answer = game.Find(guid, path);
      if (answer == nullptr) continue;
      std::string line;
      if (!game.HasAsset(guid)) {
        line = "GUID " + guid + ": " + "kein solches Asset";
      } else if ((op.type == "merge" || op.type == "replace") && !answer->nodeInAsset) {
        line = "GUID " + guid + ": /" + path;
      }
      // ModOps that share an asset and a path would repeat the line, so only its first occurrence
      // is kept.
      if (!line.empty() && listed.insert(line).second) missing.push_back(line);
    }
  }
  return missing;
}

std::vector<std::string> ModOpsMissingInGame(const EditorValues& values,
                                             const std::filesystem::path& settingsFile,
                                             const gamedata::GameValues& game) {
  return TargetsMissingInGame(ModOpsOf(values, LoadBuildingsDocument(settingsFile)), game);
}

std::vector<RowValueSource> RowValueSources(const std::filesystem::path& settingsFile) {
  return RowValueSources(LoadBuildingsDocument(settingsFile));
}

namespace {

std::vector<RowValueSource> RowValueSourcesOf(const std::vector<ModOp>& ops) {
  std::vector<RowValueSource> sources;
  for (const ModOp& op : ops) {
    std::vector<std::pair<std::string, std::string>> places;
    const std::vector<std::string> guids = GuidsOf(op);
    ForEachValue(op, [&](const std::string& path, const ModOpNode& leaf) {
      // Multiplied numbers are passed over because they are not the row's own value: of the Kontor
      // storages, only the blocks with factor 1 give places.
      if (leaf.source != ModOpText::kRowNumber && leaf.source != ModOpText::kItemScope) return;
      for (const std::string& guid : guids) places.emplace_back(guid, path);
    });
    // A ModOp with fixed texts only, such as the one for asset 4260, names no place.
    if (places.empty()) continue;
    const std::string type(op.row.type);
    // The table keeps a row's ModOps together.
    if (sources.empty() || sources.back().type != type || sources.back().index != op.row.index) {
      // The first place found also becomes the row's main asset and path.
      sources.push_back({type, op.row.index, places.front().first, places.front().second, {}});
    }
    RowValueSource& source = sources.back();
    source.places.insert(source.places.end(), places.begin(), places.end());
  }
  return sources;
}

std::string KeyText(std::uint64_t shape) {
  // Sixteen hex digits and the terminating null; zero padding keeps every key the same length.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(shape));
  return std::string("mod operations ") + text;
}

}  // namespace

std::vector<RowValueSource> RowValueSources(const BuildingsDocument& settings) {
  return RowValueSourcesOf(EveryModOp(settings));
}

std::string QueryPlanKey(const BuildingsDocument& settings) {
  return KeyText(ModOpsShapeHash(settings));
}

gamedata::QueryPlan DeriveQueryPlan(const BuildingsDocument& settings) {
  // Built once for both the queries and the row sources, so the two always describe the same
  // table.
  const std::vector<ModOp> ops = EveryModOp(settings);
  return {QueryPlanKey(settings), AssetQueriesOf(ops), RowValueSourcesOf(ops)};
}

}  // namespace quaystead
