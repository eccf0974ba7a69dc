/*
 * Checks the archive reader against archives whose contents are known. Most tests build the bytes
 * with WriteArchive, save them in a temporary folder, open them with RdaArchive and compare what
 * Read, Stream or RdaFileReader gives back with what went in. The malformed cases start from a
 * valid archive and cut it or overwrite bytes at the offsets the writer reports. One test compares
 * sample archives with a listing made by another reader, and others check the keystream, the order
 * of archive names and the stop flag.
 */
#include "gamedata/rda_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "core/error.h"
#include "gamedata/game_archives.h"
#include "rda_writer.h"
#include "support/files.h"

namespace quaystead::gamedata {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using namespace quaystead::gamedata::test_writer;

class ArchiveFolder : public ::testing::Test {
 protected:
  fs::path Save(const std::string& name, const std::string& bytes) {
    test::WriteBytes(folder_ / name, bytes);
    return folder_ / name;
  }

  test::TemporaryFolder temporary_{"quaystead-rda"};
  // Takes its path from temporary_, which therefore has to be declared first.
  fs::path folder_ = temporary_.path();
};

// Text that compresses a little and spans several of the reader's pieces.
std::string LongText(std::size_t size) {
  std::string text;
  // The seed is fixed and the generator's sequence is set by the C++ standard, so each run gets
  // the same text and a failure can be repeated.
  std::mt19937 random(7);
  while (text.size() < size) text += "<GUID>" + std::to_string(random() % 1000) + "</GUID>\n";
  // The loop stops at or past the size, so this cuts to the exact length, possibly inside a tag.
  text.resize(size);
  return text;
}

// Writes the time as the listing does. 90061 is one day and 3661 seconds, so it gives "1970-01-02
// 01:01:01". The day is rounded down, not towards zero, which keeps the clock positive before
// 1970: -1 falls on day -1 with 86399 seconds left, "1969-12-31 23:59:59".
std::string UtcText(std::int64_t seconds) {
  using namespace std::chrono;
  const sys_seconds time{std::chrono::seconds{seconds}};
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld", int{date.year()},
                unsigned{date.month()}, unsigned{date.day()}, static_cast<long>(clock.hours().count()),
                static_cast<long>(clock.minutes().count()), static_cast<long>(clock.seconds().count()));
  return text;
}

TEST(RdaSamples, EverySampleReadsToTheIndependentReadersListing) {
  const fs::path samples = fs::path(QUAYSTEAD_SOURCE_DIR) / ".." / "shared" / "rda-samples";
  if (!fs::exists(samples / "expected.tsv")) {
    GTEST_SKIP() << "../shared/rda-samples is absent: the sample archives are not checked";
  }
  // Per archive, the lines the listing gives, in its order.
  std::ifstream listing(samples / "expected.tsv");
  std::map<std::string, std::vector<std::vector<std::string>>> expected;
  std::string line;
  std::getline(listing, line);  // the column names
  while (std::getline(listing, line)) {
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    // Splitting yields no field after a final tab, so a row for an empty file comes out one short.
    // Padding to nine gives it an empty last field, which equals the empty string that Read
    // returns.
    fields.resize(9);
    expected[fields[0]].push_back(fields);
  }
  // Guards against a listing that is cut short or unreadable, with which the loop below would
  // check little or nothing and still pass.
  ASSERT_EQ(expected.size(), 13u);

  for (const auto& [name, rows] : expected) {
    SCOPED_TRACE(name);
    const fs::path file = samples / name;
    // The path column of an archive's first row may hold a remark in parentheses instead of a
    // path. It tells which outcome is expected: an error on opening, no blocks, or one block
    // without files. In the other cases each row is a file.
    const std::string& what = rows.front()[3];
    if (what.starts_with("(header cut off")) {
      EXPECT_THROW(RdaArchive{file}, Error);
      continue;
    }
    const RdaArchive archive(file);
    if (what == "(no blocks)") {
      EXPECT_TRUE(archive.Blocks().empty());
      continue;
    }
    if (what == "(empty block)") {
      ASSERT_EQ(archive.Blocks().size(), 1u);
      EXPECT_EQ(archive.Blocks()[0].fileCount, 0u);
      EXPECT_EQ(std::to_string(archive.Blocks()[0].flags), rows.front()[2]);
      EXPECT_TRUE(archive.Files().empty());
      continue;
    }
    ASSERT_EQ(archive.Files().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const RdaFile& got = archive.Files()[i];
      // The fields stand in the order of the listing's columns, and rows are matched by position,
      // so the order of Files() is checked too.
      const std::vector<std::string> actual{name,
                                            std::to_string(got.block),
                                            std::to_string(got.flags),
                                            got.path,
                                            std::to_string(got.storedSize),
                                            std::to_string(got.size),
                                            UtcText(got.modified),
                                            rows[i][7],  // the digest: the whole contents are compared below
                                            archive.Read(got)};
      EXPECT_EQ(actual, rows[i]);
    }
  }
}

