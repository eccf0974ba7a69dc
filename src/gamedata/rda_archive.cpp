#include "gamedata/rda_archive.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <utility>

#include "core/error.h"
#include "core/text.h"

namespace quaystead::gamedata {
namespace {

constexpr char kMagic[] = "Resource File V2.2";
constexpr std::size_t kMagicSize = sizeof(kMagic) - 1;
constexpr std::uint64_t kPathUnits = 260;
constexpr std::size_t kChunk = std::size_t{1} << 18;  // even, so that the keystream stays word-aligned
// zlib never restores more than 1032 bytes from one stored byte: a larger stated size cannot be true.
constexpr std::uint64_t kMaxInflateRatio = 1032;

[[noreturn]] void Malformed(const std::filesystem::path& path, Message detail) {
  throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ ist beschädigt: %2."),
              {PathToUtf8(path), std::move(detail)});
}

std::uint32_t U32(const unsigned char* p) {
  return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 |
         std::uint32_t{p[3]} << 24;
}

std::uint64_t U64(const unsigned char* p) {
  return std::uint64_t{U32(p)} | std::uint64_t{U32(p + 4)} << 32;
}

// [offset, offset + size) inside [0, limit), without overflow.
bool Inside(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
  return offset <= limit && size <= limit - offset;
}

bool InflatedSizePossible(std::uint64_t storedSize, std::uint64_t size) {
  return size / kMaxInflateRatio <= storedSize;
}

std::ifstream OpenArchive(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ lässt sich nicht öffnen."),
                {PathToUtf8(path)});
  return in;
}

void ReadAt(std::ifstream& in, const std::filesystem::path& path, std::uint64_t offset, char* into,
            std::size_t size) {
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(into, static_cast<std::streamsize>(size));
  if (static_cast<std::size_t>(in.gcount()) != size) {
    throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ lässt sich nicht vollständig lesen."),
                {PathToUtf8(path)});
  }
}

// One stored piece (a directory, a file, a memory-resident blob) restored to `size` bytes and handed on in
// pieces; the consumer answers false once it has all it wants.
class PieceReader {
 public:
  PieceReader(std::ifstream& in, const std::filesystem::path& path, Message what)
      : in_(in), path_(path), what_(std::move(what)) {}

  void Restore(std::uint64_t offset, std::uint64_t storedSize, std::uint32_t flags, std::uint64_t size,
               const std::function<bool(const char*, std::size_t)>& consumer) {
    // Buffers no larger than the piece: directories and small files are the common case.
    const std::size_t inputSize = static_cast<std::size_t>(std::min<std::uint64_t>(kChunk, storedSize));
    std::unique_ptr<char[]> input(new char[inputSize + 1]);
    std::uint32_t key = kKeystreamSeed;
    if (!(flags & kBlockCompressed)) {
      if (storedSize != size)
        Malformed(path_, Message(TranslatableText("gamedata", "%1 hat widersprüchliche Größen"), {what_}));
      for (std::uint64_t done = 0; done < storedSize;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(inputSize, storedSize - done));
        ReadAt(in_, path_, offset + done, input.get(), n);
        if (flags & kBlockEncrypted) ApplyKeystream(input.get(), n, key);
        done += n;
        if (!consumer(input.get(), n)) return;
      }
      return;
    }

    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
      throw Error(TranslatableText("gamedata", "Der Speicher reicht zum Entpacken des Spielarchivs nicht."),
                  {});
    const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    // One byte more than the piece's size, so that a stream restoring to more is seen.
    const std::size_t outputSize = size < kChunk ? static_cast<std::size_t>(size) + 1 : kChunk;
    std::unique_ptr<char[]> output(new char[outputSize]);
    std::uint64_t produced = 0;
    bool ended = false;
    for (std::uint64_t done = 0; done < storedSize && !ended;) {
      const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(inputSize, storedSize - done));
      ReadAt(in_, path_, offset + done, input.get(), n);
      if (flags & kBlockEncrypted) ApplyKeystream(input.get(), n, key);
      done += n;
      stream.next_in = reinterpret_cast<Bytef*>(input.get());
      stream.avail_in = static_cast<uInt>(n);
      do {
        stream.next_out = reinterpret_cast<Bytef*>(output.get());
        stream.avail_out = static_cast<uInt>(outputSize);
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
          Malformed(path_, Message(TranslatableText("gamedata", "%1 lässt sich nicht entpacken"), {what_}));
        }
        const std::size_t got = outputSize - stream.avail_out;
        if (got > size - produced)
          Malformed(path_,
                    Message(TranslatableText("gamedata", "%1 ist entpackt größer als angegeben"), {what_}));
        produced += got;
        if (got > 0 && !consumer(output.get(), got)) return;
        if (status == Z_STREAM_END) {
          ended = true;
          break;
        }
        // Z_BUF_ERROR: no progress was possible; more input is needed (a full output buffer never gives it).
        if (status == Z_BUF_ERROR && stream.avail_in > 0) {
          Malformed(path_, Message(TranslatableText("gamedata", "%1 lässt sich nicht entpacken"), {what_}));
        }
      } while (stream.avail_in > 0 || stream.avail_out == 0);
    }
    if (!ended) Malformed(path_, Message(TranslatableText("gamedata", "%1 endet vorzeitig"), {what_}));
    if (produced != size)
      Malformed(path_,
                Message(TranslatableText("gamedata", "%1 ist entpackt kleiner als angegeben"), {what_}));
  }

 private:
  std::ifstream& in_;
  const std::filesystem::path& path_;
  Message what_;
};

