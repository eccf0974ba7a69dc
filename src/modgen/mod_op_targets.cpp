#include "modgen/mod_op_targets.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "core/error.h"
#include "generator_fingerprint.h"
#include "modgen/mod_sections.h"
#include "settings/row_types.h"

namespace quaystead {
namespace {

void CollectValues(pugi::xml_node node, const std::string& path, std::vector<std::string>& values) {
  bool hasElement = false;
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    hasElement = true;
    CollectValues(child, path + "/" + child.name(), values);
  }
  if (!hasElement) values.push_back(path);
}

std::vector<std::string> SplitGuids(const std::string& text) {
  std::vector<std::string> guids;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t comma = text.find(',', from);
    const std::string guid = text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!guid.empty()) guids.push_back(guid);
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return guids;
}

}  // namespace

std::vector<ModOpTarget> ModOpTargetsOf(const ModOpsLines& lines) {
  std::string text = "<ModOps>";
  for (const std::string& line : lines) text += line;
  text += "</ModOps>";
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) {
    throw Error(TranslatableText("modgen", "Die Änderungen der Modifikation lassen sich nicht lesen."), {});
  }
  std::vector<ModOpTarget> targets;
  for (pugi::xml_node modOp : document.child("ModOps").children("ModOp")) {
    ModOpTarget target;
    target.type = modOp.attribute("Type").value();
    target.guids = SplitGuids(modOp.attribute("GUID").value());
    std::string path = modOp.attribute("Path").value();
    if (path.starts_with("/")) path.erase(0, 1);
    target.path = path;
    // A replaced node, or a merge naming the node itself, stands in the ModOp as that node: its values lie
    // below the Path's parent. The other merges add below the Path.
    const std::string last = path.substr(path.rfind('/') + 1);
    for (pugi::xml_node child : modOp.children()) {
      if (child.type() != pugi::node_element) continue;
      const bool isPathNode = target.type == "replace" || last == child.name();
      const std::string parent = isPathNode ? path.substr(0, path.size() - last.size()) : path + "/";
      CollectValues(child, parent + child.name(), target.values);
    }
    targets.push_back(std::move(target));
  }
  return targets;
}

std::vector<ModOpTarget> EveryGeneratorTarget(const std::filesystem::path& settingsFile) {
  return EveryGeneratorTarget(LoadBuildingsDocument(settingsFile));
}

std::vector<ModOpTarget> EveryGeneratorTarget(const BuildingsDocument& settings) {
  EditorValues values;
  for (ItemBuildingValues& building : values.itemBuildings.items) {
    building.radiusText = "20";
    building.changed = true;
  }
  for (PublicServiceRowValues& row : values.publicService) row = {20, true};
  for (GoodsValue& goods : values.goods.items) goods = {"20", true};
  ModOpsLines lines;
  WriteItemBuildingOps(lines, values);
  WritePublicServiceOps(lines, values, settings);
  WriteGoodsControlOps(lines, values);
  return ModOpTargetsOf(lines);
}

namespace {

void CollectLeaves(pugi::xml_node node, std::vector<pugi::xml_node>& leaves) {
  bool hasElement = false;
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    hasElement = true;
    CollectLeaves(child, leaves);
  }
  if (!hasElement) leaves.push_back(node);
}

// Every asset and element of the lines whose text is the marker, in the order of the lines: each GUID of the
// ModOp with the element's path.
std::vector<std::pair<std::string, std::string>> MarkedElements(const ModOpsLines& lines,
                                                                const std::string& marker) {
  std::vector<std::pair<std::string, std::string>> places;
  std::string text = "<ModOps>";
  for (const std::string& line : lines) text += line;
  text += "</ModOps>";
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return places;
  const std::vector<ModOpTarget> targets = ModOpTargetsOf(lines);
  std::size_t index = 0;
  for (pugi::xml_node modOp : document.child("ModOps").children("ModOp")) {
    const ModOpTarget& target = targets[index++];
    // Leaves in the order ModOpTargetsOf lists the target's values.
    std::vector<pugi::xml_node> leaves;
    for (pugi::xml_node child : modOp.children()) {
      if (child.type() == pugi::node_element) CollectLeaves(child, leaves);
    }
    for (std::size_t leaf = 0; leaf < leaves.size() && leaf < target.values.size(); ++leaf) {
      if (leaves[leaf].child_value() != marker) continue;
      for (const std::string& guid : target.guids) places.emplace_back(guid, target.values[leaf]);
    }
  }
  return places;
}

}  // namespace

