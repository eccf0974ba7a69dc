// Reading the installed game's values from a synthetic archive shaped like the game's: an assets.xml of about
// 280 MB with 100,000 assets (made at the start of the run in the temporary folder, never kept), against the
// floor of only restoring the same stored bytes. Counters: the ratio of the two times, and the extraction's
// peak resident memory above what the process held before it.

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <stdexcept>
#include <string>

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

struct SyntheticGame {
  fs::path root = fs::temp_directory_path() / ("quaystead-game-values-bench-" + std::to_string(::getpid()));
  std::vector<AssetQuery> queries;
  std::uint64_t assetsBytes = 0;

  SyntheticGame() {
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
    std::size_t nextQueried = 0;
    for (int i = 0; i < kAssetCount; ++i) {
      const bool queried = nextQueried < guids.size() && i == spacing * static_cast<int>(nextQueried + 1);
      std::string guid = queried ? guids[nextQueried] : std::to_string(3'000'000 + i);
      std::string base = queried && nextQueried % 2 == 1 ? guids[nextQueried - 1] : "";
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

const SyntheticGame& Game() {
  static const SyntheticGame game;
  return game;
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

// Each iteration times the floor and the extraction one after the other, so that both see the same load; the
// ratio is that of the fastest of each, which a busy machine disturbs least.
void ExtractGameValuesFromTheArchives(benchmark::State& state) {
  const SyntheticGame& game = Game();
  double floorSeconds = 1e9;
  double extractionSeconds = 1e9;
  long peakAboveKb = 0;
  std::size_t answered = 0;
  for (auto _ : state) {
    ArchiveStack stack(DataArchives(game.root));
    auto start = std::chrono::steady_clock::now();
    RestoreOnly(stack);
    floorSeconds = std::min(floorSeconds,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

    ArchiveStack fresh(DataArchives(game.root));
    const long before = StatusKb("VmRSS");
    ResetPeak();
    start = std::chrono::steady_clock::now();
    const GameValues values = ExtractGameValues(fresh, game.queries);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    extractionSeconds = std::min(extractionSeconds, seconds);
    peakAboveKb = std::max(peakAboveKb, StatusKb("VmHWM") - before);
    answered = values.assets.size();
    state.SetIterationTime(seconds);
  }
  state.counters["ratio_to_inflate_floor"] = extractionSeconds / floorSeconds;
  state.counters["inflate_floor_ms"] = floorSeconds * 1000;
  state.counters["peak_rss_above_process_mb"] = static_cast<double>(peakAboveKb) / 1024.0;
  state.counters["assets_xml_mb"] = static_cast<double>(game.assetsBytes) / 1e6;
  state.counters["queried_assets_found"] = static_cast<double>(answered);
}
BENCHMARK(ExtractGameValuesFromTheArchives)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
