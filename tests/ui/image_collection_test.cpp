/*
 * Checks that a picture is found by name, taken from the best fitting stored size and scaled to
 * exactly the size asked for. The program's own collection is tested against the shipped documents
 * and files, the choice of source against small collections of coloured squares, and ScaleCubic
 * directly on images drawn in the test. ScaledImage returns pixels and SourceBytes the stored
 * file, and both look the name up without regard to ASCII case. The last tests cover artwork and
 * fonts embedded outside the collection.
 */
#include "ui/image_collection.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QBuffer>
#include <QColor>
#include <QCryptographicHash>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

#include "settings/buildings_document.h"

namespace quaystead {
namespace {

const std::filesystem::path kSourceDir = QUAYSTEAD_SOURCE_DIR;

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  // ASSERT_TRUE cannot be used in a function that returns a value. A file that does not open is
  // recorded as a failure here and then reads as empty bytes.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

// Every icon the shipped documents name, at the sizes the windows show it (64 in the side panels, 32 in the
// public-service rows), plus the fixed names of the panels, markers and the message window.
std::vector<std::pair<QString, int>> RequestedPictures() {
  std::vector<std::pair<QString, int>> requests;
  for (const char* document : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
    const BuildingsDocument parsed =
        LoadBuildingsDocument(kSourceDir / "resources" / "template" / "XMLG" / document);
    for (const pugi::xml_node node : parsed.xml.document_element().children("Building")) {
      // Icons shared by several buildings are requested repeatedly, which costs a little time but
      // changes no result.
      const QString icon = QString::fromStdString(AttributeAt({node, &parsed}, kIconPosition));
      requests.emplace_back(icon, 32);
      requests.emplace_back(icon, 64);
    }
  }
  for (const char* name : {"icon_guildhouse", "icon_townhall", "icon_harbour_kontor", "icon_community_lodge",
                           "icon_kontor_main", "icon_ramps", "icon_speed", "icon_oil_harbour",
                           "icon_oil_depot", "icon_depot", "icon_harbour_buildings"}) {
    requests.emplace_back(QString::fromLatin1(name), 64);
  }
  // Several of these differ in case alone: three spellings lead to MiniDotRed and two to Minidot.
  for (const char* name : {"miniDotred", "MiniDotred", "miniDot", "Reset", "MiniDotRed", "Minidot"}) {
    requests.emplace_back(QString::fromLatin1(name), 23);
  }
  requests.emplace_back(QStringLiteral("Achtung"), 64);
  requests.emplace_back(QStringLiteral("All"), 128);
  return requests;
}

TEST(ImageCollectionTest, EveryRequestedPictureComesBackAtExactlyTheAskedSize) {
  const ImageCollection& collection = ImageCollection::Program();
  const auto requests = RequestedPictures();
  // Keeps the loop from passing on nearly empty documents. The fixed names give 11 + 6 + 2 = 19
  // requests, so more than 80 needs at least 31 buildings at two requests each.
  ASSERT_GT(requests.size(), 80u);
  for (const auto& [name, size] : requests) {
    const QImage image = collection.ScaledImage(name, size, size);
    ASSERT_FALSE(image.isNull()) << name.toStdString() << " at " << size;
    EXPECT_EQ(image.size(), QSize(size, size)) << name.toStdString();
    EXPECT_TRUE(image.hasAlphaChannel()) << name.toStdString();
  }
}

TEST(ImageCollectionTest, APictureChangedByOneCallerComesBackUnchangedToTheNext) {
  const ImageCollection& collection = ImageCollection::Program();
  QImage first = collection.ScaledImage("MiniDotRed", 22, 22);
  // copy() duplicates the pixels before fill() overwrites them, so the expected picture cannot
  // change along with the first one.
  const QImage untouched = first.copy();
  first.fill(Qt::green);
  // The name is spelled differently here but leads to the same entry, so a picture shared between
  // callers would come back green.
  EXPECT_EQ(collection.ScaledImage("minidotred", 22, 22), untouched);
}

TEST(ImageCollectionTest, IconsHaveTransparentCornersAndTheMarkerFrameATransparentInside) {
  const ImageCollection& collection = ImageCollection::Program();
  for (const auto& entry : collection.Entries()) {
    // The two marker pictures have their own checks below the loop.
    if (entry.name == u"Minidot" || entry.name == u"MiniDotRed") continue;
    const QImage image = collection.ScaledImage(entry.name, 32, 32);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << entry.name.toStdString();
    EXPECT_EQ(qAlpha(image.pixel(31, 31)), 0) << entry.name.toStdString();
    // Transparent corners alone would also fit a blank picture. More than 32 of the 1024 pixels
    // must therefore be fully opaque.
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) opaque += qAlpha(image.pixel(x, y)) == 255 ? 1 : 0;
    }
    EXPECT_GT(opaque, 32) << entry.name.toStdString();
  }
  // The frame is drawn over the marker, so the marker's ball must show through it.
  const QImage frame = collection.ScaledImage(QStringLiteral("miniDot"), 23, 23);
  const QImage marker = collection.ScaledImage(QStringLiteral("miniDotred"), 23, 23);
  // In a 23 by 23 picture, pixel (11, 11) is the exact centre and (0, 11) the middle of the left
  // edge.
  EXPECT_EQ(qAlpha(frame.pixel(11, 11)), 0);
  EXPECT_EQ(qAlpha(frame.pixel(0, 11)), 255);
  EXPECT_EQ(qAlpha(marker.pixel(11, 11)), 255);
  // Red must be more than twice green, which a grey or white ball with its equal channels would
  // fail.
  EXPECT_GT(qRed(marker.pixel(11, 11)), 2 * qGreen(marker.pixel(11, 11)));
}

