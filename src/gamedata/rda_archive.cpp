/*
 * Reads an archive's directories once at construction and restores the contents of its files on
 * demand. The constructor follows the chain of block headers, checks each block's offsets and
 * sizes, restores the directory of each block not deleted and collects its entries as the list of
 * files. Directories and contents both pass through PieceReader, which reads stored bytes, applies
 * the keystream and then inflates; the order is fixed, since the encryption lies over the
 * compressed bytes. For a file in a memory-resident block, RdaFileReader restores the blob from
 * its start and hands out the file's window. Stream and Read are loops over that reader, which
 * opens the archive anew.
 */
#include "gamedata/rda_archive.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead::gamedata {
namespace {

constexpr char kMagic[] = "Resource File V2.2";
// Without the terminating zero, which the file does not have to hold: 18 bytes are compared.
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
// The path field takes 260 units of two bytes, so the numbers of a directory entry begin at byte
// 520 of its 560.
constexpr std::uint64_t kPathUnits = 260;
constexpr std::size_t kChunk = std::size_t{1} << 18;  // even, so that the keystream stays word-aligned
// zlib never restores more than 1032 bytes from one stored byte: a larger stated size cannot be true.
constexpr std::uint64_t kMaxInflateRatio = 1032;

[[noreturn]] void Malformed(const std::filesystem::path& path, Message detail) {
  throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ ist beschädigt: %2."),
              {PathToUtf8(path), std::move(detail)});
}

// Puts the value together byte by byte, so neither the host's byte order nor the pointer's
// alignment matters: 78 56 34 12 gives 0x12345678. Each byte is widened before its shift, as a
// shift by 24 could otherwise reach the sign bit of an int.
std::uint32_t U32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

std::uint64_t U64(const unsigned char* p) {
  return std::uint64_t{U32(p)} | std::uint64_t{U32(p + 4)} << 32;
}

// [offset, offset + size) inside [0, limit), without overflow.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
  // The first test keeps limit - offset from wrapping. With limit 100, offset 90 and size 20 the
  // second test is 20 <= 10 and fails; a sum offset + size could wrap round to a small number and
  // pass.
  return offset <= limit && size <= limit - offset;
}

// Divides instead of multiplying, so that a huge stored size cannot overflow. The division rounds
// down, which makes this a coarse bound (one stored byte admits up to 2063); PieceReader settles
// the exact size while inflating.
bool InflatedSizePossible(std::uint64_t storedSize, std::uint64_t size) {
  return size / kMaxInflateRatio <= storedSize;
}

// Opened without waiting and only as a regular file: a pipe or a device in an archive's place is refused.
std::unique_ptr<platform::FileReader> OpenArchive(const std::filesystem::path& path) {
  try {
    return std::make_unique<platform::FileReader>(path);
  } catch (const Error& error) {
    // Wraps the platform's message, so that the user also learns which archive it was.
    throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ lässt sich nicht öffnen. %2"),
                {PathToUtf8(path), error.text});
  }
}

void ReadAt(const platform::FileReader& in, const std::filesystem::path& path, std::uint64_t offset,
            char* into, std::size_t size) {
  // Checked against the handle in use: contents are read through a later opening than the one the
  // constructor checked, and the file may have become shorter since.
  if (!Inside(offset, size, in.Size())) {
    throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ lässt sich nicht vollständig lesen."),
                {PathToUtf8(path)});
  }
  in.ReadAt(offset, into, size);
}