TEST_F(ArchiveFolder, EveryFlagCombinationReadsBack) {
  // Chosen for the edges: a large file of odd length, a short odd one, an empty one, and a path
  // outside ASCII. The four times differ, so entries mixed up by the reader would show.
  const std::vector<WriterFile> files{{"data/config/export/main/asset/assets.xml", LongText(700'001), 1},
                                      {"odd.txt", "abc", 2},
                                      {"empty.txt", "", 3},
                                      {"b/\xc3\xa4.txt", "x", 4}};
  for (std::uint32_t flags = 0; flags < 8; ++flags) {
    SCOPED_TRACE(flags);
    const fs::path file = Save("data0.rda", WriteArchive({{flags, files}}).bytes);
    const RdaArchive archive(file);
    ASSERT_EQ(archive.Files().size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
      EXPECT_EQ(archive.Files()[i].flags, flags);
      EXPECT_EQ(archive.Files()[i].modified, files[i].modified);
      EXPECT_EQ(archive.Read(archive.Files()[i]), files[i].contents) << files[i].path;
    }
    // Streaming hands the contents in pieces, never the whole large file at once.
    std::size_t pieces = 0;
    archive.Stream(archive.Files()[0], [&pieces](std::string_view) { ++pieces; });
    EXPECT_GT(pieces, 1u);
    // Restored into the caller's buffers of any size, down to two bytes: the same contents, and a window
    // into a memory-resident blob starts where its file does.
    for (const std::size_t capacity :
         {std::size_t{2}, std::size_t{3}, std::size_t{4099}, std::size_t{1} << 20}) {
      for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].path + " into " + std::to_string(capacity));
        const RdaFile& entry = archive.Files()[i];
        // Counts the bytes to go through before the file's end. Inside a memory-resident blob that
        // includes what lies ahead of the file, so odd.txt, with a reach of 3 in other blocks, can
        // be as slow there as the large file.
        const std::uint64_t reach = (flags & kBlockMemoryResident) ? entry.offset + entry.size : entry.size;
        if (capacity < 4099 && reach > 5000) continue;  // two bytes at a time through 700 KB: slow, no gain
        RdaFileReader reader(archive, entry);
        std::string buffer(capacity, '\0');
        std::string restored;
        // Read returns 0 at the end of the file. An empty file gives 0 at once, and restored stays
        // empty as it should.
        while (const std::size_t n = reader.Read(buffer.data(), capacity)) {
          ASSERT_LE(n, capacity);
          restored.append(buffer, 0, n);
        }
        EXPECT_EQ(restored, files[i].contents);
      }
    }
  }
}

