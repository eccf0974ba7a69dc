// Reading the installed game's values from a synthetic archive shaped like the game's: an assets.xml of about
// 280 MB with 100,000 assets (made at the start of the run in the temporary folder, never kept), against the
// floor of only restoring the same stored bytes. Counters: the ratio of the two times, and the extraction's
// peak resident memory above what the process held before it.
//
// Three games: in one every second queried building is a variant of the queried one before it; in the others
// its base asset is one nobody queries, so that the extraction must find assets it learns of only while
// reading: standing near the end of the file ("bases not queried, after", found in the same pass), or at its
// start, before every variant ("before", which takes a second pass up to them: short here; a base just
// before the file's last variant would make it a whole one). Each iteration times the floor and the
// extraction one after the other, alternating which goes first; ratio_to_inflate_floor is the median of the
// pairs' ratios (fastest_ratio that of the fastest of each), with the medians of both times.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "gamedata/game_values.h"
#include "modgen/mod_op_targets.h"

namespace {

namespace fs = std::filesystem;
using namespace quaystead;
using namespace quaystead::gamedata;

constexpr int kAssetCount = 100'000;

void Put64(std::string& bytes, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

// Deflates into the file as the text comes, so that making 280 MB never holds them.
class DeflateToFile {
 public:
  explicit DeflateToFile(std::ofstream& out) : out_(out) {
    if (deflateInit(&stream_, Z_DEFAULT_COMPRESSION) != Z_OK) throw std::runtime_error("deflateInit");
  }
  void Write(std::string_view text, int flush = Z_NO_FLUSH) {
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream_.avail_in = static_cast<uInt>(text.size());
    do {
      stream_.next_out = reinterpret_cast<Bytef*>(buffer_);
      stream_.avail_out = sizeof buffer_;
      deflate(&stream_, flush);
      const std::size_t got = sizeof buffer_ - stream_.avail_out;
      out_.write(buffer_, static_cast<std::streamsize>(got));
      stored_ += got;
    } while (stream_.avail_out == 0);
    plain_ += text.size();
  }
  void Finish() {
    Write({}, Z_FINISH);
    deflateEnd(&stream_);
  }
  std::uint64_t stored() const { return stored_; }
  std::uint64_t plain() const { return plain_; }

 private:
  std::ofstream& out_;
  z_stream stream_{};
  char buffer_[1 << 16];
  std::uint64_t stored_ = 0;
  std::uint64_t plain_ = 0;
};

void AppendAsset(std::string& text, std::mt19937& random, const std::string& guid, const std::string& base,
                 bool queried) {
  text += "\t\t\t<Asset>\n";
  if (!base.empty()) {
    text += "\t\t\t\t<BaseAssetGUID>" + base + "</BaseAssetGUID>\n";
  } else {
    text += "\t\t\t\t<Template>" + std::string(queried ? "Warehouse" : "Product") +
            std::to_string(random() % 40) + "</Template>\n";
  }
  text += "\t\t\t\t<Values>\n\t\t\t\t\t<Standard>\n\t\t\t\t\t\t<GUID>" + guid +
          "</GUID>\n\t\t\t\t\t\t<Name>asset " + guid +
          "</Name>\n\t\t\t\t\t\t<IconFilename>data/ui/2kimages/main/3dicons/icon_" + guid +
          ".png</IconFilename>\n\t\t\t\t\t\t<InfoDescription>" + std::to_string(random() % 30000) +
          "</InfoDescription>\n\t\t\t\t\t</Standard>\n";
  if (queried) {
    text +=
        "\t\t\t\t\t<Warehouse>\n\t\t\t\t\t\t<WarehouseStorage>\n\t\t\t\t\t\t\t<StorageMax>" +
        std::to_string(random() % 300) +
        "</StorageMax>\n\t\t\t\t\t\t</WarehouseStorage>\n\t\t\t\t\t</Warehouse>\n\t\t\t\t\t<ItemContainer>\n"
        "\t\t\t\t\t\t<SocketScopeRadius>25</SocketScopeRadius>\n\t\t\t\t\t</ItemContainer>\n";
  }
  text +=
      "\t\t\t\t\t<Building>\n\t\t\t\t\t\t<BuildingType>Factory</BuildingType>\n\t\t\t\t\t\t<TerrainType>"
      "Coast</TerrainType>\n\t\t\t\t\t</Building>\n\t\t\t\t\t<Cost>\n\t\t\t\t\t\t<Costs>\n";
  const int items = 12 + static_cast<int>(random() % 28);
  for (int i = 0; i < items; ++i) {
    text += "\t\t\t\t\t\t\t<Item>\n\t\t\t\t\t\t\t\t<Ingredient>" + std::to_string(1010000 + random() % 400) +
            "</Ingredient>\n\t\t\t\t\t\t\t\t<Amount>" + std::to_string(random() % 90) +
            "</Amount>\n\t\t\t\t\t\t\t</Item>\n";
  }
  text += "\t\t\t\t\t\t</Costs>\n\t\t\t\t\t</Cost>\n\t\t\t\t</Values>\n\t\t\t</Asset>\n";
}

enum class Bases { kQueried, kNotQueriedAfter, kNotQueriedBefore };

struct SyntheticGame {
  fs::path root;
  std::vector<AssetQuery> queries;
  std::uint64_t assetsBytes = 0;

  explicit SyntheticGame(Bases bases)
      : root(fs::temp_directory_path() / ("quaystead-game-values-bench-" + std::to_string(::getpid()) + "-" +
                                          std::to_string(static_cast<int>(bases)))) {
    queries = AssetQueriesOf(
        EveryModOp(fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml"));
    std::vector<std::string> guids;
    for (const AssetQuery& query : queries) {
      if (guids.empty() || guids.back() != query.guid) guids.push_back(query.guid);
    }
    fs::remove_all(root);
    fs::create_directories(root / "maindata");
    std::ofstream out(root / "maindata" / "data0.rda", std::ios::binary);
    std::string header = "Resource File V2.2";
    header.resize(kArchiveHeaderSize, '\0');
    out.write(header.data(), static_cast<std::streamsize>(header.size()));

    // The queried buildings spread over the file; every second one a variant of the one before it.
    std::mt19937 random(17);
    std::string text = "<AssetList>\n\t<Groups>\n\t\t<Group>\n\t\t\t<Assets>\n";
    DeflateToFile assets(out);
    const int spacing = kAssetCount / static_cast<int>(guids.size() + 1);
    // The unqueried bases: the assets after the last queried one or the first ones, one for each variant.
    const int firstOwnBase =
        bases == Bases::kNotQueriedBefore ? 0 : spacing * static_cast<int>(guids.size()) + 1;
    std::size_t nextQueried = 0;
    for (int i = 0; i < kAssetCount; ++i) {
      const bool queried = nextQueried < guids.size() && i == spacing * static_cast<int>(nextQueried + 1);
      std::string guid = queried ? guids[nextQueried] : std::to_string(3'000'000 + i);
      std::string base;
      if (queried && nextQueried % 2 == 1) {
        base = bases != Bases::kQueried
                   ? std::to_string(3'000'000 + firstOwnBase + static_cast<int>(nextQueried / 2))
                   : guids[nextQueried - 1];
      }
      AppendAsset(text, random, guid, base, queried);
      if (queried) ++nextQueried;
      if (text.size() > (1 << 20)) {
        assets.Write(text);
        text.clear();
      }
    }
    text += "\t\t\t</Assets>\n\t\t</Group>\n\t</Groups>\n</AssetList>\n";
    assets.Write(text);
    assets.Finish();
    assetsBytes = assets.plain();

    std::string templates = "<Templates>\n";
    for (int i = 0; i < 40; ++i) {
      for (const char* name : {"Warehouse", "Product"}) {
        templates += "<Template><Name>" + std::string(name) + std::to_string(i) +
                     "</Name><Properties><Warehouse><WarehouseStorage><StorageMax>30</StorageMax>"
                     "</WarehouseStorage></Warehouse><LogisticNode><QueueConfiguration>"
                     "<ProcessingQueueParallelCount>2</ProcessingQueueParallelCount></QueueConfiguration>"
                     "</LogisticNode></Properties></Template>\n";
      }
    }
    templates += "</Templates>\n";
    const std::uint64_t templatesOffset = kArchiveHeaderSize + assets.stored();
    DeflateToFile templatesStream(out);
    templatesStream.Write(templates);
    templatesStream.Finish();

    std::string directory;
    const auto entry = [&directory](std::string_view path, std::uint64_t offset, std::uint64_t stored,
                                    std::uint64_t size) {
      std::string name(520, '\0');
      for (std::size_t i = 0; i < path.size(); ++i) name[2 * i] = path[i];
      directory += name;
      Put64(directory, offset);
      Put64(directory, stored);
      Put64(directory, size);
      Put64(directory, 1700000000);
      Put64(directory, 0);
    };
    entry(kAssetsPath, kArchiveHeaderSize, assets.stored(), assets.plain());
    entry(kTemplatesPath, templatesOffset, templatesStream.stored(), templatesStream.plain());
    uLongf storedSize = compressBound(static_cast<uLong>(directory.size()));
    std::string storedDirectory(storedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(storedDirectory.data()), &storedSize,
              reinterpret_cast<const Bytef*>(directory.data()), static_cast<uLong>(directory.size()), 6);
    storedDirectory.resize(storedSize);
    out.write(storedDirectory.data(), static_cast<std::streamsize>(storedDirectory.size()));
    const std::uint64_t headerOffset = templatesOffset + templatesStream.stored() + storedDirectory.size();
    std::string block;
    for (int i = 0; i < 4; ++i) block += static_cast<char>(kBlockCompressed >> (8 * i) & 0xFF);
    for (int i = 0; i < 4; ++i) block += static_cast<char>(2 >> (8 * i) & 0xFF);
    Put64(block, storedDirectory.size());
    Put64(block, directory.size());
    Put64(block, headerOffset + kBlockHeaderSize);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.seekp(kArchiveHeaderSize - 8);
    std::string first;
    Put64(first, headerOffset);
    out.write(first.data(), 8);
  }
  ~SyntheticGame() { fs::remove_all(root); }
};

// Made when first asked for, kept until the benchmark ends.
const SyntheticGame& Game(Bases bases) {
  static std::map<Bases, std::unique_ptr<SyntheticGame>> games;
  std::unique_ptr<SyntheticGame>& game = games[bases];
  if (!game) game = std::make_unique<SyntheticGame>(bases);
  return *game;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stol(line.substr(prefix.size()));
  }
  return 0;
}

void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void RestoreOnly(ArchiveStack& stack) {
  std::uint64_t bytes = 0;
  for (const char* path : {kAssetsPath, kTemplatesPath}) {
    const auto file = stack.Find(path);
    file->archive->Stream(*file->file, [&bytes](std::string_view piece) { bytes += piece.size(); });
  }
  benchmark::DoNotOptimize(bytes);
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ExtractGameValuesFromTheArchives(benchmark::State& state, Bases bases) {
  const SyntheticGame& game = Game(bases);
  std::vector<double> floorTimes, extractionTimes, ratios;
  long peakAboveKb = 0;
  std::size_t answered = 0;
  bool extractionFirst = false;
  for (auto _ : state) {
    double floorSeconds = 0;
    double extractionSeconds = 0;
    const auto floor = [&] {
      ArchiveStack stack(DataArchives(game.root));
      floorSeconds = SecondsOf([&] { RestoreOnly(stack); });
    };
    const auto extraction = [&] {
      ArchiveStack fresh(DataArchives(game.root));
      const long before = StatusKb("VmRSS");
      ResetPeak();
      GameValues values;
      extractionSeconds = SecondsOf([&] { values = ExtractGameValues(fresh, game.queries); });
      peakAboveKb = std::max(peakAboveKb, StatusKb("VmHWM") - before);
      answered = values.assets.size();
    };
    if (extractionFirst) {
      extraction();
      floor();
    } else {
      floor();
      extraction();
    }
    extractionFirst = !extractionFirst;
    state.SetIterationTime(extractionSeconds);
    floorTimes.push_back(floorSeconds);
    extractionTimes.push_back(extractionSeconds);
    ratios.push_back(extractionSeconds / floorSeconds);
  }
  state.counters["ratio_to_inflate_floor"] = Median(ratios);
  state.counters["fastest_ratio"] = *std::min_element(extractionTimes.begin(), extractionTimes.end()) /
                                    *std::min_element(floorTimes.begin(), floorTimes.end());
  state.counters["inflate_floor_ms"] = Median(floorTimes) * 1000;
  state.counters["extraction_ms"] = Median(extractionTimes) * 1000;
  state.counters["peak_rss_above_process_mb"] = static_cast<double>(peakAboveKb) / 1024.0;
  state.counters["assets_xml_mb"] = static_cast<double>(game.assetsBytes) / 1e6;
  state.counters["queried_assets_found"] = static_cast<double>(answered);
}
BENCHMARK_CAPTURE(ExtractGameValuesFromTheArchives, bases_queried, Bases::kQueried)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExtractGameValuesFromTheArchives, bases_not_queried_after, Bases::kNotQueriedAfter)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ExtractGameValuesFromTheArchives, bases_not_queried_before, Bases::kNotQueriedBefore)
    ->UseManualTime()
    ->Iterations(11)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
