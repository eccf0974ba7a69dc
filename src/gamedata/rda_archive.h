#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quaystead::gamedata {

// The game keeps its data in archives of the format "Resource File V2.2" (maindata/data0.rda, data1.rda,
// ...). Little-endian throughout: a 792-byte file header ending in the offset of the first block header; each
// block header (32 bytes) stands behind its block's bytes and points to the next one.

inline constexpr std::uint32_t kBlockCompressed = 1;  // every stored piece is a zlib stream
inline constexpr std::uint32_t kBlockEncrypted = 2;   // every stored piece is XORed with the keystream
inline constexpr std::uint32_t kBlockMemoryResident =
    4;                                             // the files lie plain in one blob, stored as a whole
inline constexpr std::uint32_t kBlockDeleted = 8;  // the block no longer counts
inline constexpr std::uint64_t kArchiveHeaderSize = 792;
inline constexpr std::uint64_t kBlockHeaderSize = 32;
inline constexpr std::uint64_t kDirectoryEntrySize = 560;

struct RdaBlock {
  std::uint32_t flags = 0;
  std::uint32_t fileCount = 0;
  std::uint64_t headerOffset = 0;
};

struct RdaFile {
  std::string path;          // UTF-8 with '/' separators, as the directory states it
  std::uint32_t block = 0;   // the block's position in the chain, from 0 (deleted blocks count too)
  std::uint32_t flags = 0;   // the block's flags
  std::uint64_t offset = 0;  // absolute; for a memory-resident block the position inside the inflated blob
  std::uint64_t storedSize = 0;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // Unix seconds, UTC
  // Memory-resident blocks only: where the block's blob is stored, and its size once restored.
  std::uint64_t blobOffset = 0;
  std::uint64_t blobStoredSize = 0;
  std::uint64_t blobSize = 0;
};

// Thrown by the archives' reading when its stop request is set: nothing failed, the reading was no longer
// wanted (the window closed). No std::exception, so that no handler of failures takes it for one.
struct ReadingStopped {};

// One archive, its header and every directory read and checked at construction: every offset and size lies
// inside the file before it is used, so a malformed or hostile archive gives a quaystead::Error naming the
// archive (German), never a read outside the file or an allocation beyond what the file really holds.
// Reading a file's contents opens the archive again, so one RdaArchive may serve several threads. With a
// `stop` request, every loop of the reading (the block chain, the directories, a file's contents) asks it
// and throws ReadingStopped once it is set; it must outlive the archive.
class RdaArchive {
 public:
  explicit RdaArchive(std::filesystem::path archive, const std::atomic<bool>* stop = nullptr);

  const std::filesystem::path& Path() const { return path_; }
  // Every block of the chain in order, deleted ones included.
  const std::vector<RdaBlock>& Blocks() const { return blocks_; }
  // The files of the blocks not deleted, in chain order; a path may stand more than once.
  const std::vector<RdaFile>& Files() const { return files_; }
  // The file of this path in the latest block holding it, or nullptr.
  const RdaFile* Find(std::string_view path) const;

  // Hands the file's restored contents to the sink piece by piece (pieces of at most a few hundred KiB),
  // never holding the whole file. An Error when the stored bytes do not restore to exactly the file's size.
  // An exception thrown by the sink ends the reading and passes through.
  void Stream(const RdaFile& file, const std::function<void(std::string_view)>& sink) const;
  std::string Read(const RdaFile& file) const;

  // Throws ReadingStopped when the stop request is set.
  void StopWhenAsked() const {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) throw ReadingStopped{};
  }

 private:
  const std::atomic<bool>* stop_;
  std::filesystem::path path_;
  std::uint64_t fileSize_ = 0;
  std::vector<RdaBlock> blocks_;
  std::vector<RdaFile> files_;
};

// Restores one file's contents into buffers of the caller's, as far as each one reaches: for a reader that
// keeps the bytes where they were restored instead of copying them out of a piece. Opens the archive again
// and holds it open while it lives.
class RdaFileReader {
 public:
  RdaFileReader(const RdaArchive& archive, const RdaFile& file);
  ~RdaFileReader();
  RdaFileReader(const RdaFileReader&) = delete;
  RdaFileReader& operator=(const RdaFileReader&) = delete;

  // Writes the next restored bytes to `into`, at most `capacity` (at least 2), and says how many: fewer at
  // the file's end, and one fewer where an uncompressed encrypted file's keystream would end on an odd byte;
  // 0 once the whole file is read and its end checked. An Error when the stored bytes do not restore to
  // exactly the file's size.
  std::size_t Read(char* into, std::size_t capacity);

 private:
  class Piece;
  const RdaArchive& archive_;
  std::unique_ptr<Piece> piece_;
  bool window_ = false;  // a window into a memory-resident blob: [from_, to_) of its restored bytes
  std::uint64_t position_ = 0;
  std::uint64_t from_ = 0;
  std::uint64_t to_ = 0;
};

// The keystream of encrypted pieces, applied in place; `state` carries it across pieces of one stored piece
// (every piece but the last must then have an even length). An odd last byte stays as it is.
void ApplyKeystream(char* data, std::size_t size, std::uint32_t& state);
inline constexpr std::uint32_t kKeystreamSeed = 0x71C71C71;

}  // namespace quaystead::gamedata
