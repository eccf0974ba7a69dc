#include "gamedata/game_values.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>

#include "core/error.h"
#include "core/text.h"
#include "gamedata/asset_resolver.h"
#include "gamedata/element_scanner.h"

namespace quaystead::gamedata {
namespace {

// Thrown through the archive's stream once a pass has all it looks for.
struct PassComplete {};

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
          const char* keyClose, std::set<std::string>& wanted, ParsedElements& into,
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
        auto parsed = ParseElement(element);
        if (!parsed) return;
        if (followBases) {
          std::string base = ChildText(*parsed, "BaseAssetGUID");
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

}  // namespace

bool GameValues::HasAsset(std::string_view guid) const {
  return std::binary_search(assets.begin(), assets.end(), guid);
}

const AssetAnswer* GameValues::Find(std::string_view guid, std::string_view path) const {
  const auto found = answers.find(QueryOrder::View{guid, path});
  return found == answers.end() ? nullptr : &found->second;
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
  ParsedElements assets;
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
      const std::string base = ChildText(*asset, "BaseAssetGUID");
      if (!base.empty() && !assets.count(base) && !searchedWhole.count(base)) bases.insert(base);
    }
    if (bases.empty()) break;
    searchedWhole.insert(bases.begin(), bases.end());
    Pass(*assetsFile, "<Asset>", "</Asset>", "<GUID>", "</GUID>", bases, assets, progress, 0.9, 0, true);
  }
  for (const auto& [guid, asset] : assets) {
    const std::string name = ChildText(*asset, "Template");
    if (!name.empty()) templateNames.insert(name);
  }
  ParsedElements templates;
  if (const auto templatesFile = archives.Find(kTemplatesPath)) {
    Pass(*templatesFile, "<Template>", "</Template>", "<Name>", "</Name>", templateNames, templates, progress,
         0.9, 0);
  }
  if (progress) progress(1.0);

  GameValues values;
  values.source = Stem(assetsFile->archive->Path());
  const AssetResolver resolver(assets, templates);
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
  std::map<std::string, int> rowsOfName;
  for (const auto& [row, guid] : RowsWithOwnGuid(sources)) {
    if (const auto name = language->second.find(guid); name != language->second.end()) {
      names.emplace(row, name->second);
      ++rowsOfName[name->second];
    }
  }
  // The game calls the old and the new world's marketplaces (and refineries) alike; the shipped names tell
  // the rows apart by their region, so a name two rows would show is left to them.
  std::erase_if(names, [&rowsOfName](const auto& entry) { return rowsOfName[entry.second] > 1; });
  return names;
}

}  // namespace quaystead::gamedata