// Scaled down for a small screen, the empty marker frame keeps all four of its outer lines as dark as drawn:
// scaled as a whole, a line between two pixels fades (the top and bottom edges did).
TEST(ImageCollectionTest, TheMarkerFrameKeepsItsOuterLinesAtEverySize) {
  const ImageCollection& collection = ImageCollection::Program();
  const QImage drawn = collection.ScaledImage(QStringLiteral("Minidot"), 22, 22);
  ASSERT_FALSE(drawn.isNull());
  // Scaling may shift a channel slightly, so up to 8 of 255 is accepted in each. A line spread
  // over two pixels would lose far more than that in alpha.
  const auto close = [](QRgb a, QRgb b) {
    return std::abs(qAlpha(a) - qAlpha(b)) <= 8 && std::abs(qRed(a) - qRed(b)) <= 8 &&
           std::abs(qGreen(a) - qGreen(b)) <= 8 && std::abs(qBlue(a) - qBlue(b)) <= 8;
  };
  // The uneven sizes show that width and height are handled separately: 19 by 18 shrinks the two
  // directions by different amounts.
  for (const QSize size : {QSize(19, 19), QSize(19, 18), QSize(18, 19), QSize(20, 20)}) {
    const QImage frame = collection.ScaledImage(QStringLiteral("Minidot"), size.width(), size.height());
    ASSERT_EQ(frame.size(), size);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
    // Samples are taken mid-edge, away from the corners where two lines meet. At width 19, right
    // is 18 and the sample lies at x = 9, compared with x = 11 of the 22 pixel drawing.
    EXPECT_TRUE(close(frame.pixel(right / 2, 0), drawn.pixel(11, 0))) << "top edge at " << at;
    EXPECT_TRUE(close(frame.pixel(right / 2, bottom), drawn.pixel(11, 21))) << "bottom edge at " << at;
    EXPECT_TRUE(close(frame.pixel(0, bottom / 2), drawn.pixel(0, 11))) << "left edge at " << at;
    EXPECT_TRUE(close(frame.pixel(right, bottom / 2), drawn.pixel(21, 11))) << "right edge at " << at;
    EXPECT_EQ(qAlpha(frame.pixel(right / 2, bottom / 2)), 0) << "the inside at " << at;
  }
}

