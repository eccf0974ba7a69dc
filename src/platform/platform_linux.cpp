#include "platform/platform.h"

// Files and folders, user and clock
#include <fcntl.h>
#include <locale.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <system_error>
#include <vector>

#include "settings/error.h"

namespace quaystead::platform {

// ---- Files and folders ----

namespace {

std::string FilePathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

std::string QuotedPath(const std::filesystem::path& path) {
  return "„" + FilePathText(path) + "“";
}

std::string SystemErrorText(int error) {
  return std::generic_category().message(error);
}

void DeleteEntry(const std::filesystem::path& entry) noexcept {
  namespace fs = std::filesystem;
  std::error_code ignored;
  const fs::file_status status = fs::symlink_status(entry, ignored);
  if (ignored || !fs::exists(status)) return;
  if (fs::is_symlink(status)) {
    fs::remove(entry, ignored);
    return;
  }
  if (fs::is_directory(status)) {
    // A folder without write or search permission keeps its entries even from its owner.
    fs::permissions(entry, fs::perms::owner_all, fs::perm_options::add, ignored);
    // The entries are listed before any is deleted: a listing that changes under the reader may skip some.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(entry, ignored), end; !ignored && it != end; it.increment(ignored)) {
      entries.push_back(it->path());
    }
    for (const fs::path& child : entries) DeleteEntry(child);
  } else {
    fs::permissions(entry, fs::perms::owner_write, fs::perm_options::add, ignored);
  }
  fs::remove(entry, ignored);
}

}  // namespace

bool FolderExists(const std::filesystem::path& folder) {
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored);
}

void CreateFolders(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error || !FolderExists(folder)) {
    const std::string reason = error ? error.message() : SystemErrorText(ENOTDIR);
    throw Error("Der Ordner " + QuotedPath(folder) + " konnte nicht angelegt werden: " + reason);
  }
}

void DeleteFolderTree(const std::filesystem::path& folder) noexcept {
  try {
    DeleteEntry(folder);
  } catch (...) {
    // Out of memory while collecting names: what is left stays, as with any entry that cannot be deleted.
  }
}

std::string ReadFileBytes(const std::filesystem::path& file) {
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    throw Error("Die Datei " + QuotedPath(file) + " kann nicht gelesen werden: " + SystemErrorText(errno));
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(descriptor);
      throw Error("Die Datei " + QuotedPath(file) + " kann nicht gelesen werden: " + SystemErrorText(error));
    }
    bytes.append(buffer, static_cast<size_t>(count));
  }
  ::close(descriptor);
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](int error) {
    throw Error("Die Datei " + QuotedPath(file) +
                " konnte nicht geschrieben werden: " + SystemErrorText(error));
  };
  // The new content goes into a file of its own beside the old one; only a complete file is renamed over it.
  static std::atomic<unsigned> serial{0};
  std::filesystem::path partial;
  int descriptor = -1;
  for (int attempt = 0; descriptor < 0 && attempt < 100; ++attempt) {
    partial = file;
    partial.replace_filename("." + file.filename().string() + ".quaystead-" + std::to_string(::getpid()) +
                             "-" + std::to_string(serial++));
    // Mode 0666 lets the umask decide, as for any file the user creates.
    descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0 && errno != EEXIST) fail(errno);
  }
  if (descriptor < 0) fail(EEXIST);
  size_t written = 0;
  while (written < bytes.size()) {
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
  if (::close(descriptor) != 0 || ::rename(partial.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(partial.c_str());
    fail(error);
  }
}

bool RemoveFile(const std::filesystem::path& file) noexcept {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
  if (error || !std::filesystem::exists(status)) return true;
  if (std::filesystem::is_directory(status)) return false;
  std::filesystem::remove(file, error);
  return !error;
}

// ---- User and clock ----

namespace {

bool IsBlankOrControl(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code <= 0x20 || code == 0x7F;
}

std::string TrimBlanksAndControls(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  return std::string(text);
}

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
    std::string message = "Der Anmeldename des Benutzers (Benutzerkennung " + std::to_string(user) +
                          ") konnte nicht ermittelt werden";
    if (error != 0) message += ": " + SystemErrorText(error);
    throw Error(message + ".");
  }
  return name;
}

std::string LocalDateTimeText(std::chrono::system_clock::time_point moment) {
  const auto whole_seconds = std::chrono::floor<std::chrono::seconds>(moment);
  const std::time_t seconds = std::chrono::system_clock::to_time_t(whole_seconds);
  ::tzset();
  std::tm local{};
  ::localtime_r(&seconds, &local);

  // "" takes LC_ALL, LC_TIME or LANG from the environment, as every program of the user does; a locale that
  // is not installed falls back to the plain "C" formats.
  locale_t locale = ::newlocale(LC_TIME_MASK, "", locale_t{});
  if (locale == locale_t{}) locale = ::newlocale(LC_TIME_MASK, "C", locale_t{});
  if (locale == locale_t{})
    throw Error("Die Ländereinstellungen für Datum und Uhrzeit sind nicht verfügbar.");
  std::string text = FormatTime("%x", local, locale);
  const bool midnight =
      local.tm_hour == 0 && local.tm_min == 0 && local.tm_sec == 0 && moment == whole_seconds;
  if (!midnight) text += " " + FormatTime("%X", local, locale);
  ::freelocale(locale);
  return text;
}

// ---- Registry ----

// ---- Single instance ----

// ---- Processes ----

}  // namespace quaystead::platform