// One stored piece (a directory, a file, a memory-resident blob) restored to `size` bytes, as far as the
// caller's buffer reaches each time.
class PieceReader {
 public:
  // Keeps references to `in` and `path`, so both must outlive the reader.
  PieceReader(const platform::FileReader& in, const std::filesystem::path& path, Message what,
              std::uint64_t offset, std::uint64_t storedSize, std::uint32_t flags, std::uint64_t size)
      : in_(in),
        path_(path),
        what_(std::move(what)),
        offset_(offset),
        storedSize_(storedSize),
        flags_(flags),
        size_(size) {
    if (!(flags & kBlockCompressed)) {
      // With both sizes equal, Next can tell the end of a plain piece from the stored bytes alone.
      if (storedSize != size) Fault(TranslatableText("gamedata", "%1 hat widersprüchliche Größen"));
      return;
    }
    // An input buffer no larger than the piece: directories and small files are the common case.
    inputSize_ = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, storedSize));
    input_.reset(new char[inputSize_ + 1]);
    if (inflateInit(&stream_) != Z_OK)
      throw Error(TranslatableText("gamedata", "Der Speicher reicht zum Entpacken des Spielarchivs nicht."),
                  {});
    // Tells the destructor that there is a zlib state to release; a plain piece has none.
    inflating_ = true;
  }
  ~PieceReader() {
    if (inflating_) inflateEnd(&stream_);
  }
  // The zlib state belongs to this one object; a copy would release it a second time.
  PieceReader(const PieceReader&) = delete;
  PieceReader& operator=(const PieceReader&) = delete;

  // The next restored bytes, at most `capacity` (at least 2); 0 once the piece is over and its end checked.
  std::size_t Next(char* into, std::size_t capacity) {
    if (!(flags_ & kBlockCompressed)) {
      const std::uint64_t left = storedSize_ - done_;
      // With capacity 5 and 100 bytes left, an encrypted piece yields 4. A capacity of 1 would
      // round down to 0 and look like the end, hence the minimum of 2.
      std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(capacity, left));
      // The keystream runs on in words: only the piece's last read may end on an odd byte.
      if ((flags_ & kBlockEncrypted) && n < left) n &= ~std::size_t{1};
      ReadAt(in_, path_, offset_ + done_, into, n);
      if (flags_ & kBlockEncrypted) ApplyKeystream(into, n, key_);
      done_ += n;
      return n;
    }
    // A compressed piece fills the caller's buffer as far as it can, over several turns if need
    // be; a return shorter than the capacity means that the stream has ended.
    std::size_t got = 0;
    while (got < capacity && !ended_) {
      // Refilled only when zlib has used up the last input, so the buffer can be overwritten from
      // its start.
      if (stream_.avail_in == 0) {
        // All stored bytes were handed over and the stream has not reported its end. A compressed
        // piece of stored size 0 faults here on the first call.
        if (done_ == storedSize_) Fault(TranslatableText("gamedata", "%1 endet vorzeitig"));
        // A piece larger than one chunk is read in even chunks and only its last read may be odd;
        // a smaller one is read at once. So the keystream is never split within a word.
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(inputSize_, storedSize_ - done_));
        ReadAt(in_, path_, offset_ + done_, input_.get(), n);
        if (flags_ & kBlockEncrypted) ApplyKeystream(input_.get(), n, key_);
        done_ += n;
        stream_.next_in = reinterpret_cast<Bytef*>(input_.get());
        stream_.avail_in = static_cast<uInt>(n);
      }
      // At most 16 MiB for each call, because zlib counts in uInt; the loop goes on for a larger
      // buffer.
      const auto room = static_cast<uInt>(std::min<std::size_t>(capacity - got, kChunk * 64));
      stream_.next_out = reinterpret_cast<Bytef*>(into + got);
      stream_.avail_out = room;
      // Z_BUF_ERROR only says that this call made no progress. With the input used up, the next
      // turn brings more.
      const int status = inflate(&stream_, Z_NO_FLUSH);
      if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
        Fault(TranslatableText("gamedata", "%1 lässt sich nicht entpacken"));
      }
      const std::size_t n = room - stream_.avail_out;
      // Checked before produced_ grows, so produced_ never exceeds size_ and the subtraction
      // cannot wrap.
      if (n > size_ - produced_) Fault(TranslatableText("gamedata", "%1 ist entpackt größer als angegeben"));
      produced_ += n;
      got += n;
      if (status == Z_STREAM_END) {
        // The end comes from the stream itself, not from the number of bytes restored.
        ended_ = true;
      } else if (status == Z_BUF_ERROR && stream_.avail_in > 0) {
        // No progress with input left and room for output: the stream cannot go on.
        Fault(TranslatableText("gamedata", "%1 lässt sich nicht entpacken"));
      }
    }
    // The size is compared on the call that yields nothing, so a caller must read until 0 for a
    // piece that is too short to be noticed.
    if (got == 0 && produced_ != size_)
      Fault(TranslatableText("gamedata", "%1 ist entpackt kleiner als angegeben"));
    return got;
  }

  // Public because RdaFileReader reports its own fault in the piece's name.
  [[noreturn]] void Fault(SourceText fault) const { Malformed(path_, Message(fault, {what_})); }

 private:
  const platform::FileReader& in_;
  const std::filesystem::path& path_;
  Message what_;
  std::uint64_t offset_;
  std::uint64_t storedSize_;
  std::uint32_t flags_;
  std::uint64_t size_;
  std::uint64_t done_ = 0;  // stored bytes read
  std::uint64_t produced_ = 0;
  // Starts from the seed for each piece, so a piece can be restored without the ones before it.
  std::uint32_t key_ = kKeystreamSeed;
  std::size_t inputSize_ = 0;
  std::unique_ptr<char[]> input_;
  z_stream stream_{};
  bool inflating_ = false;
  bool ended_ = false;
};