TEST(ImageCollectionTest, EverySourceOfTheProgramCollectionHasItsListedSize) {
  // The listed size is stored apart from the picture it describes, so each source is decoded to
  // show that the two agree. The format check also catches a picture saved without an alpha
  // channel, which would decode to another format.
  for (const auto& entry : ImageCollection::Program().Entries()) {
    for (const auto& source : entry.sources) {
      const QImage image(source.path);
      ASSERT_FALSE(image.isNull()) << source.path.toStdString();
      EXPECT_EQ(image.size(), QSize(source.width, source.height)) << source.path.toStdString();
      EXPECT_EQ(image.format(), QImage::Format_ARGB32) << source.path.toStdString();
    }
  }
}

TEST(ImageCollectionTest, NamesMatchRegardlessOfTheCaseOfAsciiLettersOnly) {
  const ImageCollection& collection = ImageCollection::Program();
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"icon_Oil", "icon_oil"},
      {"miniDotred", "MiniDotRed"},
      {"MiniDotred", "MiniDotRed"},
      {"miniDot", "Minidot"},
      {"icon_oil_depot", "icon_oil_Depot"},
      {"icon_speed", "icon_Speed"},
      {"ALL", "All"},
      {"ACHTUNG", "Achtung"},
  };
  // The first name of a pair is the one asked for, the second the stored spelling that must be
  // found.
  for (const auto& [asked, stored] : cases) {
    const auto* entry = collection.Find(QString::fromLatin1(asked));
    ASSERT_NE(entry, nullptr) << asked;
    EXPECT_EQ(entry->name, QString::fromLatin1(stored)) << asked;
  }
  // The whole name has to match: a shortened name finds nothing, and a trailing space is not
  // trimmed away.
  EXPECT_EQ(collection.Find(u"icon_oi"), nullptr);
  EXPECT_EQ(collection.Find(u"icon_oil "), nullptr);
  // An unknown name gives a null image or empty bytes, which callers have to test for.
  EXPECT_TRUE(collection.ScaledImage(QStringLiteral("no_such_icon"), 32, 32).isNull());
  EXPECT_TRUE(collection.SourceBytes(QStringLiteral("no_such_icon"), 32, 32).isEmpty());

  // In the last case '_' is 0x5F and its counterpart 0x7F, exactly 0x20 apart like 'A' and 'a'. A
  // comparison that merely ignored that bit would wrongly match them.
  EXPECT_TRUE(NamesMatch(u"Minidot", u"mINIDOT"));
  EXPECT_FALSE(NamesMatch(u"Ölhafen", u"ölhafen"));   // only a to z fold
  EXPECT_FALSE(NamesMatch(u"icon_", u"icon\u007f"));  // '_' is not a letter: no folding across 32
}

