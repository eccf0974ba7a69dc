// Start-up cost: the editor against a bare Qt Widgets window of the same size painting the same background
// picture at the same scale (bench/bare_window.cpp), and against that window holding the same controls as the
// editor's, made with the toolkit alone (bench/controls_window.cpp: what the toolkit itself costs for the
// window's content), in paired runs on one machine. Each iteration starts the three programs (taking turns
// at going first) and measures, per process, the time from the spawn to the line that says the window is
// shown and painted, and the peak resident memory the kernel reports for it. The yardsticks' size is the
// editor's, taken from the editor's own rendering in the run before the measured ones; the controls from the
// list of its controls the editor writes in that run.
//
// The editor runs from a program folder of its own holding a copy of the executable, pointed at a fake game
// folder through its registry file, on an Xvfb screen of 1920x1080 (a screen it fits on unscaled, as most
// players' do; Qt's offscreen screen of that size without Xvfb or with QUAYSTEAD_BENCH_SCREEN=offscreen);
// "Later start" runs on the 1366x768 of a laptop and the 1280x800 of the Steam Deck as well, where the window
// is drawn scaled down (the bare window then has the editor's scaled size). "Later start" keeps the unpacked
// template folder between runs, as every start after the first does (and, scaled, the pictures the first
// start at that scale kept in the program folder); "later start scaling again" deletes those pictures before
// each pair, so that every start scales them as the first one at a scale does; "first start" deletes the
// template folder before each run.
//
// Counters (medians over the iterations): bare_ms, editor_ms, time_ratio, bare_rss_kb, editor_rss_kb,
// rss_ratio (editor against the bare window); controls_ms, controls_rss_kb; floor_time_ratio and
// floor_rss_ratio (the controls window against the bare one); editor_to_controls_time_ratio and
// editor_to_controls_rss_ratio (the editor against the controls window). "Cached values against no
// archives" pairs two later starts of the editor instead.
//
// "Wine later start" does the same for the Windows program under Wine against the bare window cross-built the
// same way (without the controls window) (bench/bare_window.cpp in the windows-cross build).
// tools/wine-startup-bench.sh prepares the Wine prefix, the display and the program folder and names the two
// executables in QUAYSTEAD_WINE_EDITOR and QUAYSTEAD_WINE_BARE_WINDOW; without them this benchmark is not
// registered.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/game_texts.h"
#include "gamedata/game_values_cache.h"
#include "modgen/installed_values.h"
#include "modgen/mod_op_targets.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace quaystead;

struct StartMeasure {
  double milliseconds = 0;
  double peakKilobytes = 0;
};

void WriteFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// A scratch place: the program folder with the editor's executable, a fake game folder and the registry file
// that points at it.
class Scratch {
 public:
  explicit Scratch(const std::string& name = "", int screenWidth = 1920, int screenHeight = 1080) {
    root_ = fs::temp_directory_path() / ("quaystead-startup-bench-" + std::to_string(getpid()) + name);
    fs::remove_all(root_);
    programFolder_ = root_ / "program";
    fs::create_directories(programFolder_);
    fs::copy_file(QUAYSTEAD_EXECUTABLE, programFolder_ / "quaystead");
    WriteFile(root_ / "game" / "Bin" / "Win64" / "Anno1800.exe", "");
    // Qt's offscreen screen is 800x600 unless told otherwise, where the window would be drawn scaled down.
    WriteFile(root_ / "screen.json", R"({"screens": [{"name": "Screen", "x": 0, "y": 0, "width": )" +
                                         std::to_string(screenWidth) + R"(, "height": )" +
                                         std::to_string(screenHeight) +
                                         R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    StartDisplay(screenWidth, screenHeight);
    fs::create_directories(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    WriteFile(
        root_ / "config" / "Quaystead" / "registry.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Registry>\n"
        "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"GameLocation\">" +
            (root_ / "game").string() + "</Value></Key>\n</Registry>\n");
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (displayServer_ > 0) {
      kill(displayServer_, SIGTERM);
      waitpid(displayServer_, nullptr, 0);
    }
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  fs::path editor() const { return programFolder_ / "quaystead"; }
  fs::path gameFolder() const { return root_ / "game"; }
  fs::path templateFolder() const { return programFolder_ / "XMLG"; }
  fs::path grabFile() const { return root_ / "window.png"; }
  fs::path controlsFile() const { return root_ / "controls.json"; }

  std::vector<std::string> Environment() const {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
      const std::string text = *entry;
      const std::string name = text.substr(0, text.find('='));
      if (name == "QT_QPA_PLATFORM" || name == "DISPLAY" || name == "XDG_CONFIG_HOME" ||
          name == "XDG_RUNTIME_DIR" || name == "XDG_STATE_HOME")
        continue;
      entries.push_back(text);
    }
    if (display_.empty()) {
      entries.push_back("QT_QPA_PLATFORM=offscreen:configfile=" + (root_ / "screen.json").string());
    } else {
      entries.push_back("QT_QPA_PLATFORM=xcb");
      entries.push_back("DISPLAY=" + display_);
    }
    entries.push_back("XDG_CONFIG_HOME=" + (root_ / "config").string());
    entries.push_back("XDG_RUNTIME_DIR=" + (root_ / "runtime").string());
    // The program's log, in the benchmark's own folder.
    entries.push_back("XDG_STATE_HOME=" + (root_ / "state").string());
    entries.push_back("QUAYSTEAD_TEST_REPORT_WINDOW=1");
    entries.push_back("QUAYSTEAD_TEST_BOXES=stderr");
    return entries;
  }

 private:
  // An X server of the screen's size for the two programs, as a player's desktop has one; Qt's offscreen
  // screen where the machine has no Xvfb or QUAYSTEAD_BENCH_SCREEN=offscreen asks for it.
  void StartDisplay(int width, int height) {
    const char* screen = std::getenv("QUAYSTEAD_BENCH_SCREEN");
    if (screen != nullptr && std::string(screen) == "offscreen") return;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string descriptor = std::to_string(pipeEnds[1]);
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -noreset: the server would start over each time its last client leaves and drop a client that connects
    // meanwhile; each measured start is a new client after the last one has gone.
    std::vector<std::string> arguments = {"Xvfb", "-displayfd", descriptor,  "-noreset", "-screen",
                                          "0",    size,         "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int spawned = posix_spawnp(&displayServer_, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string number;
    if (spawned == 0) {
      char buffer[32];
      pollfd waiting{pipeEnds[0], POLLIN, 0};
      while (number.find('\n') == std::string::npos && poll(&waiting, 1, 10000) > 0) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<std::size_t>(got));
      }
    } else {
      displayServer_ = 0;
    }
    close(pipeEnds[0]);
    if (number.find('\n') == std::string::npos) {
      if (displayServer_ > 0) {
        kill(displayServer_, SIGTERM);
        waitpid(displayServer_, nullptr, 0);
      }
      displayServer_ = 0;
      std::fprintf(stderr, "startup_bench: no Xvfb display, measuring on Qt's offscreen screen\n");
      return;
    }
    display_ = ":" + number.substr(0, number.find('\n'));
  }

  fs::path root_;
  fs::path programFolder_;
  pid_t displayServer_ = 0;
  std::string display_;
};

// Starts the command (the program and its arguments; a program without a folder is searched in PATH), waits
// for its "window shown" line (and then, when given, until `doneWhen` holds, for at most ten seconds), ends
// it and collects its peak resident memory.
StartMeasure MeasureStart(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment,
                          const std::function<bool()>& doneWhen = {}) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> envp;
  for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const std::string& path = command.front();
  std::vector<char*> argv;
  for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto started = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, path.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (spawned != 0) {
    close(pipeEnds[0]);
    throw std::runtime_error("cannot start " + path);
  }

  std::string output;
  bool shown = false;
  while (!shown) {
    pollfd waiting{pipeEnds[0], POLLIN, 0};
    if (poll(&waiting, 1, 30000) <= 0) break;
    char buffer[256];
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    output.append(buffer, static_cast<std::size_t>(got));
    shown = output.find("window shown") != std::string::npos && output.find('\n') != std::string::npos;
  }
  const auto reported = std::chrono::steady_clock::now();
  if (doneWhen) {
    while (!doneWhen() && std::chrono::steady_clock::now() - reported < std::chrono::seconds(10))
      usleep(20000);
  }
  close(pipeEnds[0]);
  kill(child, SIGKILL);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!shown) throw std::runtime_error(path + " did not report its window: " + output);

  StartMeasure measure;
  measure.milliseconds = std::chrono::duration<double, std::milli>(reported - started).count();
  measure.peakKilobytes = static_cast<double>(usage.ru_maxrss);
  return measure;
}