// A buffer for restoring a piece of `size` bytes: no larger than it (and one byte more, to see a stream that
// restores to more), at most one chunk.
std::size_t BufferFor(std::uint64_t size) {
  // Size 0 gives 2 bytes, size 100 gives 101, and one MiB gives a chunk of 262144.
  return static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, std::max<std::uint64_t>(size + 1, 2)));
}

// The little-endian UTF-16 of `count` units as UTF-8, up to the first unit 0.
std::string Utf8FromUtf16Bytes(const unsigned char* bytes, std::uint64_t count) {
  std::u16string units;
  units.reserve(static_cast<std::size_t>(count));
  for (std::uint64_t i = 0; i < count; ++i) {
    // Low byte first: 41 00 is the unit 0x0041.
    units += static_cast<char16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return Utf8FromUtf16(units);
}

// The subject of a fault's sentence: it fills the %1 of texts such as "%1 endet vorzeitig".
Message DirectoryOf(const std::string& block) {
  return Message(TranslatableText("gamedata", "das Verzeichnis von Block %1"), {block});
}

Message FileNamed(const std::string& path) {
  return Message(TranslatableText("gamedata", "die Datei „%1“"), {path});
}

}  // namespace

// Each step gives 15 key bits for two bytes, so the top bit of the second byte stays unchanged.
// From kKeystreamSeed the state becomes 0xE3B24D70 and the key 0x63B2: the first byte is XORed
// with 0xB2, the second with 0x63. The multiplication is meant to wrap at 32 bits. XOR undoes
// itself, so the same call encrypts and decrypts.
void ApplyKeystream(char* data, std::size_t size, std::uint32_t& state) {
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    state = state * 214013u + 2531011u;
    const auto key = static_cast<std::uint16_t>(state >> 16 & 0x7FFF);
    data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^ (key & 0xFF));
    data[i + 1] = static_cast<char>(static_cast<unsigned char>(data[i + 1]) ^ (key >> 8));
  }
}

