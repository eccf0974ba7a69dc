#include "platform/platform.h"

// Files and folders, user and clock
#include <dirent.h>
#include <fcntl.h>
#include <locale.h>
#include <pwd.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "core/xml_text.h"

// Registry, single instance, processes
#include <sys/file.h>

#include <algorithm>
#include <optional>
#include <pugixml.hpp>
#include <sstream>

namespace quaystead::platform {

// ---- Files and folders ----

namespace {

std::string SystemErrorText(int error) {
  return std::generic_category().message(error);
}

void DeleteEntry(const std::filesystem::path& entry) noexcept {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(entry, ignored);
  if (ignored || !fs::exists(status)) return;
  if (!fs::is_directory(status)) {
    // A link goes itself, never what it points to. On Linux a file's own read-only mode does not keep it:
    // only its folder's mode does, and folders are opened up below before their entries go.
    FileSystemStep("unlink", entry);
    ::unlink(entry.c_str());
    return;
  }
  // A folder without read, write or search permission keeps its entries even from its owner.
  constexpr fs::perms kOwnerAll = fs::perms::owner_all;
  if ((status.permissions() & kOwnerAll) != kOwnerAll) {
    FileSystemStep("chmod", entry);
    fs::permissions(entry, kOwnerAll, fs::perm_options::add, ignored);
  }
  // The entries are listed before any is deleted: a listing that changes under the reader may skip some.
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(entry, ignored), end; !ignored && it != end; it.increment(ignored)) {
    entries.push_back(it->path());
  }
  for (const fs::path& child : entries) DeleteEntry(child);
  FileSystemStep("rmdir", entry);
  ::rmdir(entry.c_str());
}

// Removes what is left of earlier writes of the file that never got renamed into place (a killed process):
// the partial files ".NAME.quaystead-*" beside it.
void RemovePartialLeftovers(const std::filesystem::path& file) noexcept {
  // Joined from a std::string: "literal" + std::string&& makes GCC 12 at -O3 warn of an overlap that is none.
  std::string prefix = ".";
  prefix += file.filename().string();
  prefix += ".quaystead-";
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  std::vector<std::filesystem::path> leftovers;
  while (const dirent* entry = ::readdir(listing)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) leftovers.push_back(folder / entry->d_name);
  }
  ::closedir(listing);
  for (const std::filesystem::path& leftover : leftovers) {
    FileSystemStep("unlink", leftover);
    ::unlink(leftover.c_str());
  }
}

// The process of a partial file's name ".NAME.quaystead-PID-N"; 0 when the name is none of those.
pid_t PartialFileProcess(std::string_view name) {
  const std::size_t marker = name.rfind(".quaystead-");
  if (name.size() < 2 || name.front() != '.' || marker == 0 || marker == std::string_view::npos) return 0;
  const std::string_view rest = name.substr(marker + std::string_view(".quaystead-").size());
  const std::size_t dash = rest.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == rest.size()) return 0;
  const auto digits = [](std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1)) || dash > 9) return 0;
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

}  // namespace

void RemovePartialFiles(const std::filesystem::path& folder) noexcept {
  DIR* listing = ::opendir(folder.c_str());
  if (listing == nullptr) return;
  std::vector<std::filesystem::path> leftovers;
  try {
    while (const dirent* entry = ::readdir(listing)) {
      const pid_t process = PartialFileProcess(entry->d_name);
      if (process <= 0) continue;
      // A process of that number still running (this one too) may be writing it: its file is left alone.
      if (::kill(process, 0) == 0 || errno == EPERM) continue;
      leftovers.push_back(folder / entry->d_name);
    }
  } catch (...) {
    // Out of memory while collecting names: what is left stays.
  }
  ::closedir(listing);
  for (const std::filesystem::path& leftover : leftovers) {
    struct stat status {};
    if (::lstat(leftover.c_str(), &status) != 0 || S_ISDIR(status.st_mode)) continue;
    FileSystemStep("unlink", leftover);
    ::unlink(leftover.c_str());
  }
}

