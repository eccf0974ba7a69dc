#include "ui/picture_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRegularExpression>

#include <utility>
#include <vector>

#include "ui/image_collection.h"

namespace quaystead {
namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

std::string Text(const QString& text) {
  return text.toStdString();
}

// The prepared picture must be the very pixels the program would compute: same size, format and every byte
// of every line.
void ExpectSamePixels(const QImage& prepared, const QImage& computed, const QString& key) {
  ASSERT_FALSE(computed.isNull()) << Text(key);
  ASSERT_FALSE(prepared.isNull()) << Text(key);
  EXPECT_EQ(prepared.format(), computed.format()) << Text(key);
  ASSERT_EQ(prepared.size(), computed.size()) << Text(key);
  const auto lineBytes = static_cast<std::size_t>(computed.width() * computed.depth() / 8);
  for (int y = 0; y < computed.height(); ++y) {
    ASSERT_EQ(std::memcmp(prepared.constScanLine(y), computed.constScanLine(y), lineBytes), 0)
        << Text(key) << " differs in line " << y;
  }
}

TEST(PictureCacheTest, EveryPreparedPictureIsWhatTheProgramComputesForIt) {
  const PictureCache& cache = PictureCache::Program();
  const std::vector<QString> keys = cache.Keys();
  EXPECT_THAT(keys, Contains(QString::fromLatin1(artwork::kMainBackground)));
  EXPECT_THAT(keys, Contains(PictureCache::ScaledKey("Reset", 23, 23)));
  // Scaled afresh, without the cache.
  const ImageCollection computing(ImageCollection::ProgramEntries());
  const QRegularExpression scaledKey(QStringLiteral("^(.+)@(\\d+)x(\\d+)$"));
  for (const QString& key : keys) {
    const QRegularExpressionMatch scaled = scaledKey.match(key);
    if (scaled.hasMatch()) {
      const QImage computed =
          computing.ScaledImage(scaled.captured(1), scaled.captured(2).toInt(), scaled.captured(3).toInt());
      ExpectSamePixels(cache.Find(key), computed, key);
      // The program's collection hands out the prepared picture.
      ExpectSamePixels(ImageCollection::Program().ScaledImage(scaled.captured(1), scaled.captured(2).toInt(),
                                                              scaled.captured(3).toInt()),
                       computed, key);
    } else {
      ExpectSamePixels(cache.Find(key), DecodePicture(key), key);
      ExpectSamePixels(LoadPicture(key), DecodePicture(key), key);
    }
  }
  EXPECT_THAT(computing.RequestsOutsideCache(), IsEmpty()) << "a collection without a cache asks none";
}

TEST(PictureCacheTest, TheMainWindowsFixedPicturesArePrepared) {
  const std::vector<QString> keys = PictureCache::Program().Keys();
  for (const char* path : {artwork::kMainBackground, artwork::kTitle, artwork::kMakerLabel,
                           artwork::kFullReset, artwork::kHelpButton}) {
    EXPECT_THAT(keys, Contains(QString::fromLatin1(path)));
  }
}

TEST(PictureCacheTest, WrittenPicturesReadBackAndAPictureOutsideTheCacheIsScaled) {
  QImage opaque(5, 3, QImage::Format_RGB32);
  opaque.fill(QColor(10, 20, 30));
  opaque.setPixel(4, 2, qRgb(200, 100, 0));
  QImage translucent(7, 2, QImage::Format_ARGB32);
  translucent.fill(QColor(255, 0, 0, 128));
  const QByteArray file = PictureCache::Write({{"opaque", opaque}, {"half red@7x2", translucent}});

  const PictureCache cache(file);
  ExpectSamePixels(cache.Find("opaque"), opaque, "opaque");
  ExpectSamePixels(cache.Find("half red@7x2"), translucent, "half red");
  EXPECT_TRUE(cache.Find("missing").isNull());
  // A picture found is the cache's own memory; a copy of it is not.
  EXPECT_TRUE(cache.Holds(cache.Find("opaque")));
  EXPECT_FALSE(cache.Holds(cache.Find("opaque").copy()));
  EXPECT_FALSE(cache.Holds(opaque));
  // Every picture starts on a 16-byte boundary of the file.
  EXPECT_EQ((cache.Find("half red@7x2").constBits() - reinterpret_cast<const uchar*>(file.constData())) % 16,
            0);

  // A file cut short anywhere, or of another kind, holds no picture rather than reading past its end.
  for (const qsizetype length : {qsizetype{0}, qsizetype{3}, qsizetype{11}, qsizetype{30}, file.size() - 1}) {
    EXPECT_THAT(PictureCache(QByteArrayView(file.constData(), length)).Keys(), IsEmpty()) << length;
  }
  EXPECT_THAT(PictureCache(QByteArray("PNG\x1a not a cache")).Keys(), IsEmpty());

  // A collection with this cache takes what it holds and scales the rest itself, noting that it did.
  const ImageCollection program(ImageCollection::ProgramEntries());
  const QByteArray resetFile = PictureCache::Write({{PictureCache::ScaledKey("Reset", 23, 23), opaque}});
  const PictureCache resetCache(resetFile);
  const ImageCollection withCache(ImageCollection::ProgramEntries(), &resetCache);
  ExpectSamePixels(withCache.ScaledImage("reset", 23, 23), opaque, "stored under the entry's own spelling");
  EXPECT_THAT(withCache.RequestsOutsideCache(), IsEmpty());
  ExpectSamePixels(withCache.ScaledImage("Reset", 22, 22), program.ScaledImage("Reset", 22, 22),
                   "Reset@22x22");
  EXPECT_EQ(withCache.RequestsOutsideCache(), std::vector<QString>{"Reset@22x22"});
}

}  // namespace
}  // namespace quaystead
