/*
 * Times repeated load, edit and save rounds on a scratch copy of the shipped settings document,
 * each round reading what the one before it saved.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "settings/buildings_document.h"

// Load, one edit and save of the settings document: what every panel save costs.
static void LoadEditSave(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quaystead-settings-bench";
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "BuildingsShort.xml";
  // Without overwriting, a copy left behind by an interrupted run would make this throw.
  std::filesystem::copy_file(
      std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml", file,
      std::filesystem::copy_options::overwrite_existing);
  int radius = 17;
  for (auto _ : state) {
    quaystead::BuildingsDocument document = quaystead::LoadBuildingsDocument(file);
    quaystead::SetAttributeAt(quaystead::RowByType(document, "TOR"), quaystead::kFirstValuePosition,
                              std::to_string(radius));
    quaystead::SaveBuildingsDocument(document, file);
    // Alternating 17, 40, 17 gives each round after the first a value that differs from the one in
    // the file.
    radius = radius == 17 ? 40 : 17;
  }
  std::filesystem::remove_all(folder);
}
BENCHMARK(LoadEditSave)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
