#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/rda_archive.h"

namespace quaystead::gamedata {

// The game's archives `<game>/maindata/data*.rda` in the order the game lays them over each other: natural
// order of their names (data2 before data10). Empty when the folder has none.
std::vector<std::filesystem::path> DataArchives(const std::filesystem::path& gameFolder);

// True when `a` comes before `b` in natural order: runs of digits compare by their number.
bool NaturalLess(std::string_view a, std::string_view b);

// A stack of archives, each overriding those before it; within one archive a later block overrides an earlier
// one. Archives are opened when a look-up first needs them, newest first, so a file found in the newest
// archive never reads the directories of the older ones.
class ArchiveStack {
 public:
  // With a `stop` request, every archive's reading asks it in every loop (RdaArchive); it must outlive the
  // stack.
  explicit ArchiveStack(std::vector<std::filesystem::path> archivesInOrder,
                        const std::atomic<bool>* stop = nullptr);

  struct Located {
    const RdaArchive* archive;
    const RdaFile* file;
  };
  // The latest version of the file, nothing when no archive holds it. An Error naming the archive when one
  // that had to be read is malformed.
  std::optional<Located> Find(std::string_view path);

 private:
  std::vector<std::filesystem::path> paths_;
  const std::atomic<bool>* stop_;
  std::vector<std::unique_ptr<RdaArchive>> opened_;  // beside paths_, filled as needed
};

}  // namespace quaystead::gamedata