// The width and height of a PNG file (its header's first chunk), or 0 by 0 when it is none.
std::pair<int, int> PngSize(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  unsigned char header[24] = {};
  if (!stream.read(reinterpret_cast<char*>(header), sizeof header) ||
      std::memcmp(header + 12, "IHDR", 4) != 0)
    return {0, 0};
  const auto number = [&](int at) {
    return static_cast<int>(static_cast<unsigned>(header[at]) << 24 |
                            static_cast<unsigned>(header[at + 1]) << 16 |
                            static_cast<unsigned>(header[at + 2]) << 8 | header[at + 3]);
  };
  return {number(16), number(20)};
}

// The bare window's command at the size of the editor's window: one start of the editor saves its rendering
// (the program's QUAYSTEAD_TEST_GRAB seam; `grabName` is the file's name as the program spells it), and,
// when `controlsFile` is given, the list of its controls there (QUAYSTEAD_TEST_DUMP_CONTROLS).
std::vector<std::string> BareAtEditorsSize(const std::vector<std::string>& editorCommand,
                                           std::vector<std::string> bareCommand,
                                           std::vector<std::string> environment, const fs::path& grabFile,
                                           const std::string& grabName, int designWidth = 0,
                                           const fs::path& controlsFile = {}) {
  fs::remove(grabFile);
  environment.push_back("QUAYSTEAD_TEST_GRAB=" + grabName);
  if (!controlsFile.empty()) {
    fs::remove(controlsFile);
    environment.push_back("QUAYSTEAD_TEST_DUMP_CONTROLS=" + controlsFile.string());
  }
  MeasureStart(editorCommand, environment);
  const auto [width, height] = PngSize(grabFile);
  if (width <= 0 || height <= 0) throw std::runtime_error("the editor saved no rendering of its window");
  if (!controlsFile.empty() && !fs::is_regular_file(controlsFile))
    throw std::runtime_error("the editor wrote no list of its controls");
  bareCommand.push_back(std::to_string(width));
  bareCommand.push_back(std::to_string(height));
  // The bare window draws the background at the scale the editor draws it.
  if (designWidth > 0 && width != designWidth)
    bareCommand.push_back(std::to_string(static_cast<double>(width) / designWidth));
  return bareCommand;
}

