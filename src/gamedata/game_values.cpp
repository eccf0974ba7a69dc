#include "gamedata/game_values.h"

#include <pugixml.hpp>

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>

#include "core/error.h"
#include "core/text.h"
#include "core/xml_text.h"
#include "platform/platform.h"

namespace quaystead::gamedata {
namespace {

// The needle's bytes from the third on, compared in line: a call inside the search's loop makes the compiler
// keep the loop's registers on the stack.
bool RestMatches(const char* at, std::string_view needle) {
  for (std::size_t i = 2; i < needle.size(); ++i) {
    if (at[i] != needle[i]) return false;
  }
  return true;
}

#if defined(__SSE2__) && defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// The same search as below, 32 places a step with AVX2 where the processor has it. Searches the places from
// `at` while a whole step fits before `end`, and leaves `at` where the rest begins.
__attribute__((target("avx2"))) std::size_t FindWide(const char* data, std::size_t& at, std::size_t end,
                                                     std::string_view needle) {
  const std::size_t n = needle.size();
  const __m256i first = _mm256_set1_epi8(needle[0]);
  const __m256i second = _mm256_set1_epi8(needle[1]);
  const __m256i last = _mm256_set1_epi8(needle[n - 1]);
  for (; at + 32 <= end; at += 32) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + 1));
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + at + n - 1));
    auto mask = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_and_si256(_mm256_and_si256(_mm256_cmpeq_epi8(a, first), _mm256_cmpeq_epi8(b, second)),
                         _mm256_cmpeq_epi8(c, last))));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(mask));
      if (RestMatches(data + place, needle)) return place;
    }
  }
  return std::string_view::npos;
}
#endif

}  // namespace

std::size_t FindText(std::string_view text, std::string_view needle, std::size_t from, bool wide) {
  const std::size_t n = needle.size();
  if (from > text.size() || text.size() - from < n) return std::string_view::npos;
#if defined(__SSE2__) && defined(__GNUC__)
  // Thirty-two places at once: a place is looked at only when the needle's first, second and last characters
  // stand there. XML has a '<' every few bytes, so a search that stops at each of them is several times
  // slower than restoring the bytes.
  if (n >= 2) {
    const char* data = text.data();
    const std::size_t end = text.size() - n + 1;  // the places where the needle may begin
    const __m128i first = _mm_set1_epi8(needle[0]);
    const __m128i second = _mm_set1_epi8(needle[1]);
    const __m128i last = _mm_set1_epi8(needle[n - 1]);
    const auto hits = [&](std::size_t at) {
      const auto load = [data](std::size_t offset) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + offset));
      };
      return static_cast<std::uint32_t>(_mm_movemask_epi8(
          _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(load(at), first), _mm_cmpeq_epi8(load(at + 1), second)),
                        _mm_cmpeq_epi8(load(at + n - 1), last))));
    };
    std::size_t at = from;
#if defined(__x86_64__) || defined(__i386__)
    static const bool hasAvx2 = __builtin_cpu_supports("avx2");
    if (wide && hasAvx2) {
      const std::size_t found = FindWide(data, at, end, needle);
      if (found != std::string_view::npos) return found;
    }
#endif
    for (; at + 32 <= end; at += 32) {
      for (std::uint32_t mask = hits(at) | hits(at + 16) << 16; mask != 0; mask &= mask - 1) {
        const std::size_t place = at + static_cast<std::size_t>(__builtin_ctz(mask));
        if (RestMatches(data + place, needle)) return place;
      }
    }
    for (; at < end; ++at) {
      if (data[at] == needle[0] && data[at + 1] == needle[1] && RestMatches(data + at, needle)) return at;
    }
    return std::string_view::npos;
  }
#endif
  return text.find(needle, from);
}

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Thrown through the archive's stream once a pass has all it looks for.
struct PassComplete {};

struct ParsedElement {
  pugi::xml_document document;
  pugi::xml_node root;
};

