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

// The archives' names, sizes and modification times: a cache made from other archives is not used.
struct ArchiveStamp {
  std::string name;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the file system's own ticks
  friend bool operator==(const ArchiveStamp&, const ArchiveStamp&) = default;
};
std::vector<ArchiveStamp> StampsOf(const std::vector<std::filesystem::path>& archives);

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
// damaged.
std::map<RowKey, std::string> GameRowNames(const GameValues& values,
                                           const std::vector<RowValueSource>& sources,
                                           std::string_view languageCode);

// What the program asks the installed game, and where each row of the settings document finds its value.
// Both come from the program's own generator and the settings document; the cache keeps them under the key
// of what they came from, so that a start with the same program and the same document need not work them out
// again.
struct QueryPlan {
  std::string key;
  std::vector<AssetQuery> queries;  // sorted, each once (as AssetQueriesOf gives them)
  std::vector<RowValueSource> sources;
  friend bool operator==(const QueryPlan&, const QueryPlan&) = default;
};

// The cache file (XMLG/GameValues.xml) as stored: the archives it was made from, their values, and the plan
// they were asked with (when one was kept).
struct GameValuesCache {
  std::vector<ArchiveStamp> stamps;
  GameValues values;
  std::optional<QueryPlan> plan;

  // Whether the values were made from exactly these archives and answer every query.
  bool Answers(const std::vector<ArchiveStamp>& archives, const std::vector<AssetQuery>& queries) const;
  // The values when they do.
  std::optional<GameValues> ValuesFor(const std::vector<ArchiveStamp>& archives,
                                      const std::vector<AssetQuery>& queries) const;
};

// Written all or nothing. With a plan, the cache holds the answers to exactly the plan's queries (and they
// are what a read gives as its queries); values that do not answer every query of the plan are kept without
// it. A cache that cannot be read counts as missing.
void SaveGameValuesCache(const std::filesystem::path& file, const std::vector<ArchiveStamp>& stamps,
                         const GameValues& values, const std::optional<QueryPlan>& plan = std::nullopt);
std::optional<GameValuesCache> ReadGameValuesCache(const std::filesystem::path& file);
// The cached values, read back only when they were made from exactly these archives and answer every query.
std::optional<GameValues> LoadGameValuesCache(const std::filesystem::path& file,
                                              const std::vector<ArchiveStamp>& stamps,
                                              const std::vector<AssetQuery>& queries);

// The first place of `needle` in `text` at or after `from`, npos when there is none: the scanner's search, a
// few bytes a cycle. `wide` lets it use AVX2 where the processor has it (the tests try both).
std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from, bool wide = true);

// Cuts an XML stream into the elements opened by `open` ("<Asset>") and closed by `close`, and names each by
// the text of its first `keyOpen`...`keyClose` element ("<GUID>", "</GUID>"). Only the elements `wanted`
// names are handed to `found`, whole; the others are skipped without being copied. Elements of this name do
// not nest.
class ElementScanner {
 public:
  ElementScanner(std::string open, std::string close, std::string keyOpen, std::string keyClose,
                 std::function<bool(std::string_view key)> wanted,
                 std::function<void(std::string_view key, std::string_view element)> found);
  void Feed(std::string_view piece);
  // The same, read where the piece lies: the `room` bytes before `data` are the scanner's to write, for the
  // unfinished end of the piece before. Only that end is copied, so a stream restored straight into large
  // buffers is searched without a copy of its own.
  void Feed(char* data, std::size_t size, std::size_t room);

 private:
  std::size_t Scan(std::string_view text);
  bool Step(std::string_view text);

  std::string open_, close_, keyOpen_, keyClose_;
  std::function<bool(std::string_view)> wanted_;
  std::function<void(std::string_view, std::string_view)> found_;
  std::string pending_;     // the end of the text so far that a later piece may still complete
  std::size_t start_;       // where the element being looked at begins in the text, npos outside one
  std::size_t scan_ = 0;    // where the next search in the text starts
  bool capturing_ = false;  // the element's key is wanted: looking for its end
  std::string key_;
};

}  // namespace quaystead::gamedata
