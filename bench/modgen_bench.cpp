// GenerateMod with every value changed, beside plain writes of the same three files' bytes (assets.xml, the
// test copy, modinfo.json): the file system is the floor the generator is measured against.
//
// "Paired against durable writes": each iteration runs the generator and, in alternating order, writes the
// same bytes the same durable way the generator does (platform::WriteFileBytes: a new file flushed, renamed
// over the old one, the folder flushed): assets.xml, modinfo.json, banner.png, the test copy and Active.png,
// which is removed again. Counters (medians over the iterations): generator_ms, durable_writes_ms, and
// time_ratio, the median of the pairs' ratios.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "support/files.h"
#include "support/shipped_values.h"

namespace {

namespace fs = std::filesystem;
using namespace quaystead;

void WritePlain(const fs::path& file, const std::string& bytes) {
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A mods folder and a template folder with the shipped settings document, below the temporary folder.
struct BenchFolders {
  fs::path root = fs::temp_directory_path() / ("quaystead-modgen-bench-" + std::to_string(::getpid()));
  ModGenerationInput input;

  BenchFolders() {
    fs::remove_all(root);
    fs::create_directories(root / "XMLG");
    fs::copy_file(fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml",
                  root / "XMLG/BuildingsShort.xml");
    input.modsFolder = root / "mods";
    input.templateFolder = root / "XMLG";
    // The picture's size matters, not its pixels: a 128 by 128 RGBA PNG of the artwork is some kilobytes.
    const fs::path artwork = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/images/all_128.png";
    input.allImagePng = fs::exists(artwork) ? test::ReadBytes(artwork) : std::string(24 * 1024, '\x5a');
    input.seams.currentUserName = [] { return std::string("spieler"); };
    input.seams.localDateTimeText = [](std::chrono::system_clock::time_point) {
      return std::string("20.12.2026 04:28:00");
    };
  }
  ~BenchFolders() { fs::remove_all(root); }
};

void GenerateModEveryValueChanged(benchmark::State& state) {
  const BenchFolders folders;
  const EditorValues values = test::EveryValueChanged();
  for (auto _ : state) GenerateMod(values, folders.input);
  state.counters["assets_xml_bytes"] = static_cast<double>(
      fs::file_size(AssetFolderPath(ModFolderPath(folders.input.modsFolder)) / "assets.xml"));
}
BENCHMARK(GenerateModEveryValueChanged)->Unit(benchmark::kMicrosecond);

void PlainWritesOfTheSameThreeFiles(benchmark::State& state) {
  const BenchFolders folders;
  GenerateMod(test::EveryValueChanged(), folders.input);
  const fs::path modFolder = ModFolderPath(folders.input.modsFolder);
  const fs::path assets = AssetFolderPath(modFolder) / "assets.xml";
  const fs::path testCopy = folders.input.templateFolder / "ModTestFile.xml";
  const fs::path manifest = modFolder / "modinfo.json";
  const std::string assetsBytes = test::ReadBytes(assets);
  const std::string testCopyBytes = test::ReadBytes(testCopy);
  const std::string manifestBytes = test::ReadBytes(manifest);
  for (auto _ : state) {
    WritePlain(assets, assetsBytes);
    WritePlain(testCopy, testCopyBytes);
    WritePlain(manifest, manifestBytes);
  }
}
BENCHMARK(PlainWritesOfTheSameThreeFiles)->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

template <typename Work>
double Milliseconds(const Work& work) {
  const auto started = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

void GeneratorPairedAgainstDurableWrites(benchmark::State& state) {
  const BenchFolders folders;
  const EditorValues values = test::EveryValueChanged();
  GenerateMod(values, folders.input);
  const fs::path modFolder = ModFolderPath(folders.input.modsFolder);
  const fs::path floor = folders.root / "floor";
  fs::create_directories(floor);
  struct Written {
    fs::path file;
    std::string bytes;
  };
  const std::vector<Written> files = {
      {floor / "assets.xml", test::ReadBytes(AssetFolderPath(modFolder) / "assets.xml")},
      {floor / "modinfo.json", test::ReadBytes(modFolder / "modinfo.json")},
      {floor / "banner.png", test::ReadBytes(modFolder / "banner.png")},
      {floor / "ModTestFile.xml", test::ReadBytes(folders.input.templateFolder / "ModTestFile.xml")},
      {floor / "Active.png", folders.input.allImagePng},
  };
  const auto writeDurably = [&] {
    for (const Written& written : files) platform::WriteFileBytes(written.file, written.bytes);
    platform::RemoveFile(floor / "Active.png");
  };
  std::vector<double> generatorTimes, floorTimes, ratios;
  bool generatorFirst = false;
  for (auto _ : state) {
    double generator = 0;
    double durable = 0;
    if (generatorFirst) {
      generator = Milliseconds([&] { GenerateMod(values, folders.input); });
      durable = Milliseconds(writeDurably);
    } else {
      durable = Milliseconds(writeDurably);
      generator = Milliseconds([&] { GenerateMod(values, folders.input); });
    }
    generatorFirst = !generatorFirst;
    state.SetIterationTime(generator / 1000.0);
    generatorTimes.push_back(generator);
    floorTimes.push_back(durable);
    ratios.push_back(generator / durable);
  }
  state.counters["generator_ms"] = Median(generatorTimes);
  state.counters["durable_writes_ms"] = Median(floorTimes);
  state.counters["time_ratio"] = Median(ratios);
}
BENCHMARK(GeneratorPairedAgainstDurableWrites)
    ->UseManualTime()
    ->Iterations(41)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
