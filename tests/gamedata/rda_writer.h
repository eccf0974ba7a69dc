#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quaystead::gamedata::test_writer {

// A small writer of "Resource File V2.2" archives for the tests: every flag combination, and the positions of
// the fields so that tests can break them on purpose.
struct WriterFile {
  std::string path;
  std::string contents;
  std::int64_t modified = 1448398881;
};

struct WriterBlock {
  std::uint32_t flags = 0;
  std::vector<WriterFile> files;
};

struct WrittenBlock {
  std::uint64_t headerOffset = 0;
  std::uint64_t directoryOffset = 0;       // where the stored directory begins
  std::uint64_t blobSizesOffset = 0;       // memory-resident blocks: the 16 bytes of the blob's sizes
  std::vector<std::uint64_t> dataOffsets;  // each file's stored bytes (memory-resident: the blob's, once)
};

struct WrittenArchive {
  std::string bytes;
  std::vector<WrittenBlock> blocks;
};

WrittenArchive WriteArchive(const std::vector<WriterBlock>& blocks);

void PutU32(std::string& bytes, std::uint64_t at, std::uint32_t value);
void PutU64(std::string& bytes, std::uint64_t at, std::uint64_t value);

}  // namespace quaystead::gamedata::test_writer