bool FolderExists(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored);
}

void CreateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  if (!FolderExists(folder)) FileSystemStep("mkdir -p", folder);
  std::filesystem::create_directories(folder, error);
  if (error || !FolderExists(folder)) {
    const std::string reason = error ? error.message() : SystemErrorText(ENOTDIR);
    throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
                {PathToUtf8(folder), reason});
  }
}

void DeleteFolderTree(const std::filesystem::path& folder) noexcept {
  try {
    DeleteEntry(folder);
  } catch (...) {
    // Out of memory while collecting names: what is left stays, as with any entry that cannot be deleted.
  }
}

namespace {

[[noreturn]] void ThrowReadError(const std::filesystem::path& file, const Message& reason) {
  throw Error(TranslatableText("platform", "Die Datei „%1“ kann nicht gelesen werden: %2"),
              {PathToUtf8(file), reason}, reason);
}

Message TooLargeText(std::size_t limit) {
  return Message(TranslatableText("platform", "Sie ist größer als %1 Bytes."), {std::to_string(limit)});
}

// Reads the open file to its end and closes it; a read error, or more than `limit` bytes (the file may grow
// while it is read), is an Error.
std::string ReadToEnd(int descriptor, const std::filesystem::path& file, std::size_t limit) {
  std::string bytes;
  Message failure;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      failure = SystemErrorText(errno);
      break;
    }
    if (static_cast<std::size_t>(count) > limit - bytes.size()) {
      failure = TooLargeText(limit);
      break;
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
  ::close(descriptor);
  if (!failure.empty()) ThrowReadError(file, failure);
  return bytes;
}

}  // namespace

namespace {

Message NotRegularText() {
  return Message(TranslatableText("platform", "Sie ist keine gewöhnliche Datei."));
}

// Opens a regular file for reading, through a link too. What the path names is looked at before it is opened,
// so that no device is opened at all, and the open file once more, in case it was exchanged in between.
// O_NONBLOCK: a pipe put there in that moment must not wait for a writer; a regular file reads as usual.
int OpenRegularFile(const std::filesystem::path& file, struct stat& status) {
  if (::stat(file.c_str(), &status) != 0) ThrowReadError(file, SystemErrorText(errno));
  if (!S_ISREG(status.st_mode)) ThrowReadError(file, NotRegularText());
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (descriptor < 0) ThrowReadError(file, SystemErrorText(errno));
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    ThrowReadError(file, NotRegularText());
  }
  return descriptor;
}

}  // namespace

std::string ReadFileBytes(const std::filesystem::path& file, std::size_t limit) {
  struct stat status {};
  const int descriptor = OpenRegularFile(file, status);
  if (static_cast<std::uint64_t>(status.st_size) > limit) {
    ::close(descriptor);
    ThrowReadError(file, TooLargeText(limit));
  }
  return ReadToEnd(descriptor, file, limit);
}

FileReader::FileReader(const std::filesystem::path& file) : file_(file) {
  struct stat status {};
  handle_ = OpenRegularFile(file, status);
  size_ = static_cast<std::uint64_t>(status.st_size);
}

FileReader::~FileReader() {
  ::close(static_cast<int>(handle_));
}

