/*
 * Finds the game's data archives in a folder, sorts them by natural name order and looks files up
 * across them. The sorted list goes into ArchiveStack, which treats its last entry as the newest,
 * so the order given by DataArchives decides which archive's copy of a file wins.
 */
#include "gamedata/game_archives.h"

#include <algorithm>
#include <system_error>

namespace quaystead::gamedata {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool NaturalLess(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      // Leading zeros do not count; then the longer run is the larger number.
      while (i < a.size() && a[i] == '0') ++i;
      while (j < b.size() && b[j] == '0') ++j;
      std::size_t endA = i;
      std::size_t endB = j;
      while (endA < a.size() && IsDigit(a[endA])) ++endA;
      while (endB < b.size() && IsDigit(b[endB])) ++endB;
      // For data2 and data10 the runs are 1 and 2 digits long, so data2 comes first.
      if (endA - i != endB - j) return endA - i < endB - j;
      const int order = a.substr(i, endA - i).compare(b.substr(j, endB - j));
      if (order != 0) return order < 0;
      i = endA;
      j = endB;
      continue;
    }
    if (Lower(a[i]) != Lower(b[j])) return Lower(a[i]) < Lower(b[j]);
    ++i;
    ++j;
  }
  // One name has run out: the one with nothing left comes first. Since zeros are skipped, data01
  // and data1 tie and neither is less.
  return a.size() - i < b.size() - j;
}

std::vector<std::filesystem::path> DataArchives(const std::filesystem::path& gameFolder) {
  std::vector<std::filesystem::path> archives;
  std::error_code error;
  // A missing folder sets `error` at once, so the loop never runs and the list stays empty.
  for (std::filesystem::directory_iterator it(gameFolder / "maindata", error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::string lower;
    for (char c : name) lower += Lower(c);
    // "data" and ".rda" make 8 characters, so a plain data.rda with nothing between them is left
    // out.
    if (lower.size() > 8 && lower.rfind("data", 0) == 0 && lower.ends_with(".rda") &&
        it->is_regular_file(error)) {
      archives.push_back(it->path());
    }
  }
  std::sort(archives.begin(), archives.end(), [](const auto& a, const auto& b) {
    return NaturalLess(a.filename().string(), b.filename().string());
  });
  return archives;
}

ArchiveStack::ArchiveStack(std::vector<std::filesystem::path> archivesInOrder, const std::atomic<bool>* stop)
    : paths_(std::move(archivesInOrder)), stop_(stop), opened_(paths_.size()) {}

std::optional<ArchiveStack::Located> ArchiveStack::Find(std::string_view path) {
  // Counts down from the last archive and stops at the first hit. Opened archives stay in opened_,
  // so later look-ups reuse them and the archive pointer handed out lasts as long as the stack.
  for (std::size_t i = paths_.size(); i-- > 0;) {
    if (!opened_[i]) opened_[i] = std::make_unique<RdaArchive>(paths_[i], stop_);
    if (const RdaFile* file = opened_[i]->Find(path)) return Located{opened_[i].get(), file};
  }
  return std::nullopt;
}

}  // namespace quaystead::gamedata