std::string Utf8FromUtf16(const unsigned char* units, std::uint64_t count) {
  std::string text;
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint32_t c = std::uint32_t{units[2 * i]} | std::uint32_t{units[2 * i + 1]} << 8;
    if (c == 0) break;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < count) {
      const std::uint32_t low = std::uint32_t{units[2 * i + 2]} | std::uint32_t{units[2 * i + 3]} << 8;
      if (low >= 0xDC00 && low < 0xE000) {
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      } else {
        c = 0xFFFD;
      }
    } else if (c >= 0xD800 && c < 0xE000) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | c >> 6);
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | c >> 12);
      text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | c >> 18);
      text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return text;
}

Message DirectoryOf(const std::string& block) {
  return Message(TranslatableText("gamedata", "das Verzeichnis von Block %1"), {block});
}

Message FileNamed(const std::string& path) {
  return Message(TranslatableText("gamedata", "die Datei „%1“"), {path});
}

}  // namespace

void ApplyKeystream(char* data, std::size_t size, std::uint32_t& state) {
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    state = state * 214013u + 2531011u;
    const auto key = static_cast<std::uint16_t>(state >> 16 & 0x7FFF);
    data[i] = static_cast<char>(static_cast<unsigned char>(data[i]) ^ (key & 0xFF));
    data[i + 1] = static_cast<char>(static_cast<unsigned char>(data[i + 1]) ^ (key >> 8));
  }
}