void FileReader::ReadAt(std::uint64_t offset, char* into, std::size_t count) const {
  while (count > 0) {
    const ssize_t got = ::pread(static_cast<int>(handle_), into, count, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowReadError(file_, SystemErrorText(errno));
    if (got == 0) {
      ThrowReadError(file_, Message(TranslatableText("platform", "Sie endet vor Byte %1."),
                                    {std::to_string(offset + count)}));
    }
    into += got;
    offset += static_cast<std::uint64_t>(got);
    count -= static_cast<std::size_t>(got);
  }
}

namespace {

// Puts the folder's entries (a rename into it, a new or a removed name) on the disk. A folder that cannot be
// opened or synced (a file system without it) is left to the system: the change itself is already made.
void SyncFolderOf(const std::filesystem::path& entry) noexcept {
  std::filesystem::path folder = entry.parent_path();
  if (folder.empty()) folder = ".";
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](int error) {
    throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)}, SystemErrorText(error));
  };
  // The new content goes into a file of its own beside the old one; only a complete file is renamed over it.
  RemovePartialLeftovers(file);
  static std::atomic<unsigned> serial{0};
  std::filesystem::path partial;
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
    std::string name = ".";
    name += file.filename().string();
    name += ".quaystead-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(serial++);
    partial = file;
    partial.replace_filename(name);
    // Mode 0666 lets the umask decide, as for any file the user creates.
    FileSystemStep("create", partial);
    descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) fail(errno);
  }
  if (descriptor < 0) fail(EEXIST);
  size_t written = 0;
  while (written < bytes.size()) {
    FileSystemStep("write", partial);
    const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(descriptor);
      ::unlink(partial.c_str());
      fail(error);
    }
    written += static_cast<size_t>(count);
  }
  // On the disk before the rename, and the folder's new entry after it: a power cut leaves the old file or
  // the new one, never a new name with nothing in it.
  if (::fsync(descriptor) != 0 && errno != EINVAL) {
    const int error = errno;
    ::close(descriptor);
    ::unlink(partial.c_str());
    fail(error);
  }
  if (::close(descriptor) != 0) {
    const int error = errno;
    ::unlink(partial.c_str());
    fail(error);
  }
  FileSystemStep("rename", file);
  if (::rename(partial.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(partial.c_str());
    fail(error);
  }
  SyncFolderOf(file);
}

bool RemoveFile(const std::filesystem::path& file) noexcept {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  if (error || !std::filesystem::exists(status)) return true;
  if (std::filesystem::is_directory(status)) return false;
  FileSystemStep("unlink", file);
  std::filesystem::remove(file, error);
  return !error;
}

bool IsLink(const std::filesystem::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

void CreateRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative) {
  std::filesystem::path current = base;
  for (const std::filesystem::path& part : relative) {
    if (part.empty() || part == ".") continue;
    current /= part;
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0) {
      const int missing = errno;
      if (missing == ENOENT) {
        FileSystemStep("mkdir", current);
        if (::mkdir(current.c_str(), 0777) == 0) continue;
        // Made at the same moment by someone else: checked below like any folder found there.
        if (errno != EEXIST) {
          throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
                      {PathToUtf8(current), SystemErrorText(errno)});
        }
      }
      if (::lstat(current.c_str(), &status) != 0) {
        throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
                    {PathToUtf8(current), SystemErrorText(missing == ENOENT ? errno : missing)});
      }
    }
    if (S_ISLNK(status.st_mode)) {
      throw Error(TranslatableText("platform",
                                   "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt "
                                   "ihr nicht; bitte entfernen Sie sie."),
                  {PathToUtf8(current)});
    }
    if (!S_ISDIR(status.st_mode)) {
      throw Error(
          TranslatableText(
              "platform", "Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei."),
          {PathToUtf8(current)});
    }
  }
}

void RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  FileSystemStep("rename", to);
  if (::rename(from.c_str(), to.c_str()) != 0) {
    throw Error(TranslatableText("platform", "„%1“ konnte nicht in „%2“ umbenannt werden: %3"),
                {PathToUtf8(from), PathToUtf8(to), SystemErrorText(errno)});
  }
  SyncFolderOf(to);
  if (from.parent_path() != to.parent_path()) SyncFolderOf(from);
}

