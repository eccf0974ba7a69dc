#include "environment/mod_loader_log.h"

#include <algorithm>
#include <array>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "environment/mod_manifest.h"
#include "platform/platform.h"

namespace quaystead::environment {

namespace {

enum class Level { Other, Info, Warning, Error };

// spdlog's level names and their short forms; the game's own loader may use either.
Level LevelOf(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (lower == "info" || lower == "i") return Level::Info;
  if (lower == "warning" || lower == "warn" || lower == "w") return Level::Warning;
  if (lower == "error" || lower == "err" || lower == "critical" || lower == "fatal" || lower == "e" ||
      lower == "c") {
    return Level::Error;
  }
  return Level::Other;
}

bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The messages with which the public loader says that a file of the mod was not applied at all, whatever
// level it gives them.
bool IsErrorMessage(std::string_view text) {
  for (const std::string_view message :
       {"Doesn't contain ModOps root node", "Failed to parse", "Failed to open"}) {
    if (text.find(message) != std::string_view::npos) return true;
  }
  return false;
}

// "[...]" at the front of the text, at most `longest` characters between the brackets: its inside, and the
// text after it without the blanks that follow. False when the text does not start so.
bool TakeBracketed(std::string_view& text, std::string_view& inside, std::size_t longest) {
  if (text.empty() || text.front() != '[') return false;
  const std::size_t close = text.find(']');
  if (close == std::string_view::npos || close - 1 > longest) return false;
  inside = text.substr(1, close - 1);
  text.remove_prefix(close + 1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  return true;
}

// The line as valid UTF-8 for the window: an invalid byte becomes U+FFFD, a control character a blank, and
// the text is cut to `longest` bytes with "…".
std::string Displayable(std::string_view line, std::size_t longest) {
  static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
  std::string shown;
  shown.reserve(std::min(line.size(), longest) + kEllipsis.size());
  while (!line.empty()) {
    const std::size_t length = DecodeUtf8(line, 0).length;
    const auto lead = static_cast<unsigned char>(line.front());
    const std::string_view piece = length == 0                   ? kReplacementCharacter
                                   : lead < 0x20 || lead == 0x7F ? std::string_view(" ")
                                                                 : line.substr(0, length);
    if (shown.size() + piece.size() > longest) {
      shown.append(kEllipsis);
      break;
    }
    shown.append(piece);
    line.remove_prefix(length == 0 ? 1 : length);
  }
  return shown;
}

}  // namespace

ModLoaderLogScanner::ModLoaderLogScanner(ModInTheLog mod) : mod_(std::move(mod)) {
  line_.reserve(1024);
}

void ModLoaderLogScanner::Feed(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    if (!lineCut_) {
      const std::size_t room = kLongestLine - line_.size();
      line_.append(piece.substr(0, room));
      lineCut_ = piece.size() > room;
    }
    if (end == std::string_view::npos) return;
    ScanLine(line_);
    line_.clear();
    lineCut_ = false;
    bytes.remove_prefix(end + 1);
  }
}

ModLoaderVerdict ModLoaderLogScanner::Finish() {
  if (!line_.empty()) ScanLine(line_);
  line_.clear();
  lineCut_ = false;
  ModLoaderVerdict verdict = verdict_;
  const bool mentioned = !verdict.lines.empty() || verdict.linesLeftOut > 0;
  using State = ModLoaderVerdict::State;
  if (verdict.errors > 0) {
    // The mod has one file of operations: an error about it means none of them was applied.
    verdict.state = State::NotLoaded;
  } else if (ourModLoaded_) {
    verdict.state = State::Loaded;
  } else if (ourFolderDisabled_) {
    verdict.state = State::DisabledByPlayer;
  } else if (anyModListed_ || noModsFound_) {
    verdict.state = State::NotLoaded;
  } else if (mentioned) {
    // No line says which mods were loaded (the loader may word it differently): warnings about the mod's
    // operations mean it was applied.
    verdict.state = State::Loaded;
  }
  return verdict;
}

// The folder as a log names it, alone or as the last part of a path: the mod's own, or with the "-" of a
// folder the player switched off.
bool ModLoaderLogScanner::IsOurFolder(std::string_view folder, bool disabled) const {
  folder = Trimmed(folder);
  const std::size_t separator = folder.find_last_of("\\/");
  if (separator != std::string_view::npos) folder.remove_prefix(separator + 1);
  if (disabled) {
    if (!StartsWith(folder, "-")) return false;
    folder.remove_prefix(1);
  }
  return !mod_.folderName.empty() && folder == mod_.folderName;
}

bool ModLoaderLogScanner::HoldsOurName(std::string_view text) const {
  for (const std::string* name : {&mod_.folderName, &mod_.modId, &mod_.loaderName}) {
    if (!name->empty() && text.find(*name) != std::string_view::npos) return true;
  }
  return false;
}

void ModLoaderLogScanner::ScanLine(std::string_view line) {
  if (firstLine_) {
    firstLine_ = false;
    if (StartsWith(line, "\xEF\xBB\xBF")) line.remove_prefix(3);
  }
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view whole = line;
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  std::string_view moment;
  std::string_view levelName;
  if (!TakeBracketed(line, moment, 64) || !TakeBracketed(line, levelName, 16)) return;
  const Level level = LevelOf(levelName);
  const std::string_view text = line;

  bool ours = false;
  bool counts = true;  // a warning or error of the line counts for the mod
  if (constexpr std::string_view kLoading = "Loading mod "; StartsWith(text, kLoading)) {
    anyModListed_ = true;
    ours = IsOurFolder(text.substr(kLoading.size()), false);
    ourModLoaded_ = ourModLoaded_ || ours;
  } else if (constexpr std::string_view kDisabled = "Disabled mod "; StartsWith(text, kDisabled)) {
    anyModListed_ = true;
    const std::string_view folder = text.substr(kDisabled.size());
    const bool switchedOff = IsOurFolder(folder, true);
    ourFolderDisabled_ = ourFolderDisabled_ || switchedOff;
    ours = switchedOff || IsOurFolder(folder, false);
  } else if (StartsWith(text, "No mods found")) {
    // Says why the mod was not loaded; no fault of the mod's.
    noModsFound_ = true;
    ours = true;
    counts = false;
  } else if (level == Level::Info &&
             (StartsWith(text, "Load ") || StartsWith(text, "Loading ") || StartsWith(text, "Loaded "))) {
    anyModListed_ = true;
    ours = HoldsOurName(text);
    ourModLoaded_ = ourModLoaded_ || ours;
  } else if (StartsWith(text, "modinfo.json of ")) {
    ours = HoldsOurName(text);
  } else if (const std::size_t colon = text.find(": "); colon != std::string_view::npos) {
    // Only the subject names the mod the line is about; the message may quote any other mod's name.
    const std::string_view subject = Trimmed(text.substr(0, colon));
    ours = IsOurFolder(subject, false) || IsOurFolder(subject, true) || subject == mod_.modId ||
           subject == mod_.loaderName;
  } else {
    ours = HoldsOurName(text);
  }
  if (!ours) return;
  if (counts) {
    if (level == Level::Error || IsErrorMessage(text)) {
      ++verdict_.errors;
    } else if (level == Level::Warning) {
      ++verdict_.warnings;
    }
  }
  if (verdict_.lines.size() < ModLoaderVerdict::kKeptLines) {
    verdict_.lines.push_back(Displayable(whole, ModLoaderVerdict::kKeptLineLength));
  } else {
    ++verdict_.linesLeftOut;
  }
}

std::filesystem::path ModLoaderLogPath(const std::filesystem::path& documentsFolder) {
  return documentsFolder / "Anno 1800" / "log" / "mod-loader.log";
}

ModLoaderVerdict ReadModLoaderVerdict(const std::filesystem::path& logFile,
                                      const std::filesystem::path& modFolder, const ModInTheLog& mod) {
  std::error_code error;
  std::filesystem::path switchedOff = modFolder.parent_path() / "-";
  switchedOff += modFolder.filename();
  const bool switchedOffIsOurs = ModIdOfModFolder(switchedOff) == mod.modId && !mod.modId.empty();
  std::filesystem::path modInfo = modFolder / "modinfo.json";
  if (!std::filesystem::is_regular_file(modInfo, error)) {
    if (!switchedOffIsOurs) return {};
    modInfo = switchedOff / "modinfo.json";
  }
  if (!std::filesystem::is_regular_file(logFile, error)) return {};
  const auto logWritten = std::filesystem::last_write_time(logFile, error);
  if (error) return {};
  const auto modWritten = std::filesystem::last_write_time(modInfo, error);
  if (error || logWritten <= modWritten) return {};

  ModLoaderLogScanner scanner(mod);
  try {
    const platform::FileReader log(logFile);
    const std::uint64_t end = std::min<std::uint64_t>(log.Size(), kLongestLog);
    std::array<char, 64 * 1024> buffer{};
    for (std::uint64_t read = 0; read < end;) {
      const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), end - read));
      log.ReadAt(read, buffer.data(), count);
      scanner.Feed(std::string_view(buffer.data(), count));
      read += count;
    }
  } catch (const Error&) {
    return {};
  }
  ModLoaderVerdict verdict = scanner.Finish();
  // A folder of that name that is not this mod's is another mod, and this one was not among those listed.
  if (verdict.state == ModLoaderVerdict::State::DisabledByPlayer && !switchedOffIsOurs) {
    verdict.state = ModLoaderVerdict::State::NotLoaded;
  }
  return verdict;
}

}  // namespace quaystead::environment
