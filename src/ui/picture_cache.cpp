/*
 * Keeps decoded pictures in one binary block, a table of keys and dimensions followed by aligned
 * pixels, and hands them out as images over those bytes where alignment allows. LoadPicture tries
 * the block built into the program and decodes the file when the key is not there. ScaledPictures
 * keeps another block in a file per window size: Open maps it if its fingerprint matches the
 * artwork's, Add collects new pictures, and a thread writes old and new together. Wait must join
 * that thread before the mapping is dropped or another write starts.
 */
#include "ui/picture_cache.h"

#include <QFile>
#include <QImageReader>
#include <QResource>
#include <QTimer>

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "platform/platform.h"

namespace quaystead {

namespace {

constexpr char kMagic[4] = {'Q', 'S', 'P', 'C'};
// The constructor refuses a block with another number, so a change to the table's layout needs a
// new one.
constexpr std::uint32_t kVersion = 2;
constexpr qsizetype kPixelAlignment = 16;

// Reads 32-bit numbers from the table, refusing to run past its end.
class TableReader {
 public:
  explicit TableReader(QByteArrayView bytes) : bytes_(bytes) {}

  bool Number(std::uint32_t& value) {
    if (at_ + 4 > bytes_.size()) return false;
    // A key of any length may precede a number and leave it unaligned, hence memcpy. The bytes are
    // in the machine's own order, as AppendNumber writes them.
    std::memcpy(&value, bytes_.data() + at_, 4);
    at_ += 4;
    return true;
  }
  bool Text(std::uint32_t length, QString& text) {
    if (at_ + static_cast<qsizetype>(length) > bytes_.size()) return false;
    text = QString::fromUtf8(bytes_.data() + at_, static_cast<qsizetype>(length));
    at_ += static_cast<qsizetype>(length);
    return true;
  }
  bool Magic() {
    if (bytes_.size() < 4 || std::memcmp(bytes_.data(), kMagic, 4) != 0) return false;
    at_ = 4;
    return true;
  }