class Resolver {
 public:
  Resolver(const std::map<std::string, std::unique_ptr<ParsedElement>>& assets,
           const std::map<std::string, std::unique_ptr<ParsedElement>>& templates)
      : assets_(assets), templates_(templates) {}

  std::optional<std::string> Value(const std::string& guid, const std::string& path, int depth = 0) const {
    const auto asset = assets_.find(guid);
    if (asset == assets_.end() || depth > 16) return std::nullopt;
    const pugi::xml_node root = asset->second->root;
    if (const pugi::xml_node own = root.first_element_by_path(path.c_str())) return Text(own);
    const std::string base(Trimmed(root.child("BaseAssetGUID").child_value()));
    if (!base.empty()) {
      if (auto inherited = Value(base, path, depth + 1)) return inherited;
    }
    const std::string name(Trimmed(root.child("Template").child_value()));
    const auto found = templates_.find(name);
    if (found == templates_.end() || !path.starts_with("Values/")) return std::nullopt;
    const std::string inTemplate = "Properties/" + path.substr(7);
    if (const pugi::xml_node fallback = found->second->root.first_element_by_path(inTemplate.c_str())) {
      return Text(fallback);
    }
    return std::nullopt;
  }

 private:
  static std::optional<std::string> Text(pugi::xml_node node) {
    if (node.first_child().type() == pugi::node_element) return std::nullopt;  // a container, no value
    return std::string(Trimmed(node.child_value()));
  }

  const std::map<std::string, std::unique_ptr<ParsedElement>>& assets_;
  const std::map<std::string, std::unique_ptr<ParsedElement>>& templates_;
};

std::unique_ptr<ParsedElement> Parse(std::string_view text) {
  auto parsed = std::make_unique<ParsedElement>();
  if (!parsed->document.load_buffer(text.data(), text.size())) return nullptr;
  parsed->root = parsed->document.document_element();
  return parsed;
}

// Restores the file piece after piece straight into one buffer and hands each piece on where it lies, so that
// the XML is searched while its bytes are still in the processor's cache and no byte is copied on the way.
// The buffer has room in front of the piece for what the scanner carries over from the piece before. A piece
// as large as the archive reader's own, so that restoring costs what it costs there.
constexpr std::size_t kRoom = std::size_t{64} << 10;
constexpr std::size_t kPiece = std::size_t{256} << 10;

void StreamInPlace(const RdaArchive& archive, const RdaFile& file,
                   const std::function<void(char* data, std::size_t size, std::size_t room)>& consume) {
  RdaFileReader reader(archive, file);
  const std::unique_ptr<char[]> buffer(new char[kRoom + kPiece]);
  char* piece = buffer.get() + kRoom;
  for (;;) {
    std::size_t size = 0;
    while (kPiece - size >= 2) {
      const std::size_t n = reader.Read(piece + size, kPiece - size);
      if (n == 0) break;
      size += n;
    }
    if (size == 0) return;
    consume(piece, size, kRoom);
  }
}

// One pass over a file of the archives: the elements named in `wanted`, parsed, into `into`. Stops reading
// once all are there. With `followBases`, an element's BaseAssetGUID that is not there yet is wanted from
// then on: a base asset later in the file comes in the same pass.
void Pass(const ArchiveStack::Located& file, const char* open, const char* close, const char* keyOpen,
          const char* keyClose, std::set<std::string>& wanted,
          std::map<std::string, std::unique_ptr<ParsedElement>>& into,
          const std::function<void(double)>& progress, double from, double span, bool followBases = false) {
  std::size_t missing = 0;
  for (const std::string& key : wanted) missing += into.count(key) == 0 ? 1 : 0;
  if (missing == 0) return;
  ElementScanner scanner(
      open, close, keyOpen, keyClose,
      [&](std::string_view key) {
        return wanted.count(std::string(key)) != 0 && !into.count(std::string(key));
      },
      [&](std::string_view key, std::string_view element) {
        auto parsed = Parse(element);
        if (!parsed) return;
        if (followBases) {
          std::string base(Trimmed(parsed->root.child("BaseAssetGUID").child_value()));
          if (!base.empty() && base != key && !into.count(base) && wanted.insert(std::move(base)).second)
            ++missing;
        }
        into.emplace(std::string(key), std::move(parsed));
        if (--missing == 0) throw PassComplete{};
      });
  std::uint64_t read = 0;
  int reported = -1;
  const double size = static_cast<double>(std::max<std::uint64_t>(file.file->size, 1));
  try {
    StreamInPlace(*file.archive, *file.file, [&](char* data, std::size_t count, std::size_t room) {
      scanner.Feed(data, count, room);
      read += count;
      const int percent = static_cast<int>(static_cast<double>(read) * 100 / size);
      if (progress && percent != reported) {
        reported = percent;
        progress(from + span * static_cast<double>(read) / size);
      }
    });
  } catch (const PassComplete&) {
  }
}

