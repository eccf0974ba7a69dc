#include "ui/picture_cache.h"

#include <QImageReader>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <functional>

namespace quaystead {

namespace {

constexpr char kMagic[4] = {'Q', 'S', 'P', 'C'};
constexpr std::uint32_t kVersion = 1;
constexpr qsizetype kPixelAlignment = 16;

// Reads 32-bit numbers from the table, refusing to run past its end.
class TableReader {
 public:
  explicit TableReader(QByteArrayView bytes) : bytes_(bytes) {}

  bool Number(std::uint32_t& value) {
    if (at_ + 4 > bytes_.size()) return false;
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

qsizetype Aligned(qsizetype offset) {
  return (offset + kPixelAlignment - 1) / kPixelAlignment * kPixelAlignment;
}

}  // namespace

PictureCache::PictureCache(QByteArrayView bytes) {
  TableReader table(bytes);
  std::uint32_t version = 0;
  std::uint32_t count = 0;
  if (!table.Magic() || !table.Number(version) || version != kVersion || !table.Number(count)) return;
  std::map<QString, Stored> pictures;
  for (std::uint32_t index = 0; index < count; ++index) {
    std::uint32_t keyLength = 0, format = 0, width = 0, height = 0, bytesPerLine = 0, offset = 0;
    QString key;
    if (!table.Number(keyLength) || !table.Text(keyLength, key) || !table.Number(format) ||
        !table.Number(width) || !table.Number(height) || !table.Number(bytesPerLine) ||
        !table.Number(offset)) {
      return;
    }
    const qsizetype size = static_cast<qsizetype>(bytesPerLine) * static_cast<qsizetype>(height);
    if (format == 0 || format >= QImage::NImageFormats || width == 0 || height == 0 ||
        static_cast<qsizetype>(offset) + size > bytes.size()) {
      return;
    }
    pictures[key] = {static_cast<QImage::Format>(format), static_cast<int>(width), static_cast<int>(height),
                     static_cast<qsizetype>(bytesPerLine),
                     reinterpret_cast<const uchar*>(bytes.data()) + offset};
  }
  pictures_ = std::move(pictures);
  begin_ = reinterpret_cast<const uchar*>(bytes.data());
  end_ = begin_ + bytes.size();
}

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

QString PictureCache::ScaledKey(const QString& name, int width, int height) {
  return QStringLiteral("%1@%2x%3").arg(name).arg(width).arg(height);
}

QImage PictureCache::Find(const QString& key) const {
  const auto found = pictures_.find(key);
  if (found == pictures_.end()) return {};
  const Stored& stored = found->second;
  const QImage wrapped(stored.pixels, stored.width, stored.height, stored.bytesPerLine, stored.format);
  // QImage needs its lines on 32-bit boundaries; where the resource does not give that, a copy does.
  if ((reinterpret_cast<std::uintptr_t>(stored.pixels) & 3U) != 0) return wrapped.copy();
  return wrapped;
}

bool PictureCache::Holds(const QImage& image) const {
  if (image.isNull() || begin_ == nullptr) return false;
  const uchar* pixels = image.constBits();
  return std::less_equal<>()(begin_, pixels) && std::less_equal<>()(pixels + image.sizeInBytes(), end_);
}

std::vector<QString> PictureCache::Keys() const {
  std::vector<QString> keys;
  for (const auto& [key, stored] : pictures_) keys.push_back(key);
  return keys;
}

QByteArray PictureCache::Write(const std::vector<std::pair<QString, QImage>>& pictures) {
  QByteArray table(kMagic, 4);
  AppendNumber(table, kVersion);
  AppendNumber(table, static_cast<std::uint32_t>(pictures.size()));
  qsizetype tableSize = table.size();
  for (const auto& [key, image] : pictures) tableSize += 4 * 6 + key.toUtf8().size();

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

QImage LoadPicture(const QString& path) {
  QImage cached = PictureCache::Program().Find(path);
  return cached.isNull() ? DecodePicture(path) : cached;
}

}  // namespace quaystead
