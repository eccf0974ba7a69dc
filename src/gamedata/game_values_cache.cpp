/*
 * Keeps the values read from the game's archives in an XML file, so that they need not be
 * extracted again while the archives stay the same. StampsOf describes the archives by name, size
 * and time; SaveGameValuesCache writes these stamps with the answers, the names and, if it fits
 * the answers, the query plan. ReadGameValuesCache rebuilds all of it without judging whether it
 * is current. That is decided by GameValuesCache::Answers, which ValuesFor and LoadGameValuesCache
 * go through. Writer and reader must agree on every element and attribute name, because a missing
 * attribute reads as empty, zero or false.
 */
#include "gamedata/game_values_cache.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "core/xml_text.h"
#include "platform/platform.h"

namespace quaystead::gamedata {
namespace {

// Only the file name, without its folder, so moving the archives elsewhere does not by itself
// change their stamps.
std::string Name(const std::filesystem::path& path) {
  return PathToUtf8(path.filename());
}

}  // namespace

// Keeps the order of `archives`, which counts when Answers compares the two lists.
std::vector<ArchiveStamp> StampsOf(const std::vector<std::filesystem::path>& archives) {
  std::vector<ArchiveStamp> stamps;
  for (const std::filesystem::path& archive : archives) {
    std::error_code error;
    ArchiveStamp stamp{Name(archive), 0, 0};
    stamp.size = std::filesystem::file_size(archive, error);
    // On failure file_size returns the largest value of its type, so it is set back to 0. An
    // archive that cannot be examined still gets a stamp, which keeps the list as long as the list
    // of archives.
    if (error) stamp.size = 0;
    const auto time = std::filesystem::last_write_time(archive, error);
    if (!error) stamp.modified = static_cast<std::int64_t>(time.time_since_epoch().count());
    stamps.push_back(stamp);
  }
  return stamps;
}

void SaveGameValuesCache(const std::filesystem::path& file, const std::vector<ArchiveStamp>& stamps,
                         const GameValues& values, const std::optional<QueryPlan>& plan) {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("GameValues");
  root.append_attribute("source") = values.source.c_str();
  for (const ArchiveStamp& stamp : stamps) {
    pugi::xml_node archive = root.append_child("Archive");
    archive.append_attribute("name") = stamp.name.c_str();
    // Written as text so that the full 64-bit numbers survive; the reader takes them back with
    // as_ullong and as_llong. The time is signed because a file clock's count can be negative.
    archive.append_attribute("size") = std::to_string(stamp.size).c_str();
    archive.append_attribute("modified") = std::to_string(stamp.modified).c_str();
  }
  for (const std::string& guid : values.assets)
    root.append_child("Asset").append_attribute("GUID") = guid.c_str();
  // A plan is kept only if each of its queries has an answer. This is also what makes it right to
  // use the result of find without a check below.
  const bool withPlan =
      plan && std::all_of(plan->queries.begin(), plan->queries.end(),
                          [&values](const AssetQuery& query) { return values.answers.count(query) != 0; });
  const auto answer = [&root](const AssetQuery& query, const AssetAnswer& given) {
    pugi::xml_node node = root.append_child("Answer");
    node.append_attribute("GUID") = query.guid.c_str();
    node.append_attribute("Path") = query.path.c_str();
    node.append_attribute("InAsset") = given.nodeInAsset ? "1" : "0";
    // No attribute means no value, while an empty attribute means an empty value; the reader keeps
    // the two apart.
    if (given.value) node.append_attribute("Value") = given.value->c_str();
  };
  if (withPlan) {
    // With a plan, only the plan's own queries are written and other answers are dropped. The
    // plan's queries are not stored separately: the reader takes them from the answers, so one
    // answer too many would become a query of the plan.
    for (const AssetQuery& query : plan->queries) answer(query, values.answers.find(query)->second);
    pugi::xml_node node = root.append_child("Plan");
    node.append_attribute("key") = plan->key.c_str();
    for (const RowValueSource& source : plan->sources) {
      pugi::xml_node row = node.append_child("Row");
      row.append_attribute("Type") = source.type.c_str();
      row.append_attribute("Index") = source.index;
      row.append_attribute("GUID") = source.guid.c_str();
      row.append_attribute("Path") = source.path.c_str();
      for (const auto& [guid, path] : source.places) {
        pugi::xml_node place = row.append_child("Place");
        place.append_attribute("GUID") = guid.c_str();
        place.append_attribute("Path") = path.c_str();
      }
    }
  } else {
    for (const auto& [query, given] : values.answers) answer(query, given);
  }
  // Written only when true, since a missing attribute reads as false. A cache without it therefore
  // says that the names were never looked for, which differs from having looked and found none.
  if (values.names.read) root.append_attribute("namesRead") = "1";
  for (const auto& [language, names] : values.names.names) {
    pugi::xml_node node = root.append_child("Names");
    node.append_attribute("Language") = language.c_str();
    for (const auto& [guid, name] : names) {
      pugi::xml_node entry = node.append_child("Name");
      entry.append_attribute("GUID") = guid.c_str();
      entry.text() = name.c_str();
    }
  }
  for (const auto& [language, where] : values.names.damaged) {
    pugi::xml_node node = root.append_child("DamagedTexts");
    node.append_attribute("Language") = language.c_str();
    node.append_attribute("File") = where.c_str();
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  // The platform's writer puts it beside the cache and renames it over it, never through a link: a cache is
  // whole or not there. The name an earlier writer used for that is a leftover now.
  std::filesystem::path earlierPartial = file;
  earlierPartial += ".new";
  platform::RemoveFile(earlierPartial);
  try {
    platform::WriteFileBytes(file, std::move(text).str());
  } catch (const Error& error) {
    // Wraps the platform's error in a message that names the cache file and carries the original
    // text as its second argument.
    throw Error(TranslatableText("gamedata", "Die Spielwerte lassen sich nicht in „%1“ speichern. %2"),
                {Name(file), error.text});
  }
}

namespace {

// The cache holds a few hundred answers and the plan's rows, a few hundred kilobytes; its elements stand
// three levels deep (GameValues, Plan, Row, Place).
constexpr std::size_t kLargestCache = 16u << 20;
constexpr int kDeepestCacheNesting = 8;

}  // namespace

// Returns nothing for a file that is absent or unusable as a cache. Whether the contents still
// match the archives is left to Answers.
std::optional<GameValuesCache> ReadGameValuesCache(const std::filesystem::path& file) {
  std::error_code missing;
  // symlink_status does not follow links, so a link whose target is gone counts as existing and
  // goes on to the read.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, missing))) return std::nullopt;
  // A cache that cannot be read, is no regular file, too large, nested too deep or holds a character XML
  // forbids is no cache: the values are read from the archives again and a new cache replaces it.
  std::string text;
  try {
    text = platform::ReadFileBytes(file, kLargestCache);
  } catch (const Error&) {
    return std::nullopt;
  }
  if (FindXmlDocumentFault(text, kDeepestCacheNesting)) return std::nullopt;
  pugi::xml_document document;
  // Parsed in place: the nodes point into `text`, which is declared before `document` and so
  // outlives it. What the cache keeps is copied into its own strings.
  if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
    return std::nullopt;
  const pugi::xml_node root = document.child("GameValues");
  if (!root) return std::nullopt;
  GameValuesCache cache;
  for (const pugi::xml_node archive : root.children("Archive")) {
    // The braces fill the stamp by position, so they must follow the order of its fields: name,
    // size, modified.
    cache.stamps.push_back({archive.attribute("name").value(), archive.attribute("size").as_ullong(),
                            archive.attribute("modified").as_llong()});
  }
  GameValues& values = cache.values;
  values.source = root.attribute("source").value();
  for (const pugi::xml_node asset : root.children("Asset"))
    values.assets.emplace_back(asset.attribute("GUID").value());
  // GameValues::HasAsset searches by halving, which needs sorted GUIDs whatever order the file has
  // them in.
  std::sort(values.assets.begin(), values.assets.end());
  for (const pugi::xml_node node : root.children("Answer")) {
    AssetAnswer answer;
    answer.nodeInAsset = node.attribute("InAsset").as_bool();
    if (const pugi::xml_attribute value = node.attribute("Value")) answer.value = value.value();
    // Written in order: each goes at the end.
    values.answers.insert_or_assign(
        values.answers.end(), AssetQuery{node.attribute("GUID").value(), node.attribute("Path").value()},
        std::move(answer));
  }
  values.names.read = root.attribute("namesRead").as_bool();
  for (const pugi::xml_node node : root.children("Names")) {
    // The entry is created even if the element holds no names, so an empty language comes back as
    // an empty map.
    std::map<std::string, std::string>& names = values.names.names[node.attribute("Language").value()];
    for (const pugi::xml_node entry : node.children("Name"))
      names.insert_or_assign(entry.attribute("GUID").value(), entry.text().get());
  }
  for (const pugi::xml_node node : root.children("DamagedTexts"))
    values.names.damaged.insert_or_assign(node.attribute("Language").value(), node.attribute("File").value());
  if (const pugi::xml_node node = root.child("Plan")) {
    QueryPlan plan;
    plan.key = node.attribute("key").value();
    plan.queries.reserve(values.answers.size());
    // These come out in the map's order, each once, which may differ from the order the plan had
    // when it was saved.
    for (const auto& [query, answer] : values.answers) plan.queries.push_back(query);
    for (const pugi::xml_node row : node.children("Row")) {
      // Filled by position too: `guid` and `path` are both strings, so swapping them would still
      // compile.
      RowValueSource source{row.attribute("Type").value(),
                            row.attribute("Index").as_int(),
                            row.attribute("GUID").value(),
                            row.attribute("Path").value(),
                            {}};
      for (const pugi::xml_node place : row.children("Place"))
        source.places.emplace_back(place.attribute("GUID").value(), place.attribute("Path").value());
      plan.sources.push_back(std::move(source));
    }
    cache.plan = std::move(plan);
  }
  return cache;
}

// The stamps must agree in number and order as well as content: with one archive added, the lists
// differ in length and the cache no longer answers. Beyond that each query needs an answer, though
// one without a value is enough. With no queries, matching stamps suffice.
bool GameValuesCache::Answers(const std::vector<ArchiveStamp>& archives,
                              const std::vector<AssetQuery>& queries) const {
  if (stamps != archives) return false;
  for (const AssetQuery& query : queries) {
    if (!values.answers.count(query)) return false;
  }
  return true;
}

// Returns a copy of everything cached, including answers to queries that were not asked for here.
std::optional<GameValues> GameValuesCache::ValuesFor(const std::vector<ArchiveStamp>& archives,
                                                     const std::vector<AssetQuery>& queries) const {
  if (!Answers(archives, queries)) return std::nullopt;
  return values;
}

// The result does not tell a missing or unusable cache from an outdated one; a caller who needs
// the difference, or the plan, has to use ReadGameValuesCache.
std::optional<GameValues> LoadGameValuesCache(const std::filesystem::path& file,
                                              const std::vector<ArchiveStamp>& stamps,
                                              const std::vector<AssetQuery>& queries) {
  const std::optional<GameValuesCache> cache = ReadGameValuesCache(file);
  if (!cache) return std::nullopt;
  return cache->ValuesFor(stamps, queries);
}

}  // namespace quaystead::gamedata