TEST(ImageCollectionTest, AllHasOneSourceWhoseStoredBytesComeBackUnchanged) {
  const ImageCollection& collection = ImageCollection::Program();
  const auto* all = collection.Find(u"All");
  ASSERT_NE(all, nullptr);
  ASSERT_EQ(all->sources.size(), 1u);

  const QByteArray bytes = collection.SourceBytes(QStringLiteral("All"), 128, 128);
  const QString onDisk =
      QString::fromStdString((kSourceDir / "resources" / "images" / "all_128.png").string());
  EXPECT_EQ(bytes, FileBytes(onDisk));
  // PNG signature, then IHDR: 128 by 128, bit depth 8, colour type 6 (RGBA).
  ASSERT_GT(bytes.size(), 26);
  EXPECT_EQ(bytes.left(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  // Eight signature bytes, four of chunk length and four of chunk type put the width at offset 16.
  // The explicit length of 10 is needed because the literal contains zero bytes, at which it would
  // otherwise end.
  EXPECT_EQ(bytes.mid(16, 10), QByteArray("\0\0\0\x80\0\0\0\x80\x08\x06", 10));
}

// A collection of solid squares, each source a colour of its own, to see which source a request takes.
class SourceChoiceTest : public testing::Test {
 protected:
  // Returns the path so that a call can stand directly in a source list. PNG is lossless, so the
  // colour read back later is exactly the one written.
  QString Write(const QString& file, int size, QColor colour) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir_.filePath(file);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }

  // Belongs to the fixture and thus outlives the collections in the test bodies, which refer to
  // the files by path.
  QTemporaryDir dir_;
};

TEST_F(SourceChoiceTest, TakesTheSmallestSourceAtLeastAsLargeElseTheLargest) {
  // The sources are deliberately out of order, with 23 before 22, so taking the first one that
  // fits would fail for 22 by 22 and for 10 by 10.
  const ImageCollection collection({
      {QStringLiteral("Marker"),
       {{23, 23, Write("m23.png", 23, Qt::blue)},
        {22, 22, Write("m22.png", 22, Qt::red)},
        {40, 40, Write("m40.png", 40, Qt::green)}}},
  });
  // A source must be large enough in both directions: 23 by 10 passes over the 22 square because
  // of its width. For 10 by 41 no source is high enough, so the largest is used and enlarged.
  const std::vector<std::tuple<int, int, QColor>> cases = {
      {22, 22, Qt::red},   {23, 23, Qt::blue},  {10, 10, Qt::red},   {23, 10, Qt::blue},
      {24, 24, Qt::green}, {60, 60, Qt::green}, {10, 41, Qt::green},
  };
  for (const auto& [width, height, colour] : cases) {
    const QImage image = collection.ScaledImage(QStringLiteral("marker"), width, height);
    ASSERT_EQ(image.size(), QSize(width, height));
    // A solid square keeps its colour when scaled, so the centre pixel tells which source was
    // used.
    EXPECT_EQ(image.pixelColor(width / 2, height / 2), colour) << width << "x" << height;
  }
  // Raw bytes follow the same choice but are not scaled: 20 takes the file of 22, and 99 the file
  // of 40.
  EXPECT_EQ(collection.SourceBytes(QStringLiteral("MARKER"), 20, 20), FileBytes(dir_.filePath("m22.png")));
  EXPECT_EQ(collection.SourceBytes(QStringLiteral("MARKER"), 99, 99), FileBytes(dir_.filePath("m40.png")));
}

// The second entry matches the asked spelling exactly, yet the first wins, because names differing
// only in case count as equal and list order decides.
TEST_F(SourceChoiceTest, TheFirstMatchingNameWins) {
  const ImageCollection collection({
      {QStringLiteral("Dot"), {{8, 8, Write("first.png", 8, Qt::red)}}},
      {QStringLiteral("dot"), {{8, 8, Write("second.png", 8, Qt::blue)}}},
  });
  EXPECT_EQ(collection.ScaledImage(QStringLiteral("dot"), 8, 8).pixelColor(4, 4), QColor(Qt::red));
}

// Holds only if the filter weights add up to one at each target pixel, the borders included. 300
// by 7 enlarges one direction while shrinking the other.
TEST(ScaleCubicTest, KeepsAFlatColourFlatAtEverySize) {
  QImage flat(128, 128, QImage::Format_ARGB32);
  flat.fill(QColor(200, 100, 50, 255));
  for (const QSize size : {QSize(64, 64), QSize(32, 32), QSize(23, 23), QSize(116, 42), QSize(300, 7)}) {
    const QImage scaled = ScaleCubic(flat, size.width(), size.height());
    ASSERT_EQ(scaled.size(), size);
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) {
        ASSERT_EQ(scaled.pixel(x, y), qRgba(200, 100, 50, 255)) << x << "," << y;
      }
    }
  }
}