std::string Stem(const std::filesystem::path& path) {
  return PathToUtf8(path.stem());
}

std::string Name(const std::filesystem::path& path) {
  return PathToUtf8(path.filename());
}

}  // namespace

bool GameValues::HasAsset(std::string_view guid) const {
  return std::binary_search(assets.begin(), assets.end(), guid);
}

const AssetAnswer* GameValues::Find(std::string_view guid, std::string_view path) const {
  const auto found = answers.find(QueryOrder::View{guid, path});
  return found == answers.end() ? nullptr : &found->second;
}

ElementScanner::ElementScanner(std::string open, std::string close, std::string keyOpen, std::string keyClose,
                               std::function<bool(std::string_view)> wanted,
                               std::function<void(std::string_view, std::string_view)> found)
    : open_(std::move(open)),
      close_(std::move(close)),
      keyOpen_(std::move(keyOpen)),
      keyClose_(std::move(keyClose)),
      wanted_(std::move(wanted)),
      found_(std::move(found)),
      start_(std::string::npos) {}

void ElementScanner::Feed(std::string_view piece) {
  pending_.append(piece);
  pending_.erase(0, Scan(pending_));
}

void ElementScanner::Feed(char* data, std::size_t size, std::size_t room) {
  if (pending_.size() > room) {
    Feed(std::string_view(data, size));
    return;
  }
  char* begin = data - pending_.size();
  std::memcpy(begin, pending_.data(), pending_.size());
  const std::string_view text(begin, pending_.size() + size);
  pending_.assign(text.substr(Scan(text)));
}

// Searches `text`, which begins with what was kept of the pieces before, and says how much of its start no
// later piece needs; the positions then count from there.
std::size_t ElementScanner::Scan(std::string_view text) {
  while (Step(text)) {
  }
  std::size_t keep = text.size();
  if (start_ != std::string::npos) {
    keep = start_;
    start_ -= keep;
  } else {
    keep = std::min(text.size() - std::min(text.size(), open_.size() - 1), scan_);
  }
  scan_ -= std::min(scan_, keep);
  return keep;
}

bool ElementScanner::Step(std::string_view text) {
  if (start_ == std::string::npos) {
    const std::size_t at = FindText(text, open_, scan_);
    if (at == std::string::npos) {
      scan_ = text.size() - std::min(text.size(), open_.size() - 1);
      return false;
    }
    start_ = at;
    scan_ = at + open_.size();
    capturing_ = false;
    return true;
  }
  if (!capturing_) {
    // The end of the element matters here only before its key: searched no further, so that the bytes after
    // the key are searched once, for the next element.
    const std::size_t key = FindText(text, keyOpen_, scan_);
    const std::size_t end =
        FindText(key == std::string::npos ? text : text.substr(0, key + close_.size() - 1), close_, scan_);
    if (end != std::string::npos && (key == std::string::npos || end < key)) {
      // An element without a key: passed over.
      start_ = std::string::npos;
      scan_ = end + close_.size();
      return true;
    }
    if (key == std::string::npos) return false;
    const std::size_t keyEnd = FindText(text, keyClose_, key + keyOpen_.size());
    if (keyEnd == std::string::npos) return false;
    key_.assign(Trimmed(text.substr(key + keyOpen_.size(), keyEnd - key - keyOpen_.size())));
    if (!wanted_(key_)) {
      start_ = std::string::npos;
      scan_ = keyEnd + keyClose_.size();
      return true;
    }
    capturing_ = true;
    scan_ = keyEnd + keyClose_.size();
  }
  const std::size_t end = FindText(text, close_, scan_);
  if (end == std::string::npos) {
    scan_ = std::max(scan_, text.size() - std::min(text.size(), close_.size() - 1));
    return false;
  }
  const std::size_t from = start_;
  start_ = std::string::npos;
  scan_ = end + close_.size();
  capturing_ = false;
  found_(key_, text.substr(from, scan_ - from));
  return true;
}

