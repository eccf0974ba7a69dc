#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quaystead::environment {

// What the game's mod loader wrote about one mod at the game's last start, from its log
// <DocumentsFolder>/Anno 1800/log/mod-loader.log. The loader inside the game is not open source: the log is
// read tolerantly. A line has the shape "[date time] [level] text"; a line of another shape is ignored. The
// loader names each mod it loads in an info line "Load [Category] Name (Version, ModID) from path".
struct ModLoaderVerdict {
  enum class State {
    Unknown,    // no log, or one that says nothing about the mod
    Loaded,     // the loader loaded the mod (`warnings` lines at warning or error level concern it)
    NotLoaded,  // the log lists loaded mods, but not this one
  };
  State state = State::Unknown;
  int warnings = 0;
  // The lines that concern the mod, in the log's order, as valid UTF-8 without control characters, each cut
  // to kKeptLineLength bytes; at most kKeptLines of them, `linesLeftOut` more were not kept.
  std::vector<std::string> lines;
  std::size_t linesLeftOut = 0;

  static constexpr std::size_t kKeptLines = 40;
  static constexpr std::size_t kKeptLineLength = 300;
};

// The log's lines fed in pieces of any size, as they are read. Memory stays bounded whatever comes in: a
// line is examined on its first kLongestLine bytes, the rest of it is skipped.
class ModLoaderLogScanner {
 public:
  // A line concerns the mod when it holds any of these texts (its folder name, its ModID, its English name).
  explicit ModLoaderLogScanner(std::vector<std::string> modNames);

  void Feed(std::string_view bytes);
  // The verdict once the whole log has been fed; a last line without a line end counts too.
  ModLoaderVerdict Finish();

  static constexpr std::size_t kLongestLine = 64 * 1024;

 private:
  void ScanLine(std::string_view line);

  std::vector<std::string> modNames_;
  std::string line_;
  bool lineCut_ = false;
  bool firstLine_ = true;
  bool anyModLoaded_ = false;
  bool ourModLoaded_ = false;
  bool ourErrors_ = false;
  ModLoaderVerdict verdict_;
};

// The loader's log beside the game's mods: <documentsFolder>/Anno 1800/log/mod-loader.log.
std::filesystem::path ModLoaderLogPath(const std::filesystem::path& documentsFolder);

// The verdict of the log on the mod whose manifest is `modInfo`: Unknown when the log or the manifest is
// missing, or when the log is not newer than the manifest (the game has not started since the mod was
// written). Reads at most kLongestLog bytes of the log; a file that cannot be read counts as missing.
ModLoaderVerdict ReadModLoaderVerdict(const std::filesystem::path& logFile,
                                      const std::filesystem::path& modInfo,
                                      const std::vector<std::string>& modNames);

inline constexpr std::uintmax_t kLongestLog = 128u << 20;

}  // namespace quaystead::environment
