#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace quaystead {

// Pictures the windows show at start-up, prepared when the program is built: the collection's pictures at the
// sizes the windows ask for, scaled by the collection's own code, and the fixed pictures decoded. They are
// stored as raw pixels in one resource kept uncompressed, so a picture is the resource's memory wrapped in a
// QImage: no file read, no decode, no scaling, no copy.
//
// The file: "QSPC", a 32-bit version and entry count, then per entry the key's length and UTF-8 bytes, the
// QImage format, width, height, bytes per line and the pixels' offset from the file's start (all 32-bit, in
// the byte order of the machine that builds, which is the one that runs it); the pixels follow, each picture
// starting on a 16-byte boundary.
class PictureCache {
 public:
  // The resource the build embeds.
  static constexpr char kResourcePath[] = ":/cache/pictures.bin";

  PictureCache() = default;
  // Reads the table of `bytes`, which must outlive the cache; a file that is not a cache gives an empty one.
  explicit PictureCache(QByteArrayView bytes);

  // The program's cache from the embedded resource (empty when the program was built without it).
  static const PictureCache& Program();

  // The key of the collection's picture `name` (its own spelling) at width by height.
  static QString ScaledKey(const QString& name, int width, int height);

  // The picture stored under `key`; a null image when there is none. The image uses the cache's memory and
  // detaches when someone changes it.
  QImage Find(const QString& key) const;

  std::vector<QString> Keys() const;

  // Whether the image's pixels are a picture of this cache, in the cache's memory (not a copy).
  bool Holds(const QImage& image) const;

  // The file holding the pictures given, in the order given.
  static QByteArray Write(const std::vector<std::pair<QString, QImage>>& pictures);

 private:
  struct Stored {
    QImage::Format format = QImage::Format_Invalid;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    const uchar* pixels = nullptr;
  };
  std::map<QString, Stored> pictures_;
  // The cache's bytes, where its pictures' pixels lie.
  const uchar* begin_ = nullptr;
  const uchar* end_ = nullptr;
};

// The fixed picture at `path` (a Qt resource) as a window shows it: from the program's cache when it is
// there, else read and decoded, then converted to premultiplied ARGB32 when it has transparency (the form a
// pixmap keeps), else to RGB32. A null image when it cannot be read.
QImage LoadPicture(const QString& path);

// The same, always from the file: what the build stores in the cache for `path`.
QImage DecodePicture(const QString& path);

}  // namespace quaystead
