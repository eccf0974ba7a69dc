// LocateGame at start-up, in a temporary HOME whose Steam has three libraries (the Steam folder and two
// more, each with a library list entry and 200 other games' manifests; the game in the third).
//
// BM_LocateGameWithRecord: every start after the first, when the record is valid. Each iteration measures
// the floor first, what the search did with a valid record before the stores were added (read GameLocation,
// check the executable, make sure of the mods folder, write the six values), then LocateGame itself, then
// LocateGame once more with HOME pointing to an empty folder, where there is no store to read. Counters:
// floor_us, locate_us, ratio (LocateGame against the floor: what the Documents folder's check and its value
// add), empty_home_us and stores_ratio (LocateGame with the three libraries in HOME against the empty HOME:
// near 1 when no store is read).
//
// BM_StoreSearchThreeLibraries: the first start without record or keys: LocateGame with its search through
// Steam's folders, the library list and the app manifests, the record written at the end. Counter:
// search_us, the store search alone (FindGameInStores), measured in the same iterations.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "environment/game_location.h"
#include "environment/game_stores.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using quaystead::platform::RegistryAccess;
using quaystead::platform::RegistryHive;
using quaystead::platform::RegistryKey;

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

std::string Manifest(int appId, const std::string& installDir) {
  return "\"AppState\"\n{\n\t\"appid\"\t\t\"" + std::to_string(appId) +
         "\"\n\t\"Universe\"\t\t\"1\"\n\t\"name\"\t\t\"" + installDir +
         "\"\n\t\"StateFlags\"\t\t\"4\"\n\t\"installdir\"\t\t\"" + installDir +
         "\"\n\t\"SizeOnDisk\"\t\t\"1000000\"\n\t\"buildid\"\t\t\"1\"\n\t\"InstalledDepots\"\n\t{\n\t\t\"" +
         std::to_string(appId + 1) +
         "\"\n\t\t{\n\t\t\t\"manifest\"\t\t\"123\"\n\t\t\t\"size\"\t\t\"1000\"\n"
         "\t\t}\n\t}\n}\n";
}

class Scratch {
 public:
  Scratch() : root_(fs::temp_directory_path() / ("quaystead-locate-bench-" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    const fs::path steam = root_ / "home" / ".local" / "share" / "Steam";
    const std::vector<fs::path> libraries = {steam, root_ / "disk2" / "SteamLibrary",
                                             root_ / "disk3" / "SteamLibrary"};
    std::string list = "\"libraryfolders\"\n{\n";
    for (size_t i = 0; i < libraries.size(); ++i) {
      list += "\t\"" + std::to_string(i) + "\"\n\t{\n\t\t\"path\"\t\t\"" + libraries[i].string() +
              "\"\n\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n";
      for (int app = 0; app < 200; ++app) {
        const int appId = 100000 + static_cast<int>(i) * 1000 + app;
        list += "\t\t\t\"" + std::to_string(appId) + "\"\t\t\"1000000\"\n";
        WriteFile(libraries[i] / "steamapps" / ("appmanifest_" + std::to_string(appId) + ".acf"),
                  Manifest(appId, "Game " + std::to_string(appId)));
      }
      list += "\t\t}\n\t}\n";
    }
    WriteFile(steam / "steamapps" / "libraryfolders.vdf", list + "}\n");
    WriteFile(libraries[2] / "steamapps" / "appmanifest_916440.acf", Manifest(916440, "Anno 1800"));
    game_ = libraries[2] / "steamapps" / "common" / "Anno 1800";
    WriteFile(game_ / "Bin" / "Win64" / "Anno1800.exe", "MZ");
    fs::create_directories(libraries[2] /
                           "steamapps/compatdata/916440/pfx/drive_c/users/steamuser/Documents");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("STEAM_DIR");
  }
  ~Scratch() { fs::remove_all(root_); }
  const fs::path& Game() const { return game_; }
  void RemoveRecord() const { fs::remove(root_ / "config" / "Quaystead" / "registry.xml"); }
  void UseEmptyHome(bool empty) const {
    const fs::path home = root_ / (empty ? "empty-home" : "home");
    fs::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);
  }