GameValues ExtractGameValues(ArchiveStack& archives, const std::vector<AssetQuery>& queries,
                             const std::function<void(double)>& progress) {
  const auto assetsFile = archives.Find(kAssetsPath);
  if (!assetsFile) {
    throw Error(TranslatableText("gamedata", "Die Spielarchive enthalten keine Asset-Daten (assets.xml)."),
                {});
  }

  std::set<std::string> wanted;
  for (const AssetQuery& query : queries) wanted.insert(query.guid);
  // The assets a pass has looked for from the file's start: one missing after that is not in the file.
  std::set<std::string> searchedWhole = wanted;
  std::map<std::string, std::unique_ptr<ParsedElement>> assets;
  // The first pass makes the most of the progress; the later ones report without advancing it, so that a
  // caller who stops the reading from its progress hears from them too.
  Pass(*assetsFile, "<Asset>", "</Asset>", "<GUID>", "</GUID>", wanted, assets, progress, 0, 0.9, true);

  // Base assets outside the queried ones that stand before their variants are read in a further pass, which
  // ends as soon as it has them all; most bases are queried themselves (the generator writes every variant of
  // a building), and one after its variant comes in the first pass.
  std::set<std::string> templateNames;
  for (int depth = 0; depth < 8; ++depth) {
    std::set<std::string> bases;
    for (const auto& [guid, asset] : assets) {
      const std::string base(Trimmed(asset->root.child("BaseAssetGUID").child_value()));
      if (!base.empty() && !assets.count(base) && !searchedWhole.count(base)) bases.insert(base);
    }
    if (bases.empty()) break;
    searchedWhole.insert(bases.begin(), bases.end());
    Pass(*assetsFile, "<Asset>", "</Asset>", "<GUID>", "</GUID>", bases, assets, progress, 0.9, 0, true);
  }
  for (const auto& [guid, asset] : assets) {
    const std::string name(Trimmed(asset->root.child("Template").child_value()));
    if (!name.empty()) templateNames.insert(name);
  }
  std::map<std::string, std::unique_ptr<ParsedElement>> templates;
  if (const auto templatesFile = archives.Find(kTemplatesPath)) {
    Pass(*templatesFile, "<Template>", "</Template>", "<Name>", "</Name>", templateNames, templates, progress,
         0.9, 0);
  }
  if (progress) progress(1.0);

  GameValues values;
  values.source = Stem(assetsFile->archive->Path());
  const Resolver resolver(assets, templates);
  std::set<std::string> present;
  for (const AssetQuery& query : queries) {
    const auto asset = assets.find(query.guid);
    AssetAnswer answer;
    if (asset != assets.end()) {
      present.insert(query.guid);
      answer.nodeInAsset = static_cast<bool>(asset->second->root.first_element_by_path(query.path.c_str()));
      answer.value = resolver.Value(query.guid, query.path);
    }
    values.answers[query] = answer;
  }
  values.assets.assign(present.begin(), present.end());
  return values;
}