TEST(ScaleCubicTest, ShrinkingAveragesFineDetailInsteadOfPickingPixels) {
  // One-pixel black and white stripes: a filter that does not widen when shrinking 4:1 would return stripes
  // of whatever pixels it happened to hit.
  QImage stripes(128, 128, QImage::Format_ARGB32);
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) stripes.setPixel(x, y, (x % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  }
  const QImage scaled = ScaleCubic(stripes, 32, 32);
  // Black and white average to 255 / 2 = 127.5, hence 128 with a tolerance of 3. Two columns at
  // each side are left out, where the widened filter reaches past the border. One row is enough,
  // since the stripes are the same in each.
  for (int x = 2; x < 30; ++x) {
    EXPECT_NEAR(qRed(scaled.pixel(x, 16)), 128, 3) << x;
  }
}

TEST(ScaleCubicTest, FilteredColourNeverExceedsItsCoverage) {
  // An opaque white square on a transparent ground: the overshoot of the cubic filter must not produce
  // colour where there is no coverage (dark or light fringes around icons).
  QImage square(40, 40, QImage::Format_ARGB32);
  square.fill(Qt::transparent);
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) square.setPixel(x, y, qRgba(255, 255, 255, 255));
  }
  // With premultiplied colour a channel can at most equal alpha: white at half coverage reads
  // about 128 in both. Red stands for the other channels because the square is white.
  const QImage scaled = ScaleCubic(square, 23, 23).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 23; ++y) {
    for (int x = 0; x < 23; ++x) {
      const QRgb pixel = scaled.pixel(x, y);
      ASSERT_LE(qRed(pixel), qAlpha(pixel)) << x << "," << y;
    }
  }
  EXPECT_EQ(qAlpha(scaled.pixel(0, 0)), 0);
  // Target pixel 11 lies over source position 11.5 * 40 / 23 = 20, the middle of the square.
  // Target pixel 0 lies near 0.9, too far from the square's edge at 10 for the filter to reach it.
  EXPECT_EQ(scaled.pixel(11, 11), qRgba(255, 255, 255, 255));
}

TEST(ArtworkResourcesTest, PicturesOutsideTheCollectionAreEmbeddedAtTheirSizes) {
  const std::vector<std::pair<const char*, QSize>> pictures = {
      {artwork::kMainBackground, {1602, 1000}},
      {artwork::kHelpBackground, {1602, 1040}},
      {artwork::kTitle, {194, 65}},
      {artwork::kMakerLabel, {200, 24}},
      {artwork::kFullReset, {42, 42}},
      {artwork::kHelpButton, {63, 41}},
      {artwork::kMessageHeader, {20, 20}},
  };
  for (const auto& [path, size] : pictures) {
    const QImage image(QString::fromLatin1(path));
    ASSERT_FALSE(image.isNull()) << path;
    EXPECT_EQ(image.size(), size) << path;
  }
}

TEST(ArtworkResourcesTest, TheEmbeddedFontsAreTheUnchangedHeuristicaFiles) {
  const QByteArray regular = FileBytes(QString::fromLatin1(artwork::kRegularFont));
  EXPECT_EQ(regular.size(), 205372);
  // The hash pins the regular font byte for byte, so saving it again from a font editor fails here
  // even if it looks the same.
  EXPECT_EQ(QCryptographicHash::hash(regular, QCryptographicHash::Sha256).toHex(),
            QByteArray("ff0685a555984e9036a6607d477d773581d84d2ea3bb508686b13317d8358dae"));
  for (const char* path : {artwork::kRegularFont, artwork::kBoldFont}) {
    // A negative id means the font data was rejected. Both files must register under one family
    // name, so that bold can be requested as a weight of that family.
    const int id = QFontDatabase::addApplicationFontFromData(FileBytes(QString::fromLatin1(path)));
    ASSERT_GE(id, 0) << path;
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(id).value(0), QStringLiteral("Heuristica")) << path;
  }
}

}  // namespace
}  // namespace quaystead