// A reading that is no longer wanted (the window closed) ends at the next step of whatever loop it is in:
// the block chain, a directory, a file's contents, each with every flag combination. A chain of a hundred
// thousand deleted blocks is no reason to read on.
TEST_F(ArchiveFolder, EveryLoopOfTheReadingEndsOnceItsStopIsRequested) {
  std::vector<WriterBlock> blocks(100'000, WriterBlock{kBlockDeleted, {}});
  for (std::uint32_t flags = 0; flags < 8; ++flags) {
    blocks.push_back({flags, {{"data/config/export/main/asset/assets.xml", LongText(700'001), 1}}});
  }
  const fs::path file = Save("data0.rda", WriteArchive(blocks).bytes);
  // The archives keep this address and not the value, as the stop set in the middle of a Stream
  // below shows. It is declared before them so that it outlives them.
  std::atomic<bool> stop{true};
  EXPECT_THROW(RdaArchive(file, &stop), ReadingStopped);
  // Creating the stack does not throw although the stop is already set; the exception comes from
  // Find.
  ArchiveStack stack({file}, &stop);
  EXPECT_THROW(stack.Find("data/config/export/main/asset/assets.xml"), ReadingStopped);

  stop = false;
  const RdaArchive archive(file, &stop);
  // The deleted blocks add no files, so just the eight blocks behind them count, one for each
  // value of flags.
  ASSERT_EQ(archive.Files().size(), 8u);
  for (const RdaFile& entry : archive.Files()) {
    SCOPED_TRACE(entry.flags);
    // The callback of the entry before has set the stop, and without this reset the next Stream
    // would end before its first piece.
    stop = false;
    std::size_t pieces = 0;
    EXPECT_THROW(archive.Stream(entry,
                                [&](std::string_view) {
                                  ++pieces;
                                  stop = true;
                                }),
                 ReadingStopped);
    // The stop is set during the first piece, so a second one would mean that the flag is not
    // looked at between pieces.
    EXPECT_EQ(pieces, 1u) << "read on after the stop";
  }
}

TEST(Keystream, OddLastByteStaysAndEvenPiecesContinueTheStream) {
  std::string whole = "0123456789";
  std::uint32_t state = kKeystreamSeed;
  // Nine bytes are four words of two bytes and one left over. That last byte has no partner and
  // stays '8'.
  ApplyKeystream(whole.data(), 9, state);
  EXPECT_EQ(whole[8], '8');
  EXPECT_NE(whole.substr(0, 8), "01234567");
  // The first word's key: state 0x71C71C71 * 214013 + 2531011, its bits 16 to 30.
  const std::uint32_t first = 0x71C71C71u * 214013u + 2531011u;
  // The sum wraps in 32 bits to 0xE3B24D70. Shifted and masked it leaves 0xB2, so '0', which is
  // 0x30, becomes 0x82: the low byte of the key goes to the first byte of the word.
  EXPECT_EQ(static_cast<unsigned char>(whole[0]), ('0' ^ (first >> 16 & 0xFF)));
  std::string pieces = "012345678";
  state = kKeystreamSeed;
  // The state carries over to the next call, so the pieces match the whole only when each but the
  // last has an even length. After a piece of 3 bytes, the third would stay as it was and the
  // later pairs would shift.
  ApplyKeystream(pieces.data(), 4, state);
  ApplyKeystream(pieces.data() + 4, 5, state);
  EXPECT_EQ(pieces, whole.substr(0, 9));
}

TEST_F(ArchiveFolder, LaterBlocksAndLaterArchivesOverrideEarlierOnes) {
  fs::create_directories(folder_ / "maindata");
  const auto archive = [this](const std::string& name, const std::vector<WriterBlock>& blocks) {
    test::WriteBytes(folder_ / "maindata" / name, WriteArchive(blocks).bytes);
  };
  // The archives are written out of order on purpose, so that neither the order of writing nor
  // that of the alphabet gives the expected answers.
  archive("data2.rda", {{0, {{"a", "a from data2"}, {"b", "b from data2"}, {"c", "c from data2"}}}});
  archive("data10.rda", {{kBlockCompressed, {{"a", "a from data10 block 0"}, {"d", "d from data10"}}},
                         {kBlockMemoryResident, {{"a", "a from data10 block 1"}}},
                         {kBlockDeleted, {{"a", "deleted"}, {"b", "deleted"}}}});
  archive("data9.rda", {{kBlockEncrypted, {{"b", "b from data9"}, {"a", "a from data9"}}}});
  archive("Data1.rda", {{0, {{"c", "c from data1"}}}});
  test::WriteBytes(folder_ / "maindata" / "patch3.rda", "not an archive of the stack");

  std::vector<std::string> names;
  for (const fs::path& path : DataArchives(folder_)) names.push_back(path.filename().string());
  // Oldest first, as later ones override: data10 comes after data9 by its number, Data1 counts
  // despite its capital, and patch3 is left out.
  EXPECT_EQ(names, (std::vector<std::string>{"Data1.rda", "data2.rda", "data9.rda", "data10.rda"}));

  ArchiveStack stack(DataArchives(folder_));
  const auto text = [&stack](std::string_view path) {
    const auto found = stack.Find(path);
    return found ? found->archive->Read(*found->file) : std::string("(none)");
  };
  EXPECT_EQ(text("a"), "a from data10 block 1");
  // The deleted block in data10 also names b. It neither supplies the contents nor hides the copy
  // in the older data9.
  EXPECT_EQ(text("b"), "b from data9");
  EXPECT_EQ(text("c"), "c from data2");
  EXPECT_EQ(text("d"), "d from data10");
  EXPECT_EQ(text("e"), "(none)");
  // A folder that does not exist gives an empty list and no exception.
  EXPECT_TRUE(DataArchives(folder_ / "nowhere").empty());
}

TEST(NaturalOrder, NumbersCompareByValue) {
  EXPECT_TRUE(NaturalLess("data2.rda", "data10.rda"));
  EXPECT_FALSE(NaturalLess("data10.rda", "data2.rda"));
  // A leading zero does not count: 02 is 2 and comes before 3, though "02" is the longer text.
  EXPECT_TRUE(NaturalLess("data02.rda", "data3.rda"));
  EXPECT_TRUE(NaturalLess("data9.rda", "data33.rda"));
  // Equal names are not less than each other, which sorting requires of its comparison.
  EXPECT_FALSE(NaturalLess("data3.rda", "data3.rda"));
}

// Every way to break an archive ends in an Error naming it, never in a crash, a hang or a huge allocation.
class MalformedArchive : public ArchiveFolder {
 protected:
  // Passes if either opening or reading some file throws Error with the archive's name in its
  // message. An exception of another type is not caught here and fails the test.
  void ExpectMalformed(const std::string& bytes, const std::string& label) {
    SCOPED_TRACE(label);
    const fs::path file = Save("data7.rda", bytes);
    try {
      const RdaArchive archive(file);
      // What opens must fail on reading at the latest.
      for (const RdaFile& entry : archive.Files()) (void)archive.Read(entry);
      ADD_FAILURE() << "read without an error";
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("data7.rda"));
    }
  }

  // Two blocks: an ordinary one and a memory-resident compressed one, so every field type is present.
  WrittenArchive Sample() {
    return WriteArchive({{0, {{"one.txt", "first file"}, {"two.txt", "second"}}},
                         {kBlockMemoryResident | kBlockCompressed | kBlockEncrypted,
                          {{"three.txt", LongText(3000)}, {"four.txt", "fourth"}}}});
  }
};

TEST_F(MalformedArchive, CutAnywhere) {
  const WrittenArchive sample = Sample();
  for (std::size_t size = 0; size < sample.bytes.size(); ++size) {
    const std::string cut = sample.bytes.substr(0, size);
    // Cut right where a header says the next block's header is, the chain ends there: an archive of the
    // blocks before, read as such (the bytes of the lost block before the cut are merely unused).
    if (size == sample.blocks[0].headerOffset || size == sample.blocks[1].headerOffset) {
      const RdaArchive shorter(Save("data7.rda", cut));
      // The offset of the next header then equals the file's size, which is how a chain ends. Cut
      // at the first header there are no blocks; cut at the second, the plain block and its two
      // files remain.
      const std::size_t blocks = size == sample.blocks[0].headerOffset ? 0 : 1;
      ASSERT_EQ(shorter.Blocks().size(), blocks);
      ASSERT_EQ(shorter.Files().size(), 2 * blocks);
      if (blocks == 1) {
        EXPECT_EQ(shorter.Read(shorter.Files()[1]), "second");
      }
      continue;
    }
    ExpectMalformed(cut, "cut at " + std::to_string(size));
  }
}

TEST_F(MalformedArchive, FieldsOutOfRange) {
  const WrittenArchive sample = Sample();
  const WrittenBlock& plain = sample.blocks[0];
  // Its directory holds two entries, 1120 bytes. The wrong sizes 1680 and 560 used below are
  // multiples of 560 as well, so the rule about multiples does not catch them.
  const WrittenBlock& resident = sample.blocks[1];
  // An offset equal to this size is a valid end of the chain, so the cases past the end begin at
  // size + 1.
  const std::uint64_t size = sample.bytes.size();
  // Large enough to upset careless range checks: it is negative when taken as signed, and twice
  // its value wraps to 0 in 64 bits.
  const std::uint64_t huge = std::uint64_t{1} << 63;
  // A directory entry takes 560 bytes and its numbers begin at byte 520. Skipping one entry leads
  // to two.txt, with its offset here, its stored size 8 bytes on and its size 16 bytes on.
  const std::uint64_t entry = plain.directoryOffset + 560 + 520;  // the second file's numbers
  struct Case {
    std::string label;
    std::uint64_t at;
    std::uint64_t value;
    // False for the file count alone, which has four bytes. Eight bytes written at header offset 4
    // would run into the stored directory size at 8 and break two fields at once.
    bool wide = true;
  };
  const std::vector<Case> cases{
      {"first block offset 0", kArchiveHeaderSize - 8, 0},
      {"first block offset inside the header", kArchiveHeaderSize - 8, 100},
      {"first block offset past the end", kArchiveHeaderSize - 8, size + 1},
      {"first block offset 2^63", kArchiveHeaderSize - 8, huge},
      {"block header overlapping the end", kArchiveHeaderSize - 8, size - 8},
      {"next block is the block itself", plain.headerOffset + 24, plain.headerOffset},
      {"next block back to the first", resident.headerOffset + 24, plain.headerOffset},
      {"next block overlapping the first", resident.headerOffset + 24, plain.headerOffset + 4},
      {"next block past the end", resident.headerOffset + 24, size + 32},
      {"next block 2^63", plain.headerOffset + 24, huge},
      {"file count 2^32-1", plain.headerOffset + 4, 0xFFFFFFFF, false},
      {"stored directory size 2^63", plain.headerOffset + 8, huge},
      {"stored directory size larger than the data before it", plain.headerOffset + 8, plain.headerOffset},
      {"directory size 2^63", plain.headerOffset + 16, huge},
      {"directory size not a multiple of 560", plain.headerOffset + 16, 1119},
      {"stored and restored directory size differ", plain.headerOffset + 8, 1119},
      {"compressed directory size 2^63", resident.headerOffset + 16, huge},
      {"compressed directory restoring to fewer bytes", resident.headerOffset + 16, 560 * 3},
      {"compressed directory restoring to more bytes", resident.headerOffset + 16, 560},
      {"file offset past the end", entry, size},
      {"file offset 2^63", entry, huge},
      {"file stored size 2^63", entry + 8, huge},
      {"file size 2^63", entry + 16, huge},
      {"file sizes differing though not compressed", entry + 16, 5},
      {"blob stored size 2^63", resident.blobSizesOffset, huge},
      {"blob stored size reaching into the header", resident.blobSizesOffset, resident.directoryOffset - 10},
      {"blob size 2^63", resident.blobSizesOffset + 8, huge},
      {"blob restoring to more bytes than stated", resident.blobSizesOffset + 8, 3003},
      {"blob stored size cutting the zlib stream", resident.blobSizesOffset, 20},
  };
  for (const Case& broken : cases) {
    // A fresh copy for each case, so one field is wrong at a time and the error belongs to the
    // label.
    std::string bytes = sample.bytes;
    if (broken.wide) {
      PutU64(bytes, broken.at, broken.value);
    } else {
      PutU32(bytes, broken.at, static_cast<std::uint32_t>(broken.value));
    }
    ExpectMalformed(bytes, broken.label);
  }
}

TEST_F(MalformedArchive, DamagedBytesAndForeignFiles) {
  const WrittenArchive sample = Sample();
  std::string noMagic = sample.bytes;
  // Nothing but the first byte changes, so the rest of the archive would still read well.
  noMagic[0] = 'r';
  ExpectMalformed(noMagic, "another format");
  std::string damaged = sample.bytes;
  // Skips the two bytes of the zlib header, so the damage lies in the compressed data behind it.
  // As the encryption is an XOR, the same bits are flipped after decrypting.
  damaged[sample.blocks[1].dataOffsets[0] + 2] ^= 0x55;
  ExpectMalformed(damaged, "damaged blob");
  const WrittenArchive compressed = WriteArchive({{kBlockCompressed, {{"a.txt", LongText(5000)}}}});
  std::string garbage = compressed.bytes;
  // The block is not memory-resident, so the damage hits the file's own zlib stream, again behind
  // its header, and leaves the directory whole.
  for (std::size_t i = 0; i < 16; ++i) garbage[compressed.blocks[0].dataOffsets[0] + 2 + i] = '\x7f';
  ExpectMalformed(garbage, "damaged compressed file");

  // A file that cannot be opened is reported with the same Error type as a broken one.
  EXPECT_THROW(RdaArchive(folder_ / "missing.rda"), Error);
}

}  // namespace
}  // namespace quaystead::gamedata