RdaArchive::RdaArchive(std::filesystem::path archive) : path_(std::move(archive)) {
  std::ifstream in = OpenArchive(path_);
  in.seekg(0, std::ios::end);
  const std::streamoff end = in.tellg();
  if (end < 0)
    throw Error(TranslatableText("gamedata", "Das Spielarchiv „%1“ lässt sich nicht lesen."),
                {PathToUtf8(path_)});
  fileSize_ = static_cast<std::uint64_t>(end);
  if (fileSize_ < kArchiveHeaderSize)
    Malformed(path_, Message(TranslatableText("gamedata", "der Dateikopf ist unvollständig")));

  std::array<unsigned char, kArchiveHeaderSize> header{};
  ReadAt(in, path_, 0, reinterpret_cast<char*>(header.data()), header.size());
  if (std::memcmp(header.data(), kMagic, kMagicSize) != 0) {
    throw Error(
        TranslatableText("gamedata", "Die Datei „%1“ ist kein Spielarchiv im Format „Resource File V2.2“."),
        {PathToUtf8(path_)});
  }

  // Block headers may not overlap: a chain that comes back to a header, or crosses one, is no chain, and
  // without overlaps it ends after at most fileSize / 32 blocks.
  std::set<std::uint64_t> headers;
  std::uint64_t next = U64(header.data() + kArchiveHeaderSize - 8);
  while (next != fileSize_) {
    const std::string block = std::to_string(blocks_.size());
    if (next < kArchiveHeaderSize || !Inside(next, kBlockHeaderSize, fileSize_)) {
      Malformed(path_, Message(TranslatableText("gamedata", "Block %1 liegt außerhalb der Datei"), {block}));
    }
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
    next = U64(raw.data() + 24);
    const auto index = static_cast<std::uint32_t>(blocks_.size());
    blocks_.push_back(current);
    if (current.flags & kBlockDeleted) continue;

    if (directorySize != std::uint64_t{current.fileCount} * kDirectoryEntrySize) {
      Malformed(path_,
                Message(TranslatableText("gamedata", "das Verzeichnis von Block %1 hat eine falsche Größe"),
                        {block}));
    }
    const std::uint64_t trailer = (current.flags & kBlockMemoryResident) ? 16 : 0;
    const std::uint64_t room = headerOffset - kArchiveHeaderSize;
    if (trailer > room || storedDirectory > room - trailer) {
      Malformed(path_, Message(TranslatableText("gamedata",
                                                "das Verzeichnis von Block %1 liegt außerhalb der Datei"),
                               {block}));
    }
    const std::uint64_t directoryOffset = headerOffset - trailer - storedDirectory;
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
    PieceReader(in, path_, DirectoryOf(block))
        .Restore(directoryOffset, storedDirectory, current.flags, directorySize,
                 [&directory](const char* data, std::size_t size) {
                   directory.append(data, size);
                   return true;
                 });

    for (std::uint64_t at = 0; at < directorySize; at += kDirectoryEntrySize) {
      const auto* entry = reinterpret_cast<const unsigned char*>(directory.data() + at);
      RdaFile file = blob;
      file.path = Utf8FromUtf16(entry, kPathUnits);
      file.block = index;
      file.flags = current.flags;
      file.offset = U64(entry + 2 * kPathUnits);
      file.storedSize = U64(entry + 2 * kPathUnits + 8);
      file.size = U64(entry + 2 * kPathUnits + 16);
      file.modified = static_cast<std::int64_t>(U64(entry + 2 * kPathUnits + 24));
      // Made only for a fault: a directory holds thousands of files.
      const auto fileFault = [&](SourceText fault) { Malformed(path_, Message(fault, {file.path, block})); };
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

const RdaFile* RdaArchive::Find(std::string_view path) const {
  for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
    if (it->path == path) return &*it;
  }
  return nullptr;
}

void RdaArchive::Stream(const RdaFile& file, const std::function<void(std::string_view)>& sink) const {
  std::ifstream in = OpenArchive(path_);
  const Message what = FileNamed(file.path);
  if (!(file.flags & kBlockMemoryResident)) {
    PieceReader(in, path_, what)
        .Restore(file.offset, file.storedSize, file.flags, file.size,
                 [&sink](const char* data, std::size_t size) {
                   sink({data, size});
                   return true;
                 });
    return;
  }
  // The file is a window into the blob: restore the blob from its start up to the window's end.
  std::uint64_t position = 0;
  const std::uint64_t end = file.offset + file.size;
  if (file.size == 0) return;
  PieceReader(in, path_, what)
      .Restore(file.blobOffset, file.blobStoredSize, file.flags, file.blobSize,
               [&](const char* data, std::size_t size) {
                 const std::uint64_t from = std::max(position, file.offset);
                 const std::uint64_t to = std::min(position + size, end);
                 if (from < to) sink({data + (from - position), static_cast<std::size_t>(to - from)});
                 position += size;
                 return position < end;
               });
}

std::string RdaArchive::Read(const RdaFile& file) const {
  std::string contents;
  Stream(file, [&contents](std::string_view piece) { contents.append(piece); });
  return contents;
}

}  // namespace quaystead::gamedata