 private:
  QByteArrayView bytes_;
  qsizetype at_ = 0;
};

void AppendNumber(QByteArray& file, std::uint32_t value) {
  file.append(reinterpret_cast<const char*>(&value), 4);
}

// Rounds up to a multiple of 16: 33 becomes 48, and 48 stays 48.
qsizetype Aligned(qsizetype offset) {
  return (offset + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
}

}  // namespace

// Entries are gathered in a local map and the members set only at the end, so a block that fails a
// check part way leaves the cache without pictures. Pixels are not copied: the bytes must outlive
// the cache and the images that wrap them.
PictureCache::PictureCache(QByteArrayView bytes) {
  TableReader table(bytes);
  std::uint32_t version = 0;
  std::uint32_t fingerprintLow = 0;
  std::uint32_t fingerprintHigh = 0;
  std::uint32_t count = 0;
  if (!table.Magic() || !table.Number(version) || version != kVersion || !table.Number(fingerprintLow) ||
      !table.Number(fingerprintHigh) || !table.Number(count)) {
    return;
  }
  std::map<QString, Stored> pictures;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t keyLength = 0, format = 0, width = 0, height = 0, bytesPerLine = 0, offset = 0;
    QString key;
    if (!table.Number(keyLength) || !table.Text(keyLength, key) || !table.Number(format) ||
        !table.Number(width) || !table.Number(height) || !table.Number(bytesPerLine) ||
        !table.Number(offset)) {
      return;
    }
    // A 32-bit picture 10 pixels wide needs lines of at least 40 bytes, as 40 * 8 equals 10 * 32.
    // The last test uses this size to keep the whole picture inside the block.
    const qsizetype size = static_cast<qsizetype>(bytesPerLine) * static_cast<qsizetype>(height);
    // A line shorter than its pixels would make the image read past its picture.
    if (format == 0 || format >= QImage::NImageFormats || width == 0 || height == 0 ||
        static_cast<qsizetype>(bytesPerLine) * 8 <
            static_cast<qsizetype>(width) *
                QImage::toPixelFormat(static_cast<QImage::Format>(format)).bitsPerPixel() ||
        static_cast<qsizetype>(offset) + size > bytes.size()) {
      return;
    }
    pictures[key] = {static_cast<QImage::Format>(format), static_cast<int>(width), static_cast<int>(height),
                     static_cast<qsizetype>(bytesPerLine),
                     reinterpret_cast<const uchar*>(bytes.data()) + offset};
  }
  pictures_ = std::move(pictures);
  // The low half is stored first: a low half of 2 and a high half of 1 give 0x100000002.
  fingerprint_ = static_cast<std::uint64_t>(fingerprintHigh) << 32 | fingerprintLow;
  begin_ = reinterpret_cast<const uchar*>(bytes.data());
  end_ = begin_ + bytes.size();
}

// Built on the first call and kept from then on. A missing or compressed resource gives an empty
// cache, and LoadPicture then decodes every picture.
const PictureCache& PictureCache::Program() {
  static const PictureCache cache = [] {
    const QResource resource(QString::fromLatin1(kResourcePath));
    // Only an uncompressed resource can be used in place.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
      return PictureCache();
    return PictureCache(QByteArrayView(resource.data(), resource.size()));
  }();
  return cache;
}

// "Reset" at 20 by 24 gives "Reset@20x24".
QString PictureCache::ScaledKey(const QString& name, int width, int height) {
  return QStringLiteral("%1@%2x%3").arg(name).arg(width).arg(height);
}

QImage PictureCache::Find(const QString& key) const {
  const auto found = pictures_.find(key);
  if (found == pictures_.end()) return {};
  const Stored& stored = found->second;
  // Built from const bytes, the image is read-only over the block; changing it makes QImage copy
  // the pixels first.
  const QImage wrapped(stored.pixels, stored.width, stored.height, stored.bytesPerLine, stored.format);
  // QImage needs its lines on 32-bit boundaries; where the resource does not give that, a copy does.
  if ((reinterpret_cast<std::uintptr_t>(stored.pixels) & 3U) != 0) return wrapped.copy();
  return wrapped;
}

bool PictureCache::Holds(const QImage& image) const {
  if (image.isNull() || begin_ == nullptr) return false;
  const uchar* pixels = image.constBits();
  // The image may lie in another allocation, where the built-in comparison of pointers has no
  // specified result; std::less_equal gives a total order.
  return std::less_equal<>()(begin_, pixels) && std::less_equal<>()(pixels + image.sizeInBytes(), end_);
}

std::vector<QString> PictureCache::Keys() const {
  std::vector<QString> keys;
  for (const auto& [key, stored] : pictures_) keys.push_back(key);
  return keys;
}

QByteArray PictureCache::Write(const std::vector<std::pair<QString, QImage>>& pictures,
                               std::uint64_t fingerprint) {
  QByteArray table(kMagic, 4);
  AppendNumber(table, kVersion);
  AppendNumber(table, static_cast<std::uint32_t>(fingerprint));
  AppendNumber(table, static_cast<std::uint32_t>(fingerprint >> 32));
  AppendNumber(table, static_cast<std::uint32_t>(pictures.size()));
  qsizetype tableSize = table.size();
  for (const auto& [key, image] : pictures) tableSize += 4 * 6 + key.toUtf8().size();

  // The entries hold pixel offsets, so the table's full size must be known before the first is
  // written. One picture with an 11-byte key takes 20 bytes of header, 24 of numbers and 11 of
  // key: 55, so its pixels start at 64.
  qsizetype offset = Aligned(tableSize);
  std::vector<qsizetype> offsets;
  for (const auto& [key, image] : pictures) {
    offsets.push_back(offset);
    offset = Aligned(offset + image.sizeInBytes());
  }
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const auto& [key, image] = pictures[index];
    const QByteArray keyBytes = key.toUtf8();
    AppendNumber(table, static_cast<std::uint32_t>(keyBytes.size()));
    table.append(keyBytes);
    AppendNumber(table, static_cast<std::uint32_t>(image.format()));
    AppendNumber(table, static_cast<std::uint32_t>(image.width()));
    AppendNumber(table, static_cast<std::uint32_t>(image.height()));
    AppendNumber(table, static_cast<std::uint32_t>(image.bytesPerLine()));
    AppendNumber(table, static_cast<std::uint32_t>(offsets[index]));
  }
  QByteArray file = table;
  for (std::size_t index = 0; index < pictures.size(); ++index) {
    const QImage& image = pictures[index].second;
    // Zeros fill the gap up to the offset promised in the table, 9 of them after a table of 55
    // bytes.
    file.append(offsets[index] - file.size(), '\0');
    file.append(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
  }
  return file;
}

QImage DecodePicture(const QString& path) {
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) return {};
  // The formats the raster engine draws fastest: a pixmap keeps premultiplied ARGB32, and opaque RGB32 is
  // copied as it stands (the main window's background is painted a band at a time and its pages given back,
  // so its four bytes a pixel are never resident at once).
  return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                       : QImage::Format_RGB32);
}

// The path itself is the key in the program's block. A picture that can be neither found nor
// decoded comes back null.
QImage LoadPicture(const QString& path) {
  QImage cached = PictureCache::Program().Find(path);
  return cached.isNull() ? DecodePicture(path) : cached;
}

ScaledPictures::ScaledPictures() = default;
// Destroying a std::thread that is still joinable ends the program, and the thread also sets flags
// in this object.
ScaledPictures::~ScaledPictures() {
  Wait();
}

ScaledPictures& ScaledPictures::Program() {
  static ScaledPictures pictures;
  return pictures;
}