void SwapInFolder(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) {
    RenameEntry(replacement, target);
    return;
  }
  if (S_ISLNK(status.st_mode)) {
    throw Error(TranslatableText("platform",
                                 "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr "
                                 "nicht; bitte entfernen Sie sie."),
                {PathToUtf8(target)});
  }
  if (!S_ISDIR(status.st_mode)) {
    throw Error(TranslatableText("platform",
                                 "An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort "
                                 "nichts; bitte entfernen Sie es."),
                {PathToUtf8(target)});
  }
  FileSystemStep("exchange", target);
  if (::renameat2(AT_FDCWD, replacement.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    SyncFolderOf(target);
    if (replacement.parent_path() != target.parent_path()) SyncFolderOf(replacement);
    return;
  }
  const int error = errno;
  if (error != EINVAL && error != ENOSYS && error != ENOTSUP) {
    throw Error(TranslatableText("platform", "„%1“ konnte nicht mit „%2“ getauscht werden: %3"),
                {PathToUtf8(replacement), PathToUtf8(target), SystemErrorText(error)});
  }
  // A file system that cannot exchange: the old folder is moved aside first, for a moment target is missing.
  std::filesystem::path aside = replacement;
  aside += "-old";
  RenameEntry(target, aside);
  try {
    RenameEntry(replacement, target);
  } catch (const Error&) {
    ::rename(aside.c_str(), target.c_str());
    throw;
  }
  RenameEntry(aside, replacement);
}

void FileSystemStep(std::string_view what, const std::filesystem::path& path) noexcept {
  static const long killAt = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_KILL_AT_STEP");
    return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static const bool log = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_LOG_STEPS");
    return text != nullptr && std::string_view(text) == "1";
  }();
  if (killAt <= 0 && !log) return;
  static std::atomic<long> steps{0};
  const long step = ++steps;
  if (log) {
    std::fprintf(stderr, "step %ld: %.*s %s\n", step, static_cast<int>(what.size()), what.data(),
                 path.c_str());
    std::fflush(stderr);
  }
  if (step == killAt) ::kill(::getpid(), SIGKILL);
}

// ---- User and clock ----

namespace {

std::string FormatTime(const char* format, const std::tm& moment, locale_t locale) {
  char buffer[256];
  const size_t length = ::strftime_l(buffer, sizeof buffer, format, &moment, locale);
  return std::string(buffer, length);
}

}  // namespace

std::string CurrentUserName() {
  const uid_t user = ::geteuid();
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<size_t>(suggested) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  while ((error = ::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found)) == ERANGE &&
         buffer.size() < (1u << 20)) {
    buffer.resize(buffer.size() * 2);
  }
  std::string name =
      found != nullptr && found->pw_name != nullptr ? TrimBlanksAndControls(found->pw_name) : "";
  if (name.empty()) {
    if (error == 0) {
      throw Error(TranslatableText(
                      "platform",
                      "Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden."),
                  {std::to_string(user)});
    }
    throw Error(TranslatableText(
                    "platform",
                    "Der Anmeldename des Benutzers (Benutzerkennung %1) konnte nicht ermittelt werden: %2."),
                {std::to_string(user), SystemErrorText(error)});
  }
  return name;
}

namespace {

// The moment in the C runtime's local time, formatted in the user's LC_TIME: the short date, and with
// `withTime` one space and the long time after it.
std::string FormatLocalMoment(std::chrono::system_clock::time_point moment, bool withTime) {
  const std::time_t seconds =
      std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(moment));
  ::tzset();
  std::tm local{};
  ::localtime_r(&seconds, &local);

  // "" takes LC_ALL, LC_TIME or LANG from the environment, as every program of the user does; a locale that
  // is not installed falls back to the plain "C" formats.
  locale_t locale = ::newlocale(LC_TIME_MASK, "", locale_t{});
  if (locale == locale_t{}) locale = ::newlocale(LC_TIME_MASK, "C", locale_t{});
  if (locale == locale_t{})
    throw Error(
        TranslatableText("platform", "Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar."),
        {});
  std::string text = FormatTime("%x", local, locale);
  if (withTime) {
    text += ' ';
    text += FormatTime("%X", local, locale);
  }
  ::freelocale(locale);
  return text;
}

}  // namespace

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(whole_seconds);
  ::tzset();
  std::tm local{};
  ::localtime_r(&seconds, &local);
  const bool midnight =
      local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0 && moment == whole_seconds;
  return FormatLocalMoment(moment, !midnight);
}

std::string LocalDateText(std::chrono::system_clock::time_point moment) {
  return FormatLocalMoment(moment, false);
}