RdaArchive::RdaArchive(std::filesystem::path archive, const std::atomic<bool>* stop)
    : stop_(stop), path_(std::move(archive)) {
  const std::unique_ptr<platform::FileReader> opened = OpenArchive(path_);
  const platform::FileReader& in = *opened;
  fileSize_ = in.Size();
  if (fileSize_ < kArchiveHeaderSize)
    Malformed(path_, Message(TranslatableText("gamedata", "der Dateikopf ist unvollständig")));

  std::array<unsigned char, kArchiveHeaderSize> header{};
  ReadAt(in, path_, 0, reinterpret_cast<char*>(header.data()), header.size());
  // A wrong signature gets a message of its own: the file is of another kind, not a damaged
  // archive.
  if (std::memcmp(header.data(), kMagic, kMagicSize) != 0) {
    throw Error(
        TranslatableText("gamedata", "Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“."),
        {PathToUtf8(path_)});
  }

  // Block headers may not overlap: a chain that comes back to a header, or crosses one, is no chain, and
  // without overlaps it ends after at most fileSize / 32 blocks.
  std::set<std::uint64_t> headers;
  // The header's last 8 bytes, at offset 784. The chain ends where an offset equals the file's
  // size, so an archive without blocks states its own size here.
  std::uint64_t next = U64(header.data() + kArchiveHeaderSize - 8);
  while (next != fileSize_) {
    StopWhenAsked();
    const std::string block = std::to_string(blocks_.size());
    if (next < kArchiveHeaderSize || !Inside(next, kBlockHeaderSize, fileSize_)) {
      Malformed(path_, Message(TranslatableText("gamedata", "Block %1 liegt außerhalb der Datei"), {block}));
    }
    // `after` is the first known header at or behind `next`, and its predecessor is the nearest
    // one before. With a header at 1000, next = 984 fails the first test (1000 < 1016), next =
    // 1016 the second (1032 > 1016), and 1032 passes; 1000 itself fails the first.
    const auto after = headers.lower_bound(next);
    if ((after != headers.end() && *after < next + kBlockHeaderSize) ||
        (after != headers.begin() && *std::prev(after) + kBlockHeaderSize > next)) {
      Malformed(path_,
                Message(TranslatableText("gamedata", "die Blockkette läuft im Kreis (Block %1)"), {block}));
    }
    headers.insert(next);

    std::array<unsigned char, kBlockHeaderSize> raw{};
    ReadAt(in, path_, next, reinterpret_cast<char*>(raw.data()), raw.size());
    const RdaBlock current{U32(raw.data()), U32(raw.data() + 4), next};
    const std::uint64_t storedDirectory = U64(raw.data() + 8);
    const std::uint64_t directorySize = U64(raw.data() + 16);
    const std::uint64_t headerOffset = next;
    // Taken before the block is looked at, so that skipping a deleted block still moves along the
    // chain.
    next = U64(raw.data() + 24);
    const auto index = static_cast<std::uint32_t>(blocks_.size());
    // Deleted blocks are added too, which keeps `index` equal to the position in the chain. Their
    // directories are neither read nor checked.
    blocks_.push_back(current);
    if (current.flags & kBlockDeleted) continue;

    // The count is widened to 64 bits before multiplying. Three files need exactly 1680 bytes; the
    // loop over the entries relies on this.
    if (directorySize != std::uint64_t{current.fileCount} * kDirectoryEntrySize) {
      Malformed(path_,
                Message(TranslatableText("gamedata", "das Verzeichnis von Block %1 hat eine falsche Größe"),
                        {block}));
    }
    // A block is laid out backwards from its header: first the 16 bytes of blob sizes
    // (memory-resident blocks only), before them the directory, before that the blob. With the
    // header at 10000, a stored directory of 500 and a stored blob of 4000, the directory starts
    // at 9484 and the blob at 5484.
    const std::uint64_t trailer = (current.flags & kBlockMemoryResident) ? 16 : 0;
    const std::uint64_t room = headerOffset - kArchiveHeaderSize;
    if (trailer > room || storedDirectory > room - trailer) {
      Malformed(path_, Message(TranslatableText("gamedata",
                                                "das Verzeichnis von Block %1 liegt außerhalb der Datei"),
                               {block}));
    }
    const std::uint64_t directoryOffset = headerOffset - trailer - storedDirectory;
    // A compressed directory can only be held to the possible ratio here; a plain one must have
    // equal sizes.
    if ((current.flags & kBlockCompressed) ? !InflatedSizePossible(storedDirectory, directorySize)
                                           : storedDirectory != directorySize) {
      Malformed(path_, Message(TranslatableText("gamedata",
                                                "das Verzeichnis von Block %1 hat widersprüchliche Größen"),
                               {block}));
    }

    RdaFile blob;
    if (trailer != 0) {
      std::array<unsigned char, 16> sizes{};
      ReadAt(in, path_, headerOffset - trailer, reinterpret_cast<char*>(sizes.data()), sizes.size());
      blob.blobStoredSize = U64(sizes.data());
      blob.blobSize = U64(sizes.data() + 8);
      // directoryOffset is at least kArchiveHeaderSize after the checks above, so the difference
      // cannot wrap.
      if (blob.blobStoredSize > directoryOffset - kArchiveHeaderSize) {
        Malformed(path_,
                  Message(TranslatableText("gamedata", "die Daten von Block %1 liegen außerhalb der Datei"),
                          {block}));
      }
      if ((current.flags & kBlockCompressed) ? !InflatedSizePossible(blob.blobStoredSize, blob.blobSize)
                                             : blob.blobStoredSize != blob.blobSize) {
        Malformed(path_, Message(TranslatableText("gamedata",
                                                  "die Daten von Block %1 haben widersprüchliche Größen"),
                                 {block}));
      }
      blob.blobOffset = directoryOffset - blob.blobStoredSize;
    }

    // The directory grows only with what really restores from the file (checked against its stated size).
    std::string directory;
    {
      PieceReader piece(in, path_, DirectoryOf(block), directoryOffset, storedDirectory, current.flags,
                        directorySize);
      const std::size_t bufferSize = BufferFor(directorySize);
      const std::unique_ptr<char[]> buffer(new char[bufferSize]);
      // Runs until Next returns 0, which also checks the end: afterwards `directory` holds exactly
      // directorySize bytes.
      while (const std::size_t n = piece.Next(buffer.get(), bufferSize)) {
        StopWhenAsked();
        directory.append(buffer.get(), n);
      }
    }

    for (std::uint64_t at = 0; at < directorySize; at += kDirectoryEntrySize) {
      if (at % (kDirectoryEntrySize * 4096) == 0) StopWhenAsked();
      const auto* entry = reinterpret_cast<const unsigned char*>(directory.data() + at);
      // Each entry starts as a copy of the block's blob fields, which are 0 unless the block is
      // memory-resident.
      RdaFile file = blob;
      file.path = Utf8FromUtf16Bytes(entry, kPathUnits);
      file.block = index;
      file.flags = current.flags;
      // The four numbers stand at bytes 520, 528, 536 and 544 of the entry; the last 8 bytes are
      // not read.
      file.offset = U64(entry + 2 * kPathUnits);
      file.storedSize = U64(entry + 2 * kPathUnits + 8);
      file.size = U64(entry + 2 * kPathUnits + 16);
      file.modified = static_cast<std::int64_t>(U64(entry + 2 * kPathUnits + 24));
      // Made only for a fault: a directory holds thousands of files.
      const auto fileFault = [&](SourceText fault) { Malformed(path_, Message(fault, {file.path, block})); };
      // Here the offset counts from the start of the restored blob, so it is measured against the
      // blob's size and not the archive's.
      if (trailer != 0) {
        // Inside the blob every file lies plain.
        if (file.storedSize != file.size || !Inside(file.offset, file.size, blob.blobSize)) {
          fileFault(TranslatableText("gamedata", "die Datei „%1“ in Block %2 liegt außerhalb ihres Blocks"));
        }
      } else {
        if (!Inside(file.offset, file.storedSize, fileSize_)) {
          fileFault(TranslatableText("gamedata", "die Datei „%1“ in Block %2 liegt außerhalb der Datei"));
        }
        if ((current.flags & kBlockCompressed) ? !InflatedSizePossible(file.storedSize, file.size)
                                               : file.storedSize != file.size) {
          fileFault(TranslatableText("gamedata", "die Datei „%1“ in Block %2 hat widersprüchliche Größen"));
        }
      }
      files_.push_back(std::move(file));
    }
  }
}

