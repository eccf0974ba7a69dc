#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quaystead::environment {

// The names under which the loader's log speaks of one mod.
struct ModInTheLog {
  std::string folderName;  // its folder in the mods folder: "[ZZZ Quaystead] Ranges and Capacities"
  std::string modId;       // its manifest's ModID
  std::string loaderName;  // "[" English category "] " English mod name, as the game's own loader writes it
};

// What the game's mod loader wrote about one mod at the game's last start, from its log
// <DocumentsFolder>/Anno 1800/log/mod-loader.log. A line has the shape "[date time] [level] message"; a line
// of another shape is ignored. The public loader's messages name a mod by its folder: "Loading mod <folder>",
// "Disabled mod <folder>" (a folder the player switched off with "-" before its name), "No mods found in
// <folder>", and "<folder>: <message>" about the mod's files. A "<subject>: <message>" line is about the mod
// only when its subject is the mod's folder (with or without the "-"), its ModID or its loader name. The
// game's own loader is not open source and words some lines otherwise: its "Load [Category] Name (Version,
// ModID) from path" lines, and lines without a subject, are the mod's when they hold one of its names.
struct ModLoaderVerdict {
  enum class State {
    Unknown,           // no log, or one that says nothing about the mod
    Loaded,            // the loader applied the mod (`warnings` lines at warning level concern it)
    NotLoaded,         // `errors` lines say the mod's files could not be applied; or, without errors, the
                       // log lists mods, or says it found none, and this one is not among them
    DisabledByPlayer,  // the loader passed over the mod's folder, which the player renamed to "-<folder>"
  };
  State state = State::Unknown;
  int warnings = 0;
  int errors = 0;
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
  explicit ModLoaderLogScanner(ModInTheLog mod);

  void Feed(std::string_view bytes);
  // The verdict once the whole log has been fed; a last line without a line end counts too. The scanner
  // reads no manifest: DisabledByPlayer means the log names the folder "-<folder>" only.
  ModLoaderVerdict Finish();

  static constexpr std::size_t kLongestLine = 64 * 1024;

 private:
  void ScanLine(std::string_view line);
  bool IsOurFolder(std::string_view folder, bool disabled) const;
  bool HoldsOurName(std::string_view text) const;

  ModInTheLog mod_;
  std::string line_;
  bool lineCut_ = false;
  bool firstLine_ = true;
  bool anyModListed_ = false;
  bool noModsFound_ = false;
  bool ourModLoaded_ = false;
  bool ourFolderDisabled_ = false;
  ModLoaderVerdict verdict_;
};

// The loader's log beside the game's mods: <documentsFolder>/Anno 1800/log/mod-loader.log.
std::filesystem::path ModLoaderLogPath(const std::filesystem::path& documentsFolder);

// The verdict of the log on the mod in `modFolder` (the game's mods folder followed by the mod's folder
// name). The mod's manifest is modFolder/modinfo.json, or, while the player has switched the mod off, the one
// in the folder of the same name with "-" before it, which counts only when its ModID is the mod's. Unknown
// when the log or the manifest is missing, or when the log is not newer than the manifest (the game has not
// started since the mod was written). Reads at most kLongestLog bytes of the log; a file that cannot be read
// counts as missing.
ModLoaderVerdict ReadModLoaderVerdict(const std::filesystem::path& logFile,
                                      const std::filesystem::path& modFolder, const ModInTheLog& mod);

inline constexpr std::uintmax_t kLongestLog = 128u << 20;

}  // namespace quaystead::environment