std::filesystem::path ScaledPictures::FileFor(const std::filesystem::path& folder, const QSize& windowSize) {
  return folder / ("ScaledPictures-" + std::to_string(windowSize.width()) + "x" +
                   std::to_string(windowSize.height()) + ".bin");
}

void ScaledPictures::Open(const std::filesystem::path& folder, const QSize& windowSize,
                          const PictureCache& artwork) {
  // The write under way may still read the mapped pixels.
  Wait();
  // The cache is emptied before the QFile goes, because destroying the QFile unmaps the pixels the
  // cache points to.
  cache_ = PictureCache();
  mapped_.reset();
  added_.clear();
  written_ = false;
  file_.clear();
  fingerprint_ = artwork.fingerprint();
  if (fingerprint_ == 0 || folder.empty() || windowSize.isEmpty()) return;
  // Set before the file is examined: when the checks below fail, nothing is mapped, but the path
  // is kept for a later write.
  file_ = FileFor(folder, windowSize);
  // Only a regular file of the program's, never a link followed out of its folder nor a pipe that would
  // keep the start waiting.
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file_, error);
  if (error || status.type() != std::filesystem::file_type::regular) return;
  const std::uintmax_t size = std::filesystem::file_size(file_, error);
  if (error || size > static_cast<std::uintmax_t>(kLargestFile)) return;
  auto file = std::make_unique<QFile>(QString::fromStdString(file_.string()));
  if (!file->open(QIODevice::ReadOnly)) return;
  uchar* bytes = file->map(0, file->size());
  if (bytes == nullptr) return;
  PictureCache cache(QByteArrayView(bytes, file->size()));
  if (cache.fingerprint() != fingerprint_) return;
  // Moving the pointer leaves the QFile and its mapping in place, so the addresses in the cache
  // stay valid.
  mapped_ = std::move(file);
  cache_ = std::move(cache);
}

// Searches only the mapped file, not the pictures given to Add since. One stored at another size
// counts as not found.
QImage ScaledPictures::Find(const QString& key, const QSize& size) const {
  if (!IsOpen()) return {};
  QImage found = cache_.Find(key);
  return found.size() == size ? found : QImage();
}

void ScaledPictures::Add(const QString& key, const QImage& image) {
  if (!IsOpen() || image.isNull()) return;
  for (auto& [addedKey, addedImage] : added_) {
    if (addedKey == key) {
      addedImage = image;
      return;
    }
  }
  added_.emplace_back(key, image);
  // One made after the window's write (a panel loaded again later) is written once the event loop is free.
  if (written_ && !writePending_) {
    // Pictures added before the timer fires share one write. The callback clears the flag first,
    // so a later Add can ask for another.
    writePending_ = true;
    QTimer::singleShot(0, [this] {
      writePending_ = false;
      SaveInBackground();
    });
  }
}

// Returns only when the write has finished or failed.
void ScaledPictures::Save() {
  SaveInBackground();
  Wait();
}

void ScaledPictures::SaveInBackground() {
  Wait();
  if (!IsOpen()) return;
  // Set even when there is nothing to write, as from now on Add must schedule the write itself.
  written_ = true;
  if (added_.empty()) return;
  // The file is written whole, so the pictures already in the mapped one are taken along; where
  // both have a key, the added picture wins.
  std::vector<std::pair<QString, QImage>> pictures = added_;
  std::set<QString> keys;
  for (const auto& [key, image] : added_) keys.insert(key);
  for (const QString& key : cache_.Keys()) {
    if (keys.count(key) == 0) pictures.emplace_back(key, cache_.Find(key));
  }
  // Set aside until the outcome is known, so that Wait can put them back after a failure.
  inFlight_ = std::move(added_);
  added_.clear();
  writeDone_ = false;
  writeFailed_ = false;
  // The images share their pixels with the window's and are only read; the mapped ones stay mapped until
  // Wait has joined the thread.
  writing_ = std::thread([this, pictures = std::move(pictures), file = file_, fingerprint = fingerprint_] {
    // The thread works on its own copies of the list, path and fingerprint and touches only the
    // two flags here. An exception that left it would end the program, so a failed write becomes a
    // flag.
    try {
      const QByteArray bytes = PictureCache::Write(pictures, fingerprint);
      platform::WriteFileBytes(file,
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const std::exception&) {
      writeFailed_ = true;
    }
    writeDone_ = true;
  });
}

void ScaledPictures::Wait() {
  if (!writing_.joinable()) return;
  // Only after the join are the flag final and the images no longer read by the thread.
  writing_.join();
  if (writeFailed_) {
    // Kept for the next try; this start goes on with the pictures it made. One added again since is newer.
    for (auto& [key, image] : inFlight_) {
      bool newer = false;
      for (const auto& added : added_) newer = newer || added.first == key;
      if (!newer) added_.emplace_back(key, std::move(image));
    }
  }
  inFlight_.clear();
}

}  // namespace quaystead
