#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamedata/game_archives.h"
#include "gamedata/game_texts.h"

namespace quaystead::gamedata {

inline constexpr char kAssetsPath[] = "data/config/export/main/asset/assets.xml";
inline constexpr char kTemplatesPath[] = "data/config/export/main/asset/templates.xml";

// One node of one asset, named like a ModOp's `Path` but without the leading slash:
// "Values/Warehouse/WarehouseStorage/StorageMax".
struct AssetQuery {
  std::string guid;
  std::string path;
  friend auto operator<=>(const AssetQuery&, const AssetQuery&) = default;
};

// The order of AssetQuery's own comparison; also finds a query by its GUID and path as views, without copies.
struct QueryOrder {
  using is_transparent = void;
  using View = std::pair<std::string_view, std::string_view>;
  static View ViewOf(const AssetQuery& query) { return {query.guid, query.path}; }
  bool operator()(const AssetQuery& a, const AssetQuery& b) const { return a < b; }
  bool operator()(const AssetQuery& a, const View& b) const { return ViewOf(a) < b; }
  bool operator()(const View& a, const AssetQuery& b) const { return a < ViewOf(b); }
};

struct AssetAnswer {
  bool nodeInAsset = false;          // the asset's own XML holds the node (what a ModOp's Path must find)
  std::optional<std::string> value;  // its text, from the asset, its base assets or its template's defaults
  friend bool operator==(const AssetAnswer&, const AssetAnswer&) = default;
};

// What the installed game says about the queried nodes.
struct GameValues {
  std::string source;               // the archive the assets came from, "data33.rda"
  std::vector<std::string> assets;  // the queried GUIDs that exist, sorted
  std::map<AssetQuery, AssetAnswer, QueryOrder> answers;
  // The game's names of the buildings in the window's languages (ExtractGameNames), kept with the values.
  GameNames names;

  bool HasAsset(std::string_view guid) const;
  const AssetAnswer* Find(std::string_view guid, std::string_view path) const;
  friend bool operator==(const GameValues&, const GameValues&) = default;
};

// Reads the newest assets.xml of the stack as a stream, picks out only the queried assets (and the assets
// they inherit from through BaseAssetGUID), and the templates they name from templates.xml. `progress` (may
// be empty) hears the fraction of assets.xml read, from 0 to 1. An Error when the archives hold no
// assets.xml, or one that had to be read is malformed.
GameValues ExtractGameValues(ArchiveStack& archives, const std::vector<AssetQuery>& queries,
                             const std::function<void(double)>& progress = {});

// Where the game keeps the value of one row of the settings document: the first asset of the row's first
// ModOp and the element the row's number goes into. A row spanning several buildings (ramps, pier speed,
// kontor levels) is compared with that first building, the one the window shows.
struct RowValueSource {
  std::string type;  // the row's `Type`
  int index = 0;     // among the rows of that type, from 0
  std::string guid;
  std::string path;
  // Every asset and element the row's number goes into, the first one above among them.
  std::vector<std::pair<std::string, std::string>> places;
  friend bool operator==(const RowValueSource&, const RowValueSource&) = default;
};

// A row of the settings document by its `Type` and its index among the rows of that type.
using RowKey = std::pair<std::string, int>;

// The rows with a GUID of their own (the asset the row is compared with, which no other row names): the only
// rows the game's own name of a building fits; a row sharing its GUID with another, or without one, keeps the
// shipped name. The GUID by row.
std::map<RowKey, std::string> RowsWithOwnGuid(const std::vector<RowValueSource>& sources);

// The game's names of those rows in the language of the window (its code, "fr"); a row whose asset the
// language's texts lack is left out, as is every row when the texts file of the language is missing or
// damaged, and the rows the game's texts give the same name (which would no longer tell them apart).
std::map<RowKey, std::string> GameRowNames(const GameValues& values,
                                           const std::vector<RowValueSource>& sources,
                                           std::string_view languageCode);

}  // namespace quaystead::gamedata