// Searches backwards, so that of several files with one path the one in the latest block wins: a
// path in blocks 0 and 3 gives block 3's. The comparison is exact, and the pointer leads into the
// archive's own list.
const RdaFile* RdaArchive::Find(std::string_view path) const {
  for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
    if (it->path == path) return &*it;
  }
  return nullptr;
}

class RdaFileReader::Piece {
 public:
  Piece(const RdaArchive& archive, const RdaFile& file, std::uint64_t offset, std::uint64_t storedSize,
        std::uint64_t size)
      : in(OpenArchive(archive.Path())),
        reader(*in, archive.Path(), FileNamed(file.path), offset, storedSize, file.flags, size) {}
  // Declared before the reader, which refers to it: it is built first and destroyed last.
  std::unique_ptr<platform::FileReader> in;
  PieceReader reader;
};

RdaFileReader::RdaFileReader(const RdaArchive& archive, const RdaFile& file) : archive_(archive) {
  if (!(file.flags & kBlockMemoryResident)) {
    piece_ = std::make_unique<Piece>(archive, file, file.offset, file.storedSize, file.size);
    return;
  }
  // The file is a window into the blob: the blob is restored from its start up to the window's end.
  piece_ = std::make_unique<Piece>(archive, file, file.blobOffset, file.blobStoredSize, file.blobSize);
  window_ = true;
  from_ = file.offset;
  // The sum cannot overflow for a file from the archive's list, whose window was checked against
  // the blob's size.
  to_ = file.offset + file.size;
}

