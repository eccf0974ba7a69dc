/*
 * Builds an archive in memory as one growing string, so the positions a test needs are the
 * string's size at that moment. Each block puts its file data first, then the directory, then two
 * blob sizes if it is memory-resident, and its header last. A header's place is known only after
 * the data before it, so the link to it is patched in afterwards. Tests can use the recorded
 * offsets with the Put functions to overwrite single fields.
 */
#include "rda_writer.h"

#include <zlib.h>

#include <stdexcept>

#include "gamedata/rda_archive.h"

namespace quaystead::gamedata::test_writer {
namespace {

// Compresses first and encrypts second, so a reader has to undo them in the opposite order. The
// keystream starts from the seed on each call, which makes each stored piece readable on its own.
std::string Stored(const std::string& plain, std::uint32_t flags) {
  std::string stored = plain;
  if (flags & kBlockCompressed) {
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    stored.assign(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(stored.data()), &size,
                  reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
                  6) != Z_OK) {
      throw std::runtime_error("compress2 failed");
    }
    stored.resize(size);
  }
  if (flags & kBlockEncrypted) {
    std::uint32_t state = kKeystreamSeed;
    ApplyKeystream(stored.data(), stored.size(), state);
  }
  return stored;
}

void AppendU32(std::string& bytes, std::uint32_t value) {
  // Low byte first: 0x01020304 is appended as 04 03 02 01.
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

void AppendU64(std::string& bytes, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
}

void AppendEntry(std::string& directory, const WriterFile& file, std::uint64_t offset,
                 std::uint64_t storedSize) {
  // 260 two-byte units: each character goes into the low byte and the high byte stays zero. A
  // longer path is cut at 260.
  std::string path(520, '\0');
  for (std::size_t i = 0; i < file.path.size() && i < 260; ++i) path[2 * i] = file.path[i];  // ASCII paths
  directory += path;
  AppendU64(directory, offset);
  AppendU64(directory, storedSize);
  AppendU64(directory, file.contents.size());
  AppendU64(directory, static_cast<std::uint64_t>(file.modified));
  AppendU64(directory, 0);
}

}  // namespace

void PutU32(std::string& bytes, std::uint64_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

void PutU64(std::string& bytes, std::uint64_t at, std::uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

WrittenArchive WriteArchive(const std::vector<WriterBlock>& blocks) {
  WrittenArchive archive;
  std::string& bytes = archive.bytes;
  bytes = "Resource File V2.2";
  bytes.resize(kArchiveHeaderSize, '\0');
  // The archive header's last eight bytes link to the first block, so they are the first link to
  // patch.
  std::uint64_t previousNext = kArchiveHeaderSize - 8;
  for (const WriterBlock& block : blocks) {
    WrittenBlock written;
    std::string directory;
    const bool resident = block.flags & kBlockMemoryResident;
    std::string blob;
    std::string storedBlob;
    if (resident) {
      for (const WriterFile& file : block.files) {
        // Offsets count within the plain blob: files of 3 and 5 bytes get 0 and 3.
        AppendEntry(directory, file, blob.size(), file.contents.size());
        blob += file.contents;
      }
      storedBlob = Stored(blob, block.flags);
      written.dataOffsets.push_back(bytes.size());
      bytes += storedBlob;
    } else {
      for (const WriterFile& file : block.files) {
        const std::string stored = Stored(file.contents, block.flags);
        written.dataOffsets.push_back(bytes.size());
        AppendEntry(directory, file, bytes.size(), stored.size());
        bytes += stored;
      }
    }
    const std::string storedDirectory = Stored(directory, block.flags);
    written.directoryOffset = bytes.size();
    bytes += storedDirectory;
    if (resident) {
      written.blobSizesOffset = bytes.size();
      AppendU64(bytes, storedBlob.size());
      AppendU64(bytes, blob.size());
    }
    written.headerOffset = bytes.size();
    PutU64(bytes, previousNext, bytes.size());
    AppendU32(bytes, block.flags);
    AppendU32(bytes, static_cast<std::uint32_t>(block.files.size()));
    AppendU64(bytes, storedDirectory.size());
    AppendU64(bytes, directory.size());
    previousNext = bytes.size();
    AppendU64(bytes, 0);
    archive.blocks.push_back(written);
  }
  // The last link points at the end of the archive; without blocks, that is the archive header's
  // own link.
  PutU64(bytes, previousNext, bytes.size());
  return archive;
}

}  // namespace quaystead::gamedata::test_writer