// ---- Environment and known folders ----

std::optional<std::string> EnvironmentVariable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

std::filesystem::path KnownFolderPath(KnownFolder folder) {
  if (folder != KnownFolder::Home) return {};
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* entry = ::getpwuid(::getuid());
  return std::filesystem::path(entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "/");
}

// ---- Registry ----

namespace {

constexpr std::string_view kRegistryRoot = "Registry";

std::string_view HiveName(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::string_view WithoutLeadingBackslashes(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  return path;
}

bool SamePath(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(WithoutLeadingBackslashes(a), WithoutLeadingBackslashes(b));
}

// True for the key itself and for every key below it.
bool SameOrBelow(std::string_view candidate, std::string_view key) {
  candidate = WithoutLeadingBackslashes(candidate);
  key = WithoutLeadingBackslashes(key);
  if (candidate.size() < key.size()) return false;
  if (!EqualsIgnoringAsciiCase(candidate.substr(0, key.size()), key)) return false;
  return candidate.size() == key.size() || candidate[key.size()] == '\\';
}

enum class RegistryFileState { Missing, Read, Broken };

// Loads the registry file into `document`; a missing or broken file leaves it empty.
// The registry file is three levels deep (`Registry`, `Key`, `Value`); a deeper one is no such file.
constexpr int kDeepestRegistryNesting = 8;
// A record of a few values with the game's keys beside it is a few kilobytes.
constexpr std::size_t kLargestRegistryFile = 4u << 20;

RegistryFileState LoadRegistryFile(pugi::xml_document& document) {
  const std::filesystem::path file = RegistryFilePath();
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)))
    return RegistryFileState::Missing;
  std::string text;
  try {
    text = ReadFileBytes(file, kLargestRegistryFile);
  } catch (const Error&) {
    return RegistryFileState::Broken;
  }
  // Checked before parsing: elements nested thousands deep once cost seconds and gigabytes, and a byte that
  // is no UTF-8 or a character XML forbids would be written back into every later file.
  if (FindXmlDocumentFault(text, kDeepestRegistryNesting)) return RegistryFileState::Broken;
  // Comments and the declaration are kept, so that a rewrite leaves what the player wrote in the file.
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration,
      pugi::encoding_utf8);
  if (!parsed || std::string_view(document.document_element().name()) != kRegistryRoot) {
    document.reset();
    return RegistryFileState::Broken;
  }
  return RegistryFileState::Read;
}

// Writes `document` as the new registry file. A broken file that would be replaced is kept first, as
// registry.xml.broken, or registry.xml.broken.2 and so on when earlier copies are there: whatever the player
// wrote in any of them stays readable.
void SaveRegistryFile(const pugi::xml_document& document, RegistryFileState previous) {
  const std::filesystem::path file = RegistryFilePath();
  CreateFolders(file.parent_path());
  if (previous == RegistryFileState::Broken) {
    for (int number = 1;; ++number) {
      std::filesystem::path kept = file;
      kept += number == 1 ? std::string(".broken") : ".broken." + std::to_string(number);
      FileSystemStep("rename", kept);
      if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) break;
      const int failure = errno;
      if (failure == EEXIST && number < 10000) continue;
      throw Error(TranslatableText(
                      "platform",
                      "Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3"),
                  {PathToUtf8(file), PathToUtf8(kept), SystemErrorText(failure)});
    }
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  WriteFileBytes(file, text.str());
}

// A value's whole text: every text and CDATA part, with comments inside it passed over.
std::string ValueText(pugi::xml_node value) {
  std::string text;
  for (pugi::xml_node part : value.children()) {
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
  }
  return text;
}

// Replaces a value's text; comments inside it stay where they are, before the new text.
void SetValueText(pugi::xml_node value, const std::string& text) {
  std::vector<pugi::xml_node> parts;
  for (pugi::xml_node part : value.children()) {
    if (part.type() != pugi::node_comment) parts.push_back(part);
  }
  for (pugi::xml_node part : parts) value.remove_child(part);
  value.append_child(pugi::node_pcdata).set_value(text.c_str());
}

