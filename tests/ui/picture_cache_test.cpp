#include "ui/picture_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/files.h"
#include "ui/image_collection.h"

namespace quaystead {
namespace {

using test::ReadBytes;
using test::WriteBytes;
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

// The pictures a scaled window keeps for the next start at its scale, in the program's folder.
class ScaledPicturesTest : public ::testing::Test {
 protected:
  ScaledPicturesTest()
      : artworkFile_(PictureCache::Write({}, 0x1234567890abcdefULL)), artwork_(artworkFile_) {
    opaque_ = QImage(5, 3, QImage::Format_RGB32);
    opaque_.fill(QColor(10, 20, 30));
    opaque_.setPixel(4, 2, qRgb(200, 100, 0));
  }

  std::filesystem::path Folder() const { return folder_.path().toStdString(); }
  std::filesystem::path File() const { return ScaledPictures::FileFor(Folder(), kWindow); }

  // The store opened for the test's window size, made from `artwork`.
  void Reopen(ScaledPictures& pictures, const PictureCache& artwork) const {
    pictures.Open(Folder(), kWindow, artwork);
  }

  static constexpr QSize kWindow{1309, 757};
  QTemporaryDir folder_;
  QByteArray artworkFile_;
  PictureCache artwork_;
  QImage opaque_;
};

TEST_F(ScaledPicturesTest, PicturesMadeAtOneStartAreTheNextStartsMappedPixels) {
  EXPECT_NE(PictureCache::Program().fingerprint(), 0U) << "the build fingerprints the artwork";
  EXPECT_EQ(File().filename(), "ScaledPictures-1309x757.bin");
  ScaledPictures first;
  Reopen(first, artwork_);
  ASSERT_TRUE(first.IsOpen());
  EXPECT_TRUE(first.Find("opaque@5x3", {5, 3}).isNull()) << "nothing kept yet";
  first.Save();
  EXPECT_FALSE(std::filesystem::exists(File())) << "nothing made, nothing written";
  first.Add("opaque@5x3", opaque_);
  first.Save();
  ASSERT_TRUE(std::filesystem::is_regular_file(File()));

  ScaledPictures next;
  Reopen(next, artwork_);
  const QImage kept = next.Find("opaque@5x3", {5, 3});
  ExpectSamePixels(kept, opaque_, "opaque@5x3");
  EXPECT_TRUE(next.Holds(kept)) << "the file's own memory, not a copy";
  EXPECT_TRUE(next.Find("opaque@5x3", {5, 4}).isNull())
      << "a picture of another size is not the one asked for";

  // Once written, a picture made later (a panel loaded late) is written by itself when the loop is free;
  // the pictures mapped from the file stay valid when the new file takes its place.
  next.Save();
  QImage wide(8, 2, QImage::Format_ARGB32_Premultiplied);
  wide.fill(QColor(0, 0, 255, 255));
  next.Add("wide@8x2", wide);
  QCoreApplication::processEvents();
  // On a thread of its own, begun once the loop was free.
  next.Wait();
  ExpectSamePixels(kept, opaque_, "the mapped picture after the write");
  ScaledPictures third;
  Reopen(third, artwork_);
  ExpectSamePixels(third.Find("wide@8x2", {8, 2}), wide, "wide@8x2");
  ExpectSamePixels(third.Find("opaque@5x3", {5, 3}), opaque_, "opaque@5x3 written again");
}

TEST_F(ScaledPicturesTest, OtherArtworkADamagedFileOrAnythingButAFileIsNotUsed) {
  ScaledPictures pictures;
  Reopen(pictures, artwork_);
  pictures.Add("opaque@5x3", opaque_);
  pictures.Save();
  const std::string written = ReadBytes(File());

  // Pictures of other artwork: made again, and the file replaced.
  const QByteArray otherFile = PictureCache::Write({}, 42);
  const PictureCache other(otherFile);
  Reopen(pictures, other);
  EXPECT_TRUE(pictures.Find("opaque@5x3", {5, 3}).isNull());
  pictures.Add("opaque@5x3", opaque_);
  pictures.Save();
  Reopen(pictures, other);
  EXPECT_FALSE(pictures.Find("opaque@5x3", {5, 3}).isNull());

  // Artwork without a fingerprint keeps nothing.
  const PictureCache unmarked;
  Reopen(pictures, unmarked);
  EXPECT_FALSE(pictures.IsOpen());
  pictures.Add("opaque@5x3", opaque_);
  pictures.Save();

  // Cut short anywhere in its table or pixels.
  for (const std::size_t length : {std::size_t{0}, std::size_t{10}, std::size_t{40}, written.size() - 1}) {
    WriteBytes(File(), written.substr(0, length));
    Reopen(pictures, artwork_);
    EXPECT_TRUE(pictures.Find("opaque@5x3", {5, 3}).isNull()) << length;
  }
  // A link to a good file elsewhere is not followed, a folder in its place not read; a write there fails
  // quietly.
  const std::filesystem::path elsewhere = Folder() / "elsewhere" / "pictures.bin";
  WriteBytes(elsewhere, written);
  std::filesystem::remove(File());
  std::filesystem::create_symlink(elsewhere, File());
  Reopen(pictures, artwork_);
  EXPECT_TRUE(pictures.Find("opaque@5x3", {5, 3}).isNull());
  std::filesystem::remove(File());
  std::filesystem::create_directory(File());
  Reopen(pictures, artwork_);
  EXPECT_TRUE(pictures.Find("opaque@5x3", {5, 3}).isNull());
  pictures.Add("opaque@5x3", opaque_);
  pictures.Save();
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(ScaledPicturesTest, ACollectionKeepsWhatItScalesAndTakesItBackScaledNoMore) {
  ScaledPictures pictures;
  Reopen(pictures, artwork_);
  const ImageCollection scaling(ImageCollection::ProgramEntries());
  scaling.KeepMadePictures(&pictures);
  const QImage made = scaling.ScaledImage("Minidot", 19, 19);
  const QImage reset = scaling.ScaledImage("Reset", 18, 19);
  pictures.Save();

  ScaledPictures next;
  Reopen(next, artwork_);
  const ImageCollection again(ImageCollection::ProgramEntries());
  again.KeepMadePictures(&next);
  const QImage kept = again.ScaledImage("minidot", 19, 19);
  ExpectSamePixels(kept, made, "Minidot@19x19");
  EXPECT_TRUE(next.Holds(kept));
  ExpectSamePixels(again.ScaledImage("Reset", 18, 19), reset, "Reset@18x19");
}

}  // namespace
}  // namespace quaystead