// The width of the editor's window on a screen it fits on unscaled.
int DesignWindowWidth() {
  static const int width = [] {
    const Scratch unscaled("-design");
    const fs::path grab = unscaled.grabFile();
    std::vector<std::string> environment = unscaled.Environment();
    environment.push_back("QUAYSTEAD_TEST_GRAB=" + grab.string());
    MeasureStart({unscaled.editor().string()}, environment);
    return PngSize(grab).first;
  }();
  return width;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The yardsticks' commands: the bare window's, and the controls window's (empty where it is not measured).
struct Yardsticks {
  std::vector<std::string> bare;
  std::vector<std::string> controls;
};

// Paired starts of the editor and its yardsticks; `beforeEach` runs before every iteration, `warmedWhen`
// tells when the start beforehand has left what later starts find (the scaled window's pictures). Each
// iteration starts them one after the other, the program that goes first taking turns.
void PairedStarts(benchmark::State& state, const std::vector<std::string>& editorCommand,
                  const Yardsticks& yardsticks, const std::vector<std::string>& environment,
                  const std::function<void()>& beforeEach, const std::function<bool()>& warmedWhen = {}) {
  // One start beforehand unpacks the template for the later starts and warms the file cache for all.
  MeasureStart(editorCommand, environment, warmedWhen);
  MeasureStart(yardsticks.bare, environment);
  const bool withControls = !yardsticks.controls.empty();
  if (withControls) MeasureStart(yardsticks.controls, environment);

  enum Program { kBare, kControls, kEditor };
  std::vector<Program> order = {kBare};
  if (withControls) order.push_back(kControls);
  order.push_back(kEditor);
  // Each counter's values, one per iteration; the counter is their median.
  std::map<std::string, std::vector<double>> series;
  std::size_t first = 0;
  for (auto _ : state) {
    beforeEach();
    StartMeasure bare;
    StartMeasure controls;
    StartMeasure editor;
    for (std::size_t turn = 0; turn < order.size(); ++turn) {
      switch (order[(first + turn) % order.size()]) {
        case kBare:
          bare = MeasureStart(yardsticks.bare, environment);
          break;
        case kControls:
          controls = MeasureStart(yardsticks.controls, environment);
          break;
        case kEditor:
          editor = MeasureStart(editorCommand, environment);
          break;
      }
    }
    first = (first + order.size() - 1) % order.size();
    state.SetIterationTime(editor.milliseconds / 1000.0);
    series["bare_ms"].push_back(bare.milliseconds);
    series["editor_ms"].push_back(editor.milliseconds);
    series["time_ratio"].push_back(editor.milliseconds / bare.milliseconds);
    series["bare_rss_kb"].push_back(bare.peakKilobytes);
    series["editor_rss_kb"].push_back(editor.peakKilobytes);
    series["rss_ratio"].push_back(editor.peakKilobytes / bare.peakKilobytes);
    if (withControls) {
      series["controls_ms"].push_back(controls.milliseconds);
      series["controls_rss_kb"].push_back(controls.peakKilobytes);
      series["floor_time_ratio"].push_back(controls.milliseconds / bare.milliseconds);
      series["floor_rss_ratio"].push_back(controls.peakKilobytes / bare.peakKilobytes);
      series["editor_to_controls_time_ratio"].push_back(editor.milliseconds / controls.milliseconds);
      series["editor_to_controls_rss_ratio"].push_back(editor.peakKilobytes / controls.peakKilobytes);
    }
  }
  for (const auto& [name, values] : series) state.counters[name] = Median(values);
}

// Both yardsticks at the editor's size, the controls window holding the controls the editor's window shows.
Yardsticks YardsticksOf(const Scratch& scratch) {
  Yardsticks yardsticks;
  yardsticks.bare = BareAtEditorsSize({scratch.editor().string()}, {BARE_WINDOW_EXECUTABLE},
                                      scratch.Environment(), scratch.grabFile(), scratch.grabFile().string(),
                                      DesignWindowWidth(), scratch.controlsFile());
  yardsticks.controls = {CONTROLS_WINDOW_EXECUTABLE, scratch.controlsFile().string()};
  // The bare window's size and scale.
  yardsticks.controls.insert(yardsticks.controls.end(), yardsticks.bare.begin() + 1, yardsticks.bare.end());
  return yardsticks;
}

// Whether the program folder holds the pictures a scaled window keeps for the next start.
bool HoldsScaledPictures(const fs::path& programFolder) {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(programFolder, error)) {
    if (entry.path().filename().string().rfind("ScaledPictures-", 0) == 0) return true;
  }
  return false;
}

void RemoveScaledPictures(const fs::path& programFolder) {
  std::vector<fs::path> kept;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(programFolder, error)) {
    if (entry.path().filename().string().rfind("ScaledPictures-", 0) == 0) kept.push_back(entry.path());
  }
  for (const fs::path& file : kept) fs::remove(file, error);
}

// `keptPictures`: whether a scaled window finds the pictures an earlier start at its scale kept (every start
// after the first at that scale); without, each start scales them again, as the first one does.
void PairedStartup(benchmark::State& state, bool firstStart, int screenWidth = 1920, int screenHeight = 1080,
                   bool keptPictures = true) {
  Scratch scratch("", screenWidth, screenHeight);
  const bool scaled = screenWidth < 1920;
  const fs::path programFolder = scratch.editor().parent_path();
  PairedStarts(
      state, {scratch.editor().string()}, YardsticksOf(scratch), scratch.Environment(),
      [&] {
        if (firstStart) fs::remove_all(scratch.templateFolder());
        if (!keptPictures) RemoveScaledPictures(programFolder);
      },
      scaled && keptPictures ? std::function<bool()>([&] { return HoldsScaledPictures(programFolder); })
                             : std::function<bool()>());
}