pugi::xml_node EnsureRegistryRoot(pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  if (!root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    root = document.append_child(std::string(kRegistryRoot).c_str());
  }
  return root;
}

pugi::xml_node FindKey(const pugi::xml_document& document, RegistryHive hive, std::string_view path) {
  for (pugi::xml_node key : document.document_element().children("Key")) {
    if (EqualsIgnoringAsciiCase(key.attribute("hive").value(), HiveName(hive)) &&
        SamePath(key.attribute("path").value(), path)) {
      return key;
    }
  }
  return {};
}

pugi::xml_node FindValue(pugi::xml_node key, std::string_view name) {
  for (pugi::xml_node value : key.children("Value")) {
    if (EqualsIgnoringAsciiCase(value.attribute("name").value(), name)) return value;
  }
  return {};
}

pugi::xml_node AppendKey(pugi::xml_document& document, RegistryHive hive, std::string_view path) {
  pugi::xml_node key = EnsureRegistryRoot(document).append_child("Key");
  key.append_attribute("hive") = std::string(HiveName(hive)).c_str();
  key.append_attribute("path") = std::string(WithoutLeadingBackslashes(path)).c_str();
  return key;
}

}  // namespace

RegistryKey::RegistryKey(RegistryHive hive, std::string path, RegistryAccess access, bool create)
    : hive_(hive), path_(std::move(path)), access_(access) {
  if (!create) return;
  if (access_ != RegistryAccess::Full) {
    throw Error(TranslatableText("platform", "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet."),
                {std::string(path_)});
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  if (FindKey(document, hive_, path_)) return;
  AppendKey(document, hive_, path_);
  SaveRegistryFile(document, state);
}

RegistryKey::~RegistryKey() = default;

std::string RegistryKey::ReadString(const std::string& name) const {
  pugi::xml_document document;
  LoadRegistryFile(document);
  // A value written by hand may stand on a line of its own; line breaks and tabs around it are layout.
  const std::string whole = ValueText(FindValue(FindKey(document, hive_, path_), name));
  std::string_view text = whole;
  while (!text.empty() && (text.front() == '\n' || text.front() == '\r' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  return std::string(text);
}

void RegistryKey::WriteString(const std::string& name, const std::string& text) {
  WriteStrings({{name, text}});
}

void RegistryKey::WriteStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  if (access_ != RegistryAccess::Full) {
    const std::string name = values.empty() ? std::string() : values.front().first;
    throw Error(TranslatableText("platform",
                                 "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                                 "kann nicht geschrieben werden."),
                {std::string(path_), std::string(name)});
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  pugi::xml_node key = FindKey(document, hive_, path_);
  if (!key) key = AppendKey(document, hive_, path_);
  for (const auto& [name, text] : values) {
    pugi::xml_node value = FindValue(key, name);
    if (!value) {
      value = key.append_child("Value");
      value.append_attribute("name") = name.c_str();
    }
    SetValueText(value, XmlSafeText(text));
  }
  SaveRegistryFile(document, state);
}

void RegistryKey::DeleteValue(const std::string& name) {
  if (access_ != RegistryAccess::Full) {
    throw Error(TranslatableText("platform",
                                 "Der Registrierungsschlüssel „%1“ ist nur zum Lesen geöffnet; der Wert „%2“ "
                                 "kann nicht gelöscht werden."),
                {std::string(path_), std::string(name)});
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  pugi::xml_node key = FindKey(document, hive_, path_);
  pugi::xml_node value = FindValue(key, name);
  if (!value) return;
  key.remove_child(value);
  SaveRegistryFile(document, state);
}

bool RegistryKeyExists(RegistryHive hive, const std::string& path) {
  pugi::xml_document document;
  LoadRegistryFile(document);
  return static_cast<bool>(FindKey(document, hive, path));
}

void DeleteRegistryKey(RegistryHive hive, const std::string& path) {
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  std::vector<pugi::xml_node> doomed;
  for (pugi::xml_node key : document.document_element().children("Key")) {
    if (EqualsIgnoringAsciiCase(key.attribute("hive").value(), HiveName(hive)) &&
        SameOrBelow(key.attribute("path").value(), path)) {
      doomed.push_back(key);
    }
  }
  if (doomed.empty()) return;
  for (pugi::xml_node key : doomed) document.document_element().remove_child(key);
  SaveRegistryFile(document, state);
}

namespace {

// One of the user's base folders: the variable's value when it is an absolute path, else the folder below
// the home folder.
std::filesystem::path UserBaseFolder(const char* variable, const std::filesystem::path& belowHome) {
  const char* value = std::getenv(variable);
  if (value != nullptr && value[0] == '/') return value;
  return KnownFolderPath(KnownFolder::Home) / belowHome;
}

}  // namespace

std::filesystem::path RegistryFilePath() {
  return UserBaseFolder("XDG_CONFIG_HOME", ".config") / "Quaystead" / "registry.xml";
}

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder) {
  // The effective user decides (access() asks for the real one); a read-only file system counts as well.
  if (::faccessat(AT_FDCWD, executableFolder.c_str(), W_OK, AT_EACCESS) == 0) return executableFolder;
  const std::filesystem::path folder = UserDataFolder() / "Quaystead" / "";
  CreateFolders(folder);
  return folder;
}

std::filesystem::path UserDataFolder() {
  return UserBaseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path LogFolder() {
  return UserBaseFolder("XDG_STATE_HOME", std::filesystem::path(".local") / "state") / "Quaystead";
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](int error) {
    throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)}, SystemErrorText(error));
  };
  FileSystemStep("append", file);
  // O_NONBLOCK: a pipe in the file's place must not wait for a reader. Only a regular file with no other name
  // (no hard link) is appended to: the lines would land in a file that is not the program's.
  const int descriptor = ::open(
      file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) fail(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
    ::close(descriptor);
    throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(file), NotRegularText()});
  }
  ssize_t count = 0;
  do {
    count = ::write(descriptor, bytes.data(), bytes.size());
  } while (count < 0 && errno == EINTR);
  const int error = errno;
  ::close(descriptor);
  if (count < 0) fail(error);
  if (static_cast<std::size_t>(count) != bytes.size()) fail(ENOSPC);
}

