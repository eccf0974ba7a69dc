/*
 * Copies a folder tree into memory and uses the copy to undo a deletion that stops half-way. Take
 * must finish before anything is deleted: it throws rather than return a partial copy.
 * DeleteFolderOrRestore then deletes the folder and, if it is still there, asks the same snapshot
 * what stayed and writes back what is gone. Entries are kept with parents before children, which
 * lets Restore work in one pass.
 */
#include "environment/folder_snapshot.h"

#include <system_error>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead::environment {

namespace {

namespace fs = std::filesystem;

// Looks at the entry itself, so a link whose target is gone still counts as there.
bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

namespace {

// The template folder's files are kilobytes; a larger one is not the program's to keep in memory.
constexpr std::size_t kLargestKeptFile = 64u << 20;

}  // namespace

FolderSnapshot FolderSnapshot::Take(const fs::path& folder) {
  FolderSnapshot snapshot;
  snapshot.folder_ = folder;
  const auto unreadable = [](const fs::path& entry, Message reason) {
    return Error(TranslatableText("environment", "„%1“ kann nicht gesichert werden: %2"),
                 {PathToUtf8(entry), std::move(reason)});
  };
  const auto add = [&](const fs::path& entry, const fs::file_status& status) {
    std::error_code error;
    if (fs::is_symlink(status)) {
      const fs::path target = fs::read_symlink(entry, error);
      if (error) throw unreadable(entry, platform::FileSystemFailureText(error));
      snapshot.entries_.push_back({entry, Kind::kLink, PathToUtf8(target)});
    } else if (fs::is_directory(status)) {
      snapshot.entries_.push_back({entry, Kind::kFolder, {}});
    } else if (fs::is_regular_file(status)) {
      snapshot.entries_.push_back({entry, Kind::kFile, platform::ReadFileBytes(entry, kLargestKeptFile)});
    } else {
      // Something like a pipe or socket could not be written back from bytes, so the whole
      // snapshot is refused.
      throw unreadable(entry, Message(TranslatableText("environment", "weder Datei noch Ordner.")));
    }
  };

  std::error_code error;
  const fs::file_status status = fs::symlink_status(folder, error);
  // Must come before the error test, because a missing path can set the error code as well.
  if (status.type() == fs::file_type::not_found) return snapshot;
  // A folder that cannot even be looked at (a name too long, links in a loop on the way) is no missing one.
  if (error) throw unreadable(folder, platform::FileSystemFailureText(error));
  // The folder itself is the first entry, so Restore makes it before anything inside it.
  add(folder, status);
  if (!fs::is_directory(status)) return snapshot;
  // Links are entries of their own: the iterator does not follow them into another folder.
  fs::recursive_directory_iterator entries(folder, fs::directory_options::none, error);
  if (error) throw unreadable(folder, platform::FileSystemFailureText(error));
  for (const fs::recursive_directory_iterator end; entries != end; entries.increment(error)) {
    if (error) throw unreadable(folder, platform::FileSystemFailureText(error));
    const fs::file_status entryStatus = entries->symlink_status(error);
    if (error) throw unreadable(entries->path(), platform::FileSystemFailureText(error));
    add(entries->path(), entryStatus);
  }
  // A failed increment turns the iterator into the end iterator and leaves the loop, so its error
  // is seen only here. Without this test a partly read tree would pass for a whole one.
  if (error) throw unreadable(folder, platform::FileSystemFailureText(error));
  return snapshot;
}

std::vector<fs::path> FolderSnapshot::Restore() const {
  std::vector<fs::path> notBack;
  for (const Entry& entry : entries_) {
    if (Exists(entry.path)) continue;
    // Caught for each entry, so one that fails is noted and the rest are still tried.
    try {
      switch (entry.kind) {
        case Kind::kFolder:
          platform::CreateFolders(entry.path);
          break;
        case Kind::kFile:
          platform::WriteFileBytes(entry.path, entry.content);
          break;
        case Kind::kLink: {
          std::error_code error;
          fs::create_symlink(PathFromUtf8(entry.content), entry.path, error);
          if (error) notBack.push_back(entry.path);
          break;
        }
      }
    } catch (const std::exception&) {
      notBack.push_back(entry.path);
    }
  }
  return notBack;
}

std::vector<fs::path> FolderSnapshot::PresentFiles() const {
  std::vector<fs::path> present;
  for (const Entry& entry : entries_) {
    // Folders are left out: one may remain merely because a file in it could not be deleted.
    if (entry.kind != Kind::kFolder && Exists(entry.path)) present.push_back(entry.path);
  }
  return present;
}

FolderDeletion DeleteFolderOrRestore(const FolderSnapshot& snapshot) {
  FolderDeletion result;
  platform::DeleteFolderTree(snapshot.folder());
  result.deleted = !Exists(snapshot.folder());
  if (!result.deleted) {
    // Must run before Restore, which makes deleted files present again. If a.txt went and b.txt
    // stayed, this gives b.txt alone; afterwards it would give both.
    result.stuck = snapshot.PresentFiles();
    result.notBack = snapshot.Restore();
  }
  return result;
}

}  // namespace quaystead::environment