RdaFileReader::~RdaFileReader() = default;

std::size_t RdaFileReader::Read(char* into, std::size_t capacity) {
  archive_.StopWhenAsked();
  if (!window_) return piece_->reader.Next(into, capacity);
  while (position_ < to_) {
    archive_.StopWhenAsked();
    const std::size_t n = piece_->reader.Next(into, capacity);
    // Every window was checked to lie inside the blob's size, which the blob restores to exactly.
    if (n == 0) piece_->reader.Fault(TranslatableText("gamedata", "%1 endet vorzeitig"));
    // The part of this piece that lies in the window. For the window [300, 500) and a capacity of
    // 256, the first piece [0, 256) gives nothing; the second, [256, 512), moves 200 bytes forward
    // by 44 and returns 200; the next call returns 0.
    const std::uint64_t from = std::max(position_, from_);
    const std::uint64_t to = std::min(position_ + n, to_);
    const std::uint64_t at = position_;
    position_ += n;
    if (from < to) {
      // The bytes must begin at `into`; source and target may overlap, hence memmove.
      if (from != at) std::memmove(into, into + (from - at), static_cast<std::size_t>(to - from));
      return static_cast<std::size_t>(to - from);
    }
  }
  return 0;
}

void RdaArchive::Stream(const RdaFile& file, const std::function<void(std::string_view)>& sink) const {
  RdaFileReader reader(*this, file);
  // For a window the buffer is measured by the blob, because the bytes in front of the window pass
  // through it too. The sink's view is valid only during its call, as the next piece overwrites
  // the buffer.
  const std::size_t bufferSize =
      BufferFor((file.flags & kBlockMemoryResident) ? std::max(file.blobSize, file.size) : file.size);
  const std::unique_ptr<char[]> buffer(new char[bufferSize]);
  while (const std::size_t n = reader.Read(buffer.get(), bufferSize)) sink({buffer.get(), n});
}

std::string RdaArchive::Read(const RdaFile& file) const {
  // Grows with what is really restored instead of reserving the stated size.
  std::string contents;
  Stream(file, [&contents](std::string_view piece) { contents.append(piece); });
  return contents;
}

}  // namespace quaystead::gamedata