 private:
  fs::path root_;
  fs::path game_;
};

quaystead::environment::GameLocationDialogs NoDialogs() {
  quaystead::environment::GameLocationDialogs dialogs;
  dialogs.pickFolder = [](const std::string&) { return std::optional<std::string>(); };
  dialogs.showError = [](const std::string&, const std::string&) {};
  return dialogs;
}

double MicrosecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// What LocateGame did with a valid record before the stores were searched.
void RecordOnlyFloor(const std::string& programFolder) {
  std::string gameLocation;
  {
    const RegistryKey record(RegistryHive::CurrentUser, quaystead::environment::kRecordKeyPath,
                             RegistryAccess::Full, false);
    gameLocation = record.ReadString("GameLocation");
  }
  if (!quaystead::environment::HoldsGame(gameLocation)) throw std::runtime_error("no valid record");
  std::error_code ignored;
  fs::create_directories(fs::path(gameLocation) / "mods", ignored);
  RegistryKey record(RegistryHive::CurrentUser, quaystead::environment::kRecordKeyPath, RegistryAccess::Full,
                     true);
  record.WriteStrings({{"GameLocation", gameLocation},
                       {"PRGPath", programFolder},
                       {"MODPath", gameLocation + "/mods"},
                       {"DPVer", "18.7.3.4"},
                       {"Company", quaystead::environment::kCompany},
                       {"TimeStamp", quaystead::environment::TodayText()}});
}

void BM_LocateGameWithRecord(benchmark::State& state) {
  const Scratch scratch;
  const auto dialogs = NoDialogs();
  // The first start writes the record that every later start reads.
  if (!quaystead::environment::LocateGame("/opt/quaystead/", "18.7.3.4", dialogs)) {
    state.SkipWithError("the game was not found");
    return;
  }
  std::vector<double> floor;
  std::vector<double> locate;
  std::vector<double> emptyHome;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    RecordOnlyFloor("/opt/quaystead/");
    floor.push_back(MicrosecondsSince(start));
    start = Clock::now();
    benchmark::DoNotOptimize(quaystead::environment::LocateGame("/opt/quaystead/", "18.7.3.4", dialogs));
    locate.push_back(MicrosecondsSince(start));
    scratch.UseEmptyHome(true);
    start = Clock::now();
    benchmark::DoNotOptimize(quaystead::environment::LocateGame("/opt/quaystead/", "18.7.3.4", dialogs));
    emptyHome.push_back(MicrosecondsSince(start));
    scratch.UseEmptyHome(false);
  }
  state.counters["floor_us"] = Median(floor);
  state.counters["locate_us"] = Median(locate);
  state.counters["ratio"] = Median(locate) / Median(floor);
  state.counters["empty_home_us"] = Median(emptyHome);
  state.counters["stores_ratio"] = Median(locate) / Median(emptyHome);
}
BENCHMARK(BM_LocateGameWithRecord)->Unit(benchmark::kMicrosecond)->Iterations(300);

void BM_StoreSearchThreeLibraries(benchmark::State& state) {
  const Scratch scratch;
  const auto dialogs = NoDialogs();
  std::vector<double> search;
  for (auto _ : state) {
    state.PauseTiming();
    scratch.RemoveRecord();
    Clock::time_point start = Clock::now();
    const std::optional<fs::path> found = quaystead::environment::FindGameInStores();
    search.push_back(MicrosecondsSince(start));
    if (found != scratch.Game()) {
      state.SkipWithError("the store search did not find the game");
      return;
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(quaystead::environment::LocateGame("/opt/quaystead/", "18.7.3.4", dialogs));
  }
  state.counters["search_us"] = Median(search);
}
BENCHMARK(BM_StoreSearchThreeLibraries)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