std::vector<RowValueSource> RowValueSources(const std::filesystem::path& settingsFile) {
  // Loaded once: every row is written alone from the same document.
  return RowValueSources(LoadBuildingsDocument(settingsFile));
}

std::vector<RowValueSource> RowValueSources(const BuildingsDocument& settings) {
  constexpr int kMarker = 987654;
  const std::string marker = std::to_string(kMarker);
  std::vector<RowValueSource> sources;
  const auto add = [&](const std::string& type, int index, const std::function<void(EditorValues&)>& mark) {
    EditorValues values;
    mark(values);
    ModOpsLines lines;
    WriteItemBuildingOps(lines, values);
    WritePublicServiceOps(lines, values, settings);
    WriteGoodsControlOps(lines, values);
    const std::vector<std::pair<std::string, std::string>> places = MarkedElements(lines, marker);
    if (!places.empty())
      sources.push_back({type, index, places.front().first, places.front().second, places});
  };
  const PerItemBuilding<std::string_view> buildingTypes = {
      {row_type::kTradeUnion, row_type::kTownHall, row_type::kHarbourOffice, row_type::kArcticLodge}};
  for (ItemBuilding building : kItemBuildingOrder) {
    add(std::string(buildingTypes[building]), 0, [&, building](EditorValues& values) {
      values.itemBuildings[building] = {
          .radiusText = marker, .islandWide = false, .acceptedFamilies = {}, .changed = true};
    });
  }
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    add(std::string(row_type::kPublicService), row, [&](EditorValues& values) {
      values.publicService[static_cast<std::size_t>(row)] = {kMarker, true};
    });
  }
  const PerGoodsSetting<std::string_view> goodsTypes = {
      {row_type::kKontor, row_type::kWarehouse, row_type::kPier, row_type::kDepot, row_type::kOilDepot,
       row_type::kOilHarbour, row_type::kHarbourArea}};
  for (GoodsSetting setting : kGoodsSettingOrder) {
    add(std::string(goodsTypes[setting]), 0, [&, setting](EditorValues& values) {
      values.goods[setting] = {marker, true};
    });
  }
  return sources;
}

std::string QueryPlanKey(const BuildingsDocument& settings) {
  // FNV-1a: the key only has to differ when its inputs do, and stays short in the cache.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : PublicServiceOpsInputs(settings)) hash = (hash ^ c) * 1099511628211ull;
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("generator ") + kGeneratorFingerprint + ", settings " + text;
}

gamedata::QueryPlan DeriveQueryPlan(const BuildingsDocument& settings) {
  return {QueryPlanKey(settings), AssetQueriesOf(EveryGeneratorTarget(settings)), RowValueSources(settings)};
}

std::vector<gamedata::AssetQuery> AssetQueriesOf(const std::vector<ModOpTarget>& targets) {
  std::set<gamedata::AssetQuery> queries;
  for (const ModOpTarget& target : targets) {
    for (const std::string& guid : target.guids) {
      queries.insert({guid, target.path});
      for (const std::string& value : target.values) queries.insert({guid, value});
    }
  }
  return {queries.begin(), queries.end()};
}

std::vector<std::string> TargetsMissingInGame(const std::vector<ModOpTarget>& targets,
                                              const gamedata::GameValues& game) {
  std::vector<std::string> missing;
  std::set<std::string> listed;
  for (const ModOpTarget& target : targets) {
    for (const std::string& guid : target.guids) {
      std::string line;
      // Only what was asked of the game can be checked: an asset the game was not asked about is no mismatch.
      if (game.Find(guid, target.path) == nullptr) continue;
      if (!game.HasAsset(guid)) {
        line = "GUID " + guid + ": " + "kein solches Asset";
      } else if (target.type == "merge" || target.type == "replace") {
        if (!game.Find(guid, target.path)->nodeInAsset) line = "GUID " + guid + ": /" + target.path;
      }
      if (!line.empty() && listed.insert(line).second) missing.push_back(line);
    }
  }
  return missing;
}

}  // namespace quaystead
