#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

class QFile;

namespace quaystead {

// Pictures the windows show at start-up, prepared when the program is built: the collection's pictures at the
// sizes the windows ask for, scaled by the collection's own code, and the fixed pictures decoded. They are
// stored as raw pixels in one resource kept uncompressed, so a picture is the resource's memory wrapped in a
// QImage: no file read, no decode, no scaling, no copy.
//
// The file: "QSPC", a 32-bit version, the artwork's 64-bit fingerprint (low half first) and the entry count,
// then per entry the key's length and UTF-8 bytes, the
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

  // What the build made the pictures from (the artwork's bytes and the scaler's), given by Write; 0 for an
  // empty cache.
  std::uint64_t fingerprint() const { return fingerprint_; }

  // Whether the image's pixels are a picture of this cache, in the cache's memory (not a copy).
  bool Holds(const QImage& image) const;

  // The file holding the pictures given, in the order given.
  static QByteArray Write(const std::vector<std::pair<QString, QImage>>& pictures,
                          std::uint64_t fingerprint = 0);

 private:
  struct Stored {
    QImage::Format format = QImage::Format_Invalid;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    const uchar* pixels = nullptr;
  };
  std::map<QString, Stored> pictures_;
  std::uint64_t fingerprint_ = 0;
  // The cache's bytes, where its pictures' pixels lie.
  const uchar* begin_ = nullptr;
  const uchar* end_ = nullptr;
};

// The pictures of a window drawn scaled down, which the build cannot prepare for every screen: made at the
// first start at a scale (the background smoothly scaled, the collection's pictures by its own scaler) and
// written to the program's folder on a thread of their own while that window shows, one file per window size,
// in the cache's form, under the fingerprint of the artwork they were made from. Later starts at that size
// map the file and use its pixels in place, as the embedded cache's: nothing decoded or scaled, and the
// background's pages given back once painted. A file of other artwork, a damaged one, or anything but a
// regular file in its place is not used (and is replaced by the next write).
class ScaledPictures {
 public:
  // Files over this size are not read.
  static constexpr qint64 kLargestFile = 64LL * 1024 * 1024;

  ScaledPictures();
  ~ScaledPictures();
  ScaledPictures(const ScaledPictures&) = delete;
  ScaledPictures& operator=(const ScaledPictures&) = delete;

  // The program's store, closed until the main window opens it.
  static ScaledPictures& Program();

  // The file for a window of `windowSize` in `folder`: "ScaledPictures-WIDTHxHEIGHT.bin".
  static std::filesystem::path FileFor(const std::filesystem::path& folder, const QSize& windowSize);

  // Opens the pictures for a window of `windowSize` in `folder`, made from the artwork of `artwork`'s
  // fingerprint (an artwork without one keeps nothing). Forgets whatever was open before.
  void Open(const std::filesystem::path& folder, const QSize& windowSize, const PictureCache& artwork);
  bool IsOpen() const { return !file_.empty(); }

  // The picture stored under `key` when it is `size` large, in the file's memory; else a null image.
  QImage Find(const QString& key, const QSize& size) const;
  // Whether the image's pixels are in the mapped file.
  bool Holds(const QImage& image) const { return cache_.Holds(image); }

  // A picture this start made that the file lacked; kept for Save, and once Save has run, written by a Save
  // of its own when the event loop is next free. Nothing when the store is not open.
  void Add(const QString& key, const QImage& image);
  // Writes the file with every picture it held and those added, when any was added; a failure leaves the
  // file as it was and costs the next start only its speed, so it is not reported. The mapped pictures stay
  // valid: the new file takes the old one's place by a rename. Returns once the file is written.
  void Save();
  // As Save, on a thread of its own: the caller goes on at once. A later Save, Open, Wait or the store's end
  // waits for it first; what it could not write is kept for the next one.
  void SaveInBackground();
  // Returns once no write is under way.
  void Wait();
  // Whether a write is under way now.
  bool Writing() const { return writing_.joinable() && !writeDone_.load(); }

 private:
  std::filesystem::path file_;
  std::uint64_t fingerprint_ = 0;
  std::unique_ptr<QFile> mapped_;
  PictureCache cache_;
  std::vector<std::pair<QString, QImage>> added_;
  // Whether Save ran since Open; then every later addition asks for a write of its own.
  bool written_ = false;
  bool writePending_ = false;
  // The write under way, the pictures it writes (added back when it fails) and how it ended.
  std::thread writing_;
  std::vector<std::pair<QString, QImage>> inFlight_;
  std::atomic<bool> writeDone_{false};
  std::atomic<bool> writeFailed_{false};
};

// The fixed picture at `path` (a Qt resource) as a window shows it: from the program's cache when it is
// there, else read and decoded, then converted to premultiplied ARGB32 when it has transparency (the form a
// pixmap keeps), else to RGB32. A null image when it cannot be read.
QImage LoadPicture(const QString& path);

// The same, always from the file: what the build stores in the cache for `path`.
QImage DecodePicture(const QString& path);

}  // namespace quaystead
