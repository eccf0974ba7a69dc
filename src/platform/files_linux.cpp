// Files and folders on Linux: reading, writing all or nothing, deleting without following a link.

#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "platform/linux_support.h"
#include "platform/shared.h"

namespace quaystead::platform {

namespace {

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
    ThrowFolderNotMade(folder,
                       SystemErrorText(error ? error : std::make_error_code(std::errc::not_a_directory)));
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
      ThrowReadError(file_, EndsBeforeText(offset + count));
    }
    into += got;
    offset += static_cast<std::uint64_t>(got);
    count -= static_cast<std::size_t>(got);
  }
}

void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](int error) { ThrowWriteError(file, SystemErrorText(error)); };
  // A folder in the file's place is said to be one before anything is written beside it: the rename over it
  // would fail only at the end, and the new file beside a folder at the root may be refused for another
  // reason first (no permission there).
  struct stat inPlace {};
  if (::lstat(file.c_str(), &inPlace) == 0 && S_ISDIR(inPlace.st_mode)) fail(EISDIR);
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
  // In pieces of 64 KB: the file's cache keeps the bytes of one write together as one large page (up to
  // 2 MB on ext4), and a mapping brings a large page in whole at the first read of any byte of it, so a file
  // the program maps and reads a part at a time (the kept pictures of a scaled window, painted a band at a
  // time with each band given back) would keep 2 MB resident for any icon or band read in it. A piece is no
  // more than the system maps around a read anyway.
  constexpr size_t kPiece = 64 * 1024;
  size_t written = 0;
  if (!bytes.empty()) FileSystemStep("write", partial);
  while (written < bytes.size()) {
    const ssize_t count =
        ::write(descriptor, bytes.data() + written, std::min(bytes.size() - written, kPiece));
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
          ThrowFolderNotMade(current, SystemErrorText(errno));
        }
      }
      if (::lstat(current.c_str(), &status) != 0) {
        ThrowFolderNotMade(current, SystemErrorText(missing == ENOENT ? errno : missing));
      }
    }
    if (S_ISLNK(status.st_mode)) {
      ThrowLinkInPlace(current);
    }
    if (!S_ISDIR(status.st_mode)) {
      ThrowFileInPlace(current);
    }
  }
}

Message FileSystemFailureText(const std::error_code& error) {
  return SystemErrorText(error);
}

void RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to) {
  FileSystemStep("rename", to);
  if (::rename(from.c_str(), to.c_str()) != 0) {
    ThrowNotRenamed(from, to, SystemErrorText(errno));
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
    ThrowLinkInPlace(target);
  }
  if (!S_ISDIR(status.st_mode)) {
    ThrowNoFolderInPlace(target);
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
  SwapByMovingAside(replacement, target);
}

void AppendToFile(const std::filesystem::path& file, std::string_view bytes) {
  const auto fail = [&file](int error) { ThrowWriteError(file, SystemErrorText(error)); };
  FileSystemStep("append", file);
  // O_NONBLOCK: a pipe in the file's place must not wait for a reader. Only a regular file with no other name
  // (no hard link) is appended to: the lines would land in a file that is not the program's.
  const int descriptor = ::open(
      file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (descriptor < 0) fail(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1) {
    ::close(descriptor);
    ThrowNoRegularFileToWrite(file);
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

void PutBack(const std::filesystem::path& from, const std::filesystem::path& to) noexcept {
  ::rename(from.c_str(), to.c_str());
}

void KillThisProcess() noexcept {
  ::kill(::getpid(), SIGKILL);
}

}  // namespace quaystead::platform
