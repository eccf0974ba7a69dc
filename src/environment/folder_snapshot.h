#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quaystead::environment {

// Everything a folder holds, read into memory, so that a delete that stops half-way can be undone: the full
// reset deletes the template folder only once it can bring back what it deleted.
class FolderSnapshot {
 public:
  // Reads the folder and every entry below it; a link is kept as a link and never followed (the folder
  // itself may be one). A missing folder gives an empty snapshot. An Error naming the entry when one cannot
  // be read, or is neither file, folder nor link: nothing has been changed then.
  static FolderSnapshot Take(const std::filesystem::path& folder);

  // Writes back every entry that is gone, each folder before what it holds; entries still there are left as
  // they are. The entries that could not be written back; empty when all are back.
  std::vector<std::filesystem::path> Restore() const;

  const std::filesystem::path& folder() const { return folder_; }
  bool empty() const { return entries_.empty(); }
  // The files and links of the snapshot that are there now.
  std::vector<std::filesystem::path> PresentFiles() const;

 private:
  enum class Kind { kFolder, kFile, kLink };
  struct Entry {
    std::filesystem::path path;
    Kind kind;
    std::string content;  // a file's bytes, a link's target
  };

  std::filesystem::path folder_;
  std::vector<Entry> entries_;  // parents before their children
};

// What DeleteFolderOrRestore did.
struct FolderDeletion {
  bool deleted = false;                      // the folder is gone
  std::vector<std::filesystem::path> stuck;  // when it is not: the files and links that could not be deleted
  std::vector<std::filesystem::path> notBack;  // the entries deleted that could not be written back
};

// Deletes the snapshot's folder with everything in it. When anything of it stays, every entry already deleted
// is written back from the snapshot, so the folder is left as it was.
FolderDeletion DeleteFolderOrRestore(const FolderSnapshot& snapshot);

}  // namespace quaystead::environment