std::string SystemDescription() {
  std::string description = "Linux";
  struct utsname names {};
  if (::uname(&names) == 0) {
    description += ' ';
    description += names.release;
  }
  // The distribution's own name for itself, where it gives one.
  std::string release;
  try {
    release = ReadFileBytes("/etc/os-release", 64 * 1024);
  } catch (const std::exception&) {
  }
  std::istringstream lines(release);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string name = line.substr(12);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    description += " (" + name + ")";
    break;
  }
  return description;
}

// ---- Single instance ----

namespace {

// A folder fit to hold the lock: a real folder of this user that no other user may write to.
bool OwnFolder(const std::filesystem::path& folder) {
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
         (status.st_mode & S_IWOTH) == 0;
}

}  // namespace

bool TakeSingleInstanceLock(const std::string& name) {
  std::filesystem::path folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && OwnFolder(runtime)) {
    folder = runtime;
  } else {
    folder = RegistryFilePath().parent_path();
    CreateFolders(folder);
    if (!OwnFolder(folder)) {
      throw Error(TranslatableText("platform",
                                   "Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: "
                                   "Der Ordner „%1“ gehört nicht allein dem Benutzer."),
                  {PathToUtf8(folder)});
    }
  }
  const std::filesystem::path file = folder / (name + ".lock");
  const auto fail = [&file](int error) {
    throw Error(TranslatableText(
                    "platform",
                    "Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)});
  };
  // O_NOFOLLOW: a link planted under this name must not redirect the file.
  FileSystemStep("open lock", file);
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) fail(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || status.st_uid != ::getuid() || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    fail(EPERM);
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) return false;
    fail(error);
  }
  // The descriptor stays open, and the lock held, until the process ends.
  return true;
}