std::vector<ArchiveStamp> StampsOf(const std::vector<std::filesystem::path>& archives) {
  std::vector<ArchiveStamp> stamps;
  for (const std::filesystem::path& archive : archives) {
    std::error_code error;
    ArchiveStamp stamp{Name(archive), 0, 0};
    stamp.size = std::filesystem::file_size(archive, error);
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
    archive.append_attribute("size") = std::to_string(stamp.size).c_str();
    archive.append_attribute("modified") = std::to_string(stamp.modified).c_str();
  }
  for (const std::string& guid : values.assets)
    root.append_child("Asset").append_attribute("GUID") = guid.c_str();
  const bool withPlan =
      plan && std::all_of(plan->queries.begin(), plan->queries.end(),
                          [&values](const AssetQuery& query) { return values.answers.count(query) != 0; });
  const auto answer = [&root](const AssetQuery& query, const AssetAnswer& given) {
    pugi::xml_node node = root.append_child("Answer");
    node.append_attribute("GUID") = query.guid.c_str();
    node.append_attribute("Path") = query.path.c_str();
    node.append_attribute("InAsset") = given.nodeInAsset ? "1" : "0";
    if (given.value) node.append_attribute("Value") = given.value->c_str();
  };
  if (withPlan) {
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

std::optional<GameValuesCache> ReadGameValuesCache(const std::filesystem::path& file) {
  std::error_code missing;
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
  if (!document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8))
    return std::nullopt;
  const pugi::xml_node root = document.child("GameValues");
  if (!root) return std::nullopt;
  GameValuesCache cache;
  for (const pugi::xml_node archive : root.children("Archive")) {
    cache.stamps.push_back({archive.attribute("name").value(), archive.attribute("size").as_ullong(),
                            archive.attribute("modified").as_llong()});
  }
  GameValues& values = cache.values;
  values.source = root.attribute("source").value();
  for (const pugi::xml_node asset : root.children("Asset"))
    values.assets.emplace_back(asset.attribute("GUID").value());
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
    for (const auto& [query, answer] : values.answers) plan.queries.push_back(query);
    for (const pugi::xml_node row : node.children("Row")) {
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

std::map<RowKey, std::string> RowsWithOwnGuid(const std::vector<RowValueSource>& sources) {
  std::map<std::string, int> rowsOfGuid;
  for (const RowValueSource& source : sources) {
    if (!source.guid.empty()) ++rowsOfGuid[source.guid];
  }
  std::map<RowKey, std::string> own;
  for (const RowValueSource& source : sources) {
    if (!source.guid.empty() && rowsOfGuid[source.guid] == 1)
      own.emplace(RowKey{source.type, source.index}, source.guid);
  }
  return own;
}

std::map<RowKey, std::string> GameRowNames(const GameValues& values,
                                           const std::vector<RowValueSource>& sources,
                                           std::string_view languageCode) {
  std::map<RowKey, std::string> names;
  const auto language = values.names.names.find(std::string(GameTextsLanguage(languageCode)));
  if (language == values.names.names.end()) return names;
  for (const auto& [row, guid] : RowsWithOwnGuid(sources)) {
    if (const auto name = language->second.find(guid); name != language->second.end())
      names.emplace(row, name->second);
  }
  return names;
}

bool GameValuesCache::Answers(const std::vector<ArchiveStamp>& archives,
                              const std::vector<AssetQuery>& queries) const {
  if (stamps != archives) return false;
  for (const AssetQuery& query : queries) {
    if (!values.answers.count(query)) return false;
  }
  return true;
}

std::optional<GameValues> GameValuesCache::ValuesFor(const std::vector<ArchiveStamp>& archives,
                                                     const std::vector<AssetQuery>& queries) const {
  if (!Answers(archives, queries)) return std::nullopt;
  return values;
}

std::optional<GameValues> LoadGameValuesCache(const std::filesystem::path& file,
                                              const std::vector<ArchiveStamp>& stamps,
                                              const std::vector<AssetQuery>& queries) {
  const std::optional<GameValuesCache> cache = ReadGameValuesCache(file);
  if (!cache) return std::nullopt;
  return cache->ValuesFor(stamps, queries);
}

}  // namespace quaystead::gamedata