void LaterStart(benchmark::State& state, int screenWidth, int screenHeight) {
  PairedStartup(state, false, screenWidth, screenHeight);
}

void LaterStartScalingAgain(benchmark::State& state, int screenWidth, int screenHeight) {
  PairedStartup(state, false, screenWidth, screenHeight, false);
}

// An uncompressed archive holding one file, as the game's archives are laid out.
std::string ArchiveOf(const std::string& path, const std::string& contents) {
  const auto put = [](std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  std::string bytes = "Resource File V2.2";
  bytes.resize(gamedata::kArchiveHeaderSize - 8, '\0');
  const std::uint64_t data = gamedata::kArchiveHeaderSize;
  const std::uint64_t header = data + contents.size() + gamedata::kDirectoryEntrySize;
  put(bytes, header, 8);
  bytes += contents;
  std::string name(520, '\0');
  for (std::size_t i = 0; i < path.size(); ++i) name[2 * i] = path[i];
  bytes += name;
  for (std::uint64_t value : {data, std::uint64_t{contents.size()}, std::uint64_t{contents.size()},
                              std::uint64_t{1700000000}, std::uint64_t{0}}) {
    put(bytes, value, 8);
  }
  put(bytes, 0, 4);
  put(bytes, 1, 4);
  put(bytes, gamedata::kDirectoryEntrySize, 8);
  put(bytes, gamedata::kDirectoryEntrySize, 8);
  put(bytes, header + gamedata::kBlockHeaderSize, 8);
  return bytes;
}

// Puts archives into the scratch's game folder and their values into the cache, as the program leaves them
// after reading the archives in the background; `withTexts`: with every window language's texts file, whose
// buildings' names the cache then keeps (without, a game whose archives hold no texts: no names).
void InstallCachedValues(const Scratch& scratch, bool withTexts = true) {
  WriteFile(
      scratch.gameFolder() / "maindata" / "data0.rda",
      ArchiveOf(gamedata::kAssetsPath,
                "<AssetList><Asset><Template>Warehouse</Template><Values><Standard><GUID>1010517</GUID>"
                "</Standard><Warehouse><WarehouseStorage><StorageMax>120</StorageMax></WarehouseStorage>"
                "</Warehouse></Values></Asset></AssetList>"));
  MeasureStart({scratch.editor().string()}, scratch.Environment());  // unpacks the template
  const fs::path settings = scratch.templateFolder() / "BuildingsShort.xml";
  const gamedata::QueryPlan plan = DeriveQueryPlan(LoadBuildingsDocument(settings));
  std::set<std::string> named;
  for (const auto& [row, guid] : gamedata::RowsWithOwnGuid(plan.sources)) named.insert(guid);
  // Each window language's texts file in an archive of its own, naming every building with a GUID of its own.
  int archive = 1;
  for (const std::string& language :
       withTexts ? gamedata::GameTextsLanguages() : std::vector<std::string>()) {
    std::string texts = "<TextExport><Texts>";
    for (const std::string& guid : named)
      texts += "<Text><GUID>" + guid + "</GUID><Text>" + language + " " + guid + "</Text></Text>\r\n";
    WriteFile(scratch.gameFolder() / "maindata" / ("data" + std::to_string(archive++) + ".rda"),
              ArchiveOf(gamedata::GameTextsPath(language), texts + "</Texts></TextExport>"));
  }
  const std::vector<fs::path> archives = gamedata::DataArchives(scratch.gameFolder());
  gamedata::ArchiveStack stack(archives);
  gamedata::GameValues values = gamedata::ExtractGameValues(stack, plan.queries);
  // The buildings' names in every window language, as the background reading keeps them with the values.
  values.names = gamedata::ExtractGameNames(stack, named);
  gamedata::SaveGameValuesCache(scratch.templateFolder() / kGameValuesCacheFileName,
                                gamedata::StampsOf(archives), values, plan);
  ApplyInstalledValues(scratch.templateFolder(), values, plan.sources);
}

// A later start whose game folder holds archives whose values are in the cache: what reading the cache and
// the installed original document adds to the start.
void LaterStartWithInstalledValues(benchmark::State& state) {
  Scratch scratch;
  InstallCachedValues(scratch);
  PairedStarts(state, {scratch.editor().string()}, YardsticksOf(scratch), scratch.Environment(), [] {});
}

// The same question asked directly: the editor's later start with cached values against its later start
// without archives, in paired runs (alternating which goes first). time_ratio is the median of the pairs'
// ratios; "same" pairs two starts without archives, the resolution of the measurement on this machine;
// "names" pairs a start whose cache holds the values alone (no texts in the archives) with one whose cache
// holds the buildings' names in every window language as well, what the names add to a start.
enum class Pairing { kCached, kSame, kNames };

void CachedValuesAgainstNoArchives(benchmark::State& state, Pairing pairing) {
  const bool same = pairing == Pairing::kSame;
  Scratch plain(pairing == Pairing::kNames ? "-values" : "-plain");
  Scratch other(same ? "-plain-again" : "-cached");
  if (pairing == Pairing::kNames) {
    InstallCachedValues(plain, false);
  } else {
    MeasureStart({plain.editor().string()}, plain.Environment());  // unpacks the template
  }
  if (same) {
    MeasureStart({other.editor().string()}, other.Environment());
  } else {
    InstallCachedValues(other);
  }
  std::vector<double> plainTimes, otherTimes, ratios;
  bool otherFirst = false;
  for (auto _ : state) {
    StartMeasure first = MeasureStart({(otherFirst ? other : plain).editor().string()},
                                      (otherFirst ? other : plain).Environment());
    StartMeasure second = MeasureStart({(otherFirst ? plain : other).editor().string()},
                                       (otherFirst ? plain : other).Environment());
    if (otherFirst) std::swap(first, second);
    otherFirst = !otherFirst;
    state.SetIterationTime(second.milliseconds / 1000.0);
    plainTimes.push_back(first.milliseconds);
    otherTimes.push_back(second.milliseconds);
    ratios.push_back(second.milliseconds / first.milliseconds);
  }
  state.counters[pairing == Pairing::kNames ? "values_without_names_ms" : "without_archives_ms"] =
      Median(plainTimes);
  state.counters[same ? "again_without_archives_ms" : "with_cached_values_ms"] = Median(otherTimes);
  state.counters["time_ratio"] = Median(ratios);
}

void FirstStart(benchmark::State& state) {
  PairedStartup(state, true);
}

// Under Wine the environment is the caller's (WINEPREFIX, DISPLAY): the program's record is in that prefix.
void WineLaterStart(benchmark::State& state, const std::string& editor, const std::string& bare) {
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) environment.emplace_back(*entry);
  environment.emplace_back("QUAYSTEAD_TEST_REPORT_WINDOW=1");
  // Wine shows the whole file system as drive Z:.
  const fs::path grabFile =
      fs::temp_directory_path() / ("quaystead-wine-window-" + std::to_string(getpid()) + ".png");
  const std::vector<std::string> bareCommand =
      BareAtEditorsSize({"wine", editor}, {"wine", bare}, environment, grabFile, "Z:" + grabFile.string());
  fs::remove(grabFile);
  PairedStarts(state, {"wine", editor}, Yardsticks{bareCommand, {}}, environment, [] {});
}

}  // namespace

BENCHMARK_CAPTURE(LaterStart, 1920x1080, 1920, 1080)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaterStart, 1366x768_scaled, 1366, 768)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaterStart, 1280x800_scaled, 1280, 800)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LaterStartScalingAgain, 1366x768_scaled, 1366, 768)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LaterStartWithInstalledValues)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstStart)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CachedValuesAgainstNoArchives, cached, Pairing::kCached)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CachedValuesAgainstNoArchives, names, Pairing::kNames)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CachedValuesAgainstNoArchives, same, Pairing::kSame)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  const char* wineEditor = std::getenv("QUAYSTEAD_WINE_EDITOR");
  const char* wineBare = std::getenv("QUAYSTEAD_WINE_BARE_WINDOW");
  if (wineEditor != nullptr && wineBare != nullptr) {
    benchmark::RegisterBenchmark("WineLaterStart", WineLaterStart, std::string(wineEditor),
                                 std::string(wineBare))
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
