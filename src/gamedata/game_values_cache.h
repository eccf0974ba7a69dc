#pragma once

// The values read from the installed game, kept in XMLG/GameValues.xml with the archives they came from, so
// that a start with the same game need not read its archives again.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_values.h"

namespace quaystead::gamedata {

// The archives' names, sizes and modification times: a cache made from other archives is not used.
struct ArchiveStamp {
  std::string name;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the file system's own ticks
  friend bool operator==(const ArchiveStamp&, const ArchiveStamp&) = default;
};
std::vector<ArchiveStamp> StampsOf(const std::vector<std::filesystem::path>& archives);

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

}  // namespace quaystead::gamedata
