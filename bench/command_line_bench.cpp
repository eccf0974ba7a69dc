// The command line's cost: `quaystead create-mod` against the same program doing only its own start and exit
// (`quaystead --version`), in paired runs on one machine, each timed from the spawn to the exit. The program
// runs from a program folder of its own holding a copy of the executable, pointed at a stand-in game folder
// through its registry file, with no display. "Shipped" runs on the shipped documents (nothing differs: the
// run finds there is no mod to write); "EveryValueChanged" after one `set` of every value, so that each run
// writes the whole mod.
//
// Counters (medians over the iterations): start_and_exit_ms, create_mod_ms, time_ratio.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program's folders in a fresh temporary folder, removed at the end.
class Sandbox {
 public:
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "quaystead-cli-bench.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    root_ = pattern;
    fs::create_directories(root_ / "program");
    fs::copy_file(QUAYSTEAD_EXECUTABLE, Program());
    fs::create_directories(root_ / "Anno 1800" / "Bin" / "Win64");
    std::ofstream(root_ / "Anno 1800" / "Bin" / "Win64" / "Anno1800.exe") << "MZ";
    fs::create_directories(root_ / "run");
    fs::permissions(root_ / "run", fs::perms::owner_all);
    fs::create_directories(root_ / "config" / "Quaystead");
    std::ofstream(root_ / "config" / "Quaystead" / "registry.xml")
        << "<Registry><Key hive=\"HKEY_CURRENT_USER\" "
           "path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\"><Value name=\"GameLocation\">"
        << (root_ / "Anno 1800").string() << "</Value></Key></Registry>\n";
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME"}) {
      ::unsetenv(variable);
    }
    ::setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root_ / "run").c_str(), 1);
    ::setenv("HOME", (root_ / "home").c_str(), 1);
  }
  ~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path Program() const { return root_ / "program" / "quaystead"; }

  // Runs the program with the arguments and waits for its end: the milliseconds from the spawn to the exit.
  double Run(std::vector<std::string> arguments) const {
    const std::string program = Program().string();
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("the program could not be started");
    int status = 0;
    ::waitpid(child, &status, 0);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the program failed");
    return milliseconds;
  }

 private:
  fs::path root_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Every value changed: a number within its bounds other than the game's, island-wide, other item families.
std::vector<std::string> EveryValueChanged() {
  std::vector<std::string> settings = {"set"};
  for (const char* building : {"GuildHouse", "TownHall", "HarbourOffice", "Lodge"}) {
    settings.push_back(std::string(building) + ".Radius=60");
    settings.push_back(std::string(building) + ".IslandWide=yes");
    settings.push_back(std::string(building) + ".Items=GuildHouse,TownHall,HarbourOffice,Lodge");
  }
  for (int pos = 0; pos < 31; ++pos) settings.push_back("PublicService." + std::to_string(pos) + "=99");
  settings.push_back("PublicService.31=700");
  for (const char* goods : {"KontorStorage=1000", "LogisticRamp=5", "PierLoadingSpeed=50", "DepotStorage=500",
                            "OilStorageDepot=1000", "OilStorage=1000", "HarbourBuildingRange=80"}) {
    settings.push_back(std::string("Goods.") + goods);
  }
  return settings;
}

void CreateMod(benchmark::State& state, bool everyValueChanged) {
  const Sandbox sandbox;
  // The first command unpacks the template, as a first start does; the runs measured are later ones.
  sandbox.Run({"values"});
  if (everyValueChanged) sandbox.Run(EveryValueChanged());
  std::vector<double> floor;
  std::vector<double> createMod;
  std::vector<double> ratios;
  bool floorFirst = true;
  for (auto _ : state) {
    double startAndExit = 0;
    double created = 0;
    // Alternating which goes first, so that neither always finds the caches the other warmed.
    if (floorFirst) {
      startAndExit = sandbox.Run({"--version"});
      created = sandbox.Run({"create-mod"});
    } else {
      created = sandbox.Run({"create-mod"});
      startAndExit = sandbox.Run({"--version"});
    }
    floorFirst = !floorFirst;
    floor.push_back(startAndExit);
    createMod.push_back(created);
    ratios.push_back(created / startAndExit);
    state.SetIterationTime(created / 1000);
  }
  state.counters["start_and_exit_ms"] = Median(floor);
  state.counters["create_mod_ms"] = Median(createMod);
  state.counters["time_ratio"] = Median(ratios);
}

BENCHMARK_CAPTURE(CreateMod, Shipped, false)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CreateMod, EveryValueChanged, true)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