// ---- Console ----

void UseUtf8Console() {}

// ---- Processes ----

namespace {

// Up to the first `limit` bytes of a file of /proc; nothing when it cannot be read (the process has ended).
std::optional<std::string> ReadProcFile(const char* path, size_t limit) {
  const int descriptor = ::open(path, O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return std::nullopt;
  std::string content(limit, '\0');
  ssize_t count;
  do {
    count = ::read(descriptor, content.data(), limit);
  } while (count < 0 && errno == EINTR);
  ::close(descriptor);
  if (count < 0) return std::nullopt;
  content.resize(static_cast<size_t>(count));
  return content;
}

}  // namespace

namespace {

// The names of a process, read from /proc once it is known to have settled.
struct KnownProcess {
  ino_t folder = 0;  // the inode of /proc/PID: a new process under a reused id has a new one
  int looks = 0;     // how many looks have seen it
  std::vector<std::string> names;
};

// A process's names settle within moments of its start (an exec replaces the program, posix_spawn returns
// before the kernel has set the new command line, Wine names the Windows program once it has loaded it):
// they are read at each of the first looks that see the process, then kept. Every so many looks every
// process is read again, for the rare one that replaces its program long after it started.
constexpr int kLooksWhileSettling = 5;
constexpr int kLooksBetweenFullReads = 60;

std::mutex knownProcessesMutex;
std::unordered_map<std::string, KnownProcess> knownProcesses;
int looksSinceFullRead = 0;

std::vector<std::string> ReadExecutableNames(const std::string& pid) {
  // argv[0] of a Windows program may be a long path; more than the first few kilobytes are never needed.
  constexpr size_t kLongestFirstWord = 4096;
  std::vector<std::string> names;
  const std::string folder = "/proc/" + pid;
  if (std::optional<std::string> comm = ReadProcFile((folder + "/comm").c_str(), 64);
      comm && !comm->empty()) {
    if (comm->back() == '\n') comm->pop_back();
    names.push_back(std::move(*comm));
  }
  if (std::optional<std::string> commandLine = ReadProcFile((folder + "/cmdline").c_str(), kLongestFirstWord);
      commandLine && !commandLine->empty()) {
    commandLine->resize(std::min(commandLine->find('\0'), commandLine->size()));
    names.push_back(std::move(*commandLine));
  }
  return names;
}

}  // namespace

std::vector<std::string> RunningExecutableNames() {
  std::vector<std::string> names;
  DIR* processes = ::opendir("/proc");
  if (processes == nullptr) return names;
  const std::lock_guard<std::mutex> lock(knownProcessesMutex);
  const bool fullRead = ++looksSinceFullRead >= kLooksBetweenFullReads;
  if (fullRead) looksSinceFullRead = 0;
  std::unordered_map<std::string, KnownProcess> seen;
  seen.reserve(knownProcesses.size());
  while (const dirent* entry = ::readdir(processes)) {
    const std::string_view pid = entry->d_name;
    if (pid.empty() || !std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;
    KnownProcess process;
    if (const auto known = knownProcesses.find(std::string(pid));
        known != knownProcesses.end() && known->second.folder == entry->d_ino) {
      process = std::move(known->second);
    }
    process.folder = entry->d_ino;
    if (fullRead || process.looks < kLooksWhileSettling)
      process.names = ReadExecutableNames(std::string(pid));
    ++process.looks;
    names.insert(names.end(), process.names.begin(), process.names.end());
    seen.emplace(std::string(pid), std::move(process));
  }
  ::closedir(processes);
  // Processes that have ended are forgotten.
  knownProcesses = std::move(seen);
  return names;
}

void ReleaseFilePages(const void* data, std::size_t size) noexcept {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t first = (start + page - 1) / page * page;
  const std::uintptr_t end = (start + size) / page * page;
  // A private file mapping's untouched pages come back from the file's cached pages on the next read.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

}  // namespace quaystead::platform
