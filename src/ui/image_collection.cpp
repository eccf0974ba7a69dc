/*
 * Finds named pictures and delivers them at the size asked for, scaling them with a cubic filter
 * when no ready result exists. A request goes by name to an entry, then through the prepared
 * pictures and the kept ones, and only then to a source file, which is decoded once and scaled
 * once per size. The raw bytes of a source can be fetched without decoding. The caches are mutable
 * members filled by const methods without a lock, so threads sharing a collection need their own
 * locking. They are indexed by position, so the entries must not change after construction.
 */
#include "ui/image_collection.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include "ui/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace quaystead {

// Builds only names, sizes and paths; no file is opened here, so a missing picture shows up first
// as a null image from ScaledImage. The sizes listed must be the real ones, because ChooseSource
// picks by them before anything is read.
std::vector<ImageCollection::Entry> ImageCollection::ProgramEntries(const QString& folder) {
  // The sources of `name` as stored under resources/images: lower-case name, underscore, size, ".png".
  const auto Square = [&folder](const char* name, std::initializer_list<int> sizes) {
    // Only the path is lower-cased, the entry keeps its spelling: "icon_Speed" with size 128 gives
    // ":/images/icon_speed_128.png" in the default folder. Resource paths are case-sensitive, so
    // the stored files must have lower-case names.
    Entry entry;
    entry.name = QString::fromLatin1(name);
    for (const int size : sizes) {
      entry.sources.push_back(
          {size, size, QStringLiteral("%1/%2_%3.png").arg(folder, entry.name.toLower()).arg(size)});
    }
    return entry;
  };
  const auto Framed = [](Entry entry, int lines) {
    entry.frameLines = lines;
    return entry;
  };
  return {
      Square("icon_community_lodge", {92}),
      Square("icon_beach", {92}),
      Square("icon_cinema", {92}),
      Square("icon_electric", {92}),
      Square("icon_post_big", {92}),
      Square("icon_postbox", {92}),
      Square("icon_samba", {92}),
      Square("icon_warehouse", {92}),
      Square("icon_guildhouse", {92, 128}),
      Square("icon_harbour_kontor", {92, 128}),
      Square("icon_townhall", {92, 128}),
      Square("icon_bank", {128}),
      Square("icon_bazaar", {128}),
      Square("icon_cabaret", {128}),
      Square("icon_canteen", {128}),
      Square("icon_church", {128}),
      Square("icon_club_house", {128}),
      Square("icon_depot", {128}),
      Square("icon_heating_center", {128}),
      Square("icon_kontor_main", {128}),
      Square("icon_market", {128}),
      Square("icon_monastery", {128}),
      Square("icon_music_plaza", {128}),
      Square("icon_pier", {128}),
      Square("icon_post_office", {128}),
      Square("icon_pub", {128}),
      Square("icon_radio_station", {128}),
      Square("icon_school", {128}),
      Square("icon_university", {128}),
      Square("icon_harbour_buildings", {128}),
      Square("icon_oil_harbour", {128}),
      Square("icon_Speed", {128}),
      Square("icon_ramps", {128}),
      Square("All", {128}),
      Square("icon_dockland", {128}),
      Square("icon_oil", {128}),
      Square("icon_furnitures", {128}),
      Square("icon_mall", {128}),
      Square("icon_drugstore", {128}),
      Square("icon_palace", {128}),
      Square("icon_oil_Depot", {128}),
      Square("icon_water", {132}),
      Square("Reset", {22, 23}),
      Framed(Square("Minidot", {22, 23}), 2),
      Square("MiniDotRed", {22, 23}),
      Square("Achtung", {64}),
  };
}

namespace {

// Only A to Z are shifted by 32, as 'A' 65 to 'a' 97; an umlaut stays as it is, so "Ö" and "ö"
// remain different.
char16_t FoldAsciiLetter(char16_t c) {
  return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

// The index of the smallest source at least width by height, else of the largest; -1 when there is none.
int ChooseSource(const ImageCollection::Entry& entry, int width, int height) {
  // For sources of 92 and 128, a request for 64 by 64 takes 92, 100 by 100 takes 128, and 200 by
  // 200, which neither covers, falls back to 128. A source fits only when both sides are large
  // enough. The comparisons are strict, so of two equal areas the earlier one wins.
  int fitting = -1;
  int largest = -1;
  for (int index = 0; index < static_cast<int>(entry.sources.size()); ++index) {
    const auto& source = entry.sources[static_cast<std::size_t>(index)];
    const long long area = static_cast<long long>(source.width) * source.height;
    if (largest < 0) {
      largest = index;
    } else {
      const auto& best = entry.sources[static_cast<std::size_t>(largest)];
      if (area > static_cast<long long>(best.width) * best.height) largest = index;
    }
    if (source.width >= width && source.height >= height) {
      if (fitting < 0) {
        fitting = index;
      } else {
        const auto& best = entry.sources[static_cast<std::size_t>(fitting)];
        if (area < static_cast<long long>(best.width) * best.height) fitting = index;
      }
    }
  }
  return fitting >= 0 ? fitting : largest;
}

// The weight of a source pixel at distance x: 1 at 0, 0.5625 at 0.5, 0 at 1, -0.0625 at 1.5 and 0
// from 2 on. The negative part between 1 and 2 keeps edges sharp but can push sums below 0 or
// above 255, which is why ToByte clamps.
double CatmullRom(double x) {
  x = std::fabs(x);
  if (x < 1.0) return (1.5 * x - 2.5) * x * x + 1.0;
  if (x < 2.0) return ((-0.5 * x + 2.5) * x - 4.0) * x + 2.0;
  return 0.0;
}

// For each output position along one axis: the first source index and the normalised weights of the source
// positions from there on (positions outside the picture repeat its edge).
struct Taps {
  std::vector<int> first;
  std::vector<std::vector<double>> weights;
};

// Both lengths must be above zero. Shrinking 128 to 64 gives scale 0.5 and radius 4: output 0 has
// its centre at 0.5 and takes the eight positions -3 to 4. When enlarging, stretch stays 1 and the
// radius 2, so about four positions are enough. Positions outside the picture are left in and are
// clamped later by flatten.
Taps MakeTaps(int sourceLength, int targetLength) {
  const double scale = static_cast<double>(targetLength) / sourceLength;
  const double stretch = std::min(scale, 1.0);
  const double radius = 2.0 / stretch;
  Taps taps;
  taps.first.resize(static_cast<std::size_t>(targetLength));
  taps.weights.resize(static_cast<std::size_t>(targetLength));
  for (int out = 0; out < targetLength; ++out) {
    // Pixels are taken at their middles: the half added and subtracted keeps the scaled picture
    // from shifting against the source.
    const double centre = (out + 0.5) / scale - 0.5;
    const int begin = static_cast<int>(std::floor(centre - radius)) + 1;
    const int end = static_cast<int>(std::ceil(centre + radius));
    auto& weights = taps.weights[static_cast<std::size_t>(out)];
    double sum = 0.0;
    for (int in = begin; in < end; ++in) {
      const double weight = CatmullRom((in - centre) * stretch);
      weights.push_back(weight);
      sum += weight;
    }
    // Makes the weights add up to 1, so an area of one colour keeps its brightness whatever the
    // scale.
    for (double& weight : weights) weight /= sum;
    taps.first[static_cast<std::size_t>(out)] = begin;
  }
  return taps;
}

// Clamps before rounding, so the cast cannot wrap around: -3.2 becomes 0, and 260.0 with a ceiling
// of 255 becomes 255.
std::uint8_t ToByte(double value, double ceiling) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, ceiling)));
}

}  // namespace

bool NamesMatch(QStringView a, QStringView b) {
  // Equal lengths are also what makes b[i] valid in the loop below.
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (FoldAsciiLetter(a[i].unicode()) != FoldAsciiLetter(b[i].unicode())) return false;
  }
  return true;
}

QImage ScaleCubic(const QImage& source, int width, int height) {
  if (source.isNull() || width <= 0 || height <= 0) return {};
  const QImage input = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // At equal size nothing is filtered, but the picture has still passed through the premultiplied
  // form, so fully transparent pixels lose their colour.
  if (input.width() == width && input.height() == height) return input.convertToFormat(QImage::Format_ARGB32);

  const int inputWidth = input.width();
  const int inputHeight = input.height();
  // The taps flattened, with the edge repeat already applied to the indices, so the inner loops only multiply
  // and add: the icons are scaled at every start.
  struct FlatTaps {
    std::vector<int> begin;  // per output position: where its taps start in index and weight
    std::vector<int> index;
    std::vector<float> weight;
  };
  const auto flatten = [](const Taps& taps, int length) {
    // begin gets one more element than there are outputs, so the taps of output x run from
    // begin[x] up to begin[x + 1], the last output included.
    FlatTaps flat;
    flat.begin.push_back(0);
    for (std::size_t out = 0; out < taps.weights.size(); ++out) {
      for (std::size_t k = 0; k < taps.weights[out].size(); ++k) {
        // Repeats the edge: positions -3, -2 and -1 all become 0, and those past the end become
        // length - 1.
        flat.index.push_back(std::clamp(taps.first[out] + static_cast<int>(k), 0, length - 1));
        flat.weight.push_back(static_cast<float>(taps.weights[out][k]));
      }
      flat.begin.push_back(static_cast<int>(flat.index.size()));
    }
    return flat;
  };
  const FlatTaps across = flatten(MakeTaps(inputWidth, width), inputWidth);
  const FlatTaps down = flatten(MakeTaps(inputHeight, height), inputHeight);

  // Horizontal pass into a float buffer of inputHeight rows by width columns, four channels (B, G, R, A in
  // memory).
  const std::size_t rowLength = static_cast<std::size_t>(width) * 4;
  std::vector<float> rows(static_cast<std::size_t>(inputHeight) * rowLength, 0.0F);
  std::vector<float> line(static_cast<std::size_t>(inputWidth) * 4);
  for (int y = 0; y < inputHeight; ++y) {
    // Reading the row as QRgb works because the conversion above guaranteed a 32-bit format.
    const auto* pixels = reinterpret_cast<const QRgb*>(input.constScanLine(y));
    for (int x = 0; x < inputWidth; ++x) {
      float* channels = &line[static_cast<std::size_t>(x) * 4];
      channels[0] = static_cast<float>(qBlue(pixels[x]));
      channels[1] = static_cast<float>(qGreen(pixels[x]));
      channels[2] = static_cast<float>(qRed(pixels[x]));
      channels[3] = static_cast<float>(qAlpha(pixels[x]));
    }
    float* out = &rows[static_cast<std::size_t>(y) * rowLength];
    for (int x = 0; x < width; ++x) {
      // The sums stay unclamped floats until both passes are done; rounding here would add a
      // second error and cut off overshoot the vertical pass can still balance.
      float b = 0, g = 0, r = 0, a = 0;
      for (int k = across.begin[static_cast<std::size_t>(x)];
           k < across.begin[static_cast<std::size_t>(x) + 1]; ++k) {
        const float weight = across.weight[static_cast<std::size_t>(k)];
        const float* in = &line[static_cast<std::size_t>(across.index[static_cast<std::size_t>(k)]) * 4];
        b += weight * in[0];
        g += weight * in[1];
        r += weight * in[2];
        a += weight * in[3];
      }
      out[static_cast<std::size_t>(x) * 4 + 0] = b;
      out[static_cast<std::size_t>(x) * 4 + 1] = g;
      out[static_cast<std::size_t>(x) * 4 + 2] = r;
      out[static_cast<std::size_t>(x) * 4 + 3] = a;
    }
  }

  QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
  std::vector<float> sums(rowLength);
  for (int y = 0; y < height; ++y) {
    std::fill(sums.begin(), sums.end(), 0.0F);
    // Adds whole weighted rows instead of walking down each column, so memory is read in order.
    for (int k = down.begin[static_cast<std::size_t>(y)]; k < down.begin[static_cast<std::size_t>(y) + 1];
         ++k) {
      const float weight = down.weight[static_cast<std::size_t>(k)];
      const float* in = &rows[static_cast<std::size_t>(down.index[static_cast<std::size_t>(k)]) * rowLength];
      for (std::size_t i = 0; i < rowLength; ++i) sums[i] += weight * in[i];
    }
    auto* pixels = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const float* sum = &sums[static_cast<std::size_t>(x) * 4];
      // The cubic filter overshoots at hard edges; a premultiplied colour may not exceed its alpha.
      const std::uint8_t alpha = ToByte(sum[3], 255.0);
      // Alpha is rounded first and then caps the colours: with alpha 100, a red sum of 104.6 is
      // stored as 100.
      pixels[x] = qRgba(ToByte(sum[2], alpha), ToByte(sum[1], alpha), ToByte(sum[0], alpha), alpha);
    }
  }
  return result.convertToFormat(QImage::Format_ARGB32);
}

QImage ScaleFrame(const QImage& source, int width, int height, int lines) {
  const int sourceWidth = source.width();
  const int sourceHeight = source.height();
  // Without an inside left between the lines, the nine pieces would have empty or negative sizes,
  // so such pictures are scaled whole. With two lines, both sides of source and target must be
  // larger than 4.
  if (lines <= 0 || source.size() == QSize(width, height) || 2 * lines >= std::min(width, height) ||
      2 * lines >= std::min(sourceWidth, sourceHeight)) {
    return ScaleCubic(source, width, height);
  }
  QImage result(width, height, QImage::Format_ARGB32);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  // Replaces the target's pixels, alpha included, instead of blending the pieces over the
  // transparent ground.
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  const int innerWidth = width - 2 * lines;
  const int innerHeight = height - 2 * lines;
  const int sourceInnerWidth = sourceWidth - 2 * lines;
  const int sourceInnerHeight = sourceHeight - 2 * lines;
  // Source part and target part: each of the nine pieces scaled on its own.
  const auto piece = [&](QRect from, QRect to) {
    // Copying the part out first makes the filter repeat the part's own edge, so the frame's
    // colour does not bleed into the inside or the other way round.
    painter.drawImage(to.topLeft(), ScaleCubic(source.copy(from), to.width(), to.height()));
  };
  const int left[] = {0, lines, sourceWidth - lines};
  const int sourceWidths[] = {lines, sourceInnerWidth, lines};
  const int top[] = {0, lines, sourceHeight - lines};
  const int sourceHeights[] = {lines, sourceInnerHeight, lines};
  const int targetLeft[] = {0, lines, width - lines};
  const int targetWidths[] = {lines, innerWidth, lines};
  const int targetTop[] = {0, lines, height - lines};
  const int targetHeights[] = {lines, innerHeight, lines};
  // With two lines, 23 by 23 drawn at 40 by 30 keeps its 2 by 2 corners, stretches the top edge
  // from 19 to 36 and the left edge from 19 to 26. The corners have equal source and target size,
  // so ScaleCubic returns them unfiltered.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      piece(QRect(left[column], top[row], sourceWidths[column], sourceHeights[row]),
            QRect(targetLeft[column], targetTop[row], targetWidths[column], targetHeights[row]));
    }
  }
  // Painting has to end before the image is handed out.
  painter.end();
  return result;
}

ImageCollection::ImageCollection() : ImageCollection(ProgramEntries(), &PictureCache::Program()) {}

ImageCollection::ImageCollection(std::vector<Entry> entries, const PictureCache* cache)
    : entries_(std::move(entries)), pictureCache_(cache) {
  // Sized once for good, so the slot pointers returned by Load stay valid as long as the
  // collection does.
  cache_.resize(entries_.size());
  for (std::size_t i = 0; i < entries_.size(); ++i) cache_[i].resize(entries_[i].sources.size());
}

const ImageCollection& ImageCollection::Program() {
  // Built on the first call, and shared by later callers together with its caches.
  static const ImageCollection collection;
  return collection;
}

const ImageCollection::Entry* ImageCollection::Find(QStringView name) const {
  for (const Entry& entry : entries_) {
    if (NamesMatch(entry.name, name)) return &entry;
  }
  return nullptr;
}

// Returns nullptr only for an entry without sources. A file that cannot be read gives a slot with
// a null image, which the caller has to check.
const ImageCollection::Cached* ImageCollection::Load(const Entry& entry, int width, int height) const {
  const int index = ChooseSource(entry, width, height);
  if (index < 0) return nullptr;
  // The position comes from the entry's address, so the entry must be an element of entries_, as
  // Find returns it, and not a copy.
  Cached& slot = cache_[static_cast<std::size_t>(&entry - entries_.data())][static_cast<std::size_t>(index)];
  if (!slot.loaded) {
    // Set before the file is opened, so a failed read is not tried again on later requests.
    slot.loaded = true;
    QFile file(entry.sources[static_cast<std::size_t>(index)].path);
    if (file.open(QIODevice::ReadOnly)) {
      slot.bytes = file.readAll();
      QBuffer buffer(&slot.bytes);
      buffer.open(QIODevice::ReadOnly);
      QImageReader reader(&buffer, "png");
      slot.image = reader.read();
    }
  }
  return &slot;
}

QImage ImageCollection::ScaledImage(const QString& name, int width, int height) const {
  if (width <= 0 || height <= 0) return {};
  const Entry* entry = Find(name);
  if (entry == nullptr) return {};
  if (pictureCache_ != nullptr) {
    // The key uses the entry's own spelling and not the caller's, so requests differing only in
    // case share one prepared picture.
    const QString key = PictureCache::ScaledKey(entry->name, width, height);
    QImage prepared = pictureCache_->Find(key);
    if (!prepared.isNull()) return prepared;
    // Noted before the other caches are asked, so a repeated request is listed again even when its
    // picture is already kept.
    outsideCache_.push_back(key);
  }
  const QString madeKey = PictureCache::ScaledKey(entry->name, width, height);
  if (madePictures_ != nullptr) {
    QImage kept = madePictures_->Find(madeKey, QSize(width, height));
    if (!kept.isNull()) return kept;
  }
  const Cached* source = Load(*entry, width, height);
  if (source == nullptr || source->image.isNull()) return {};
  // Load returns a const pointer, but the slot lies in the mutable cache_, so writing through the
  // cast is allowed.
  auto& scaled = const_cast<Cached*>(source)->scaled;
  // One lookup both finds and reserves: a new size gets a null image, filled below, and a known
  // size skips the scaling.
  const auto [at, isNew] = scaled.try_emplace({width, height});
  // The conversion a pixmap made of the filter's result would do (so the pixels are the same as a pixmap of
  // that result had), done once here.
  if (isNew) {
    const QImage result = entry->frameLines > 0 ? ScaleFrame(source->image, width, height, entry->frameLines)
                                                : ScaleCubic(source->image, width, height);
    at->second = result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (madePictures_ != nullptr) madePictures_->Add(madeKey, at->second);
  }
  // A shared copy: whoever changes it detaches from the one kept here.
  return at->second;
}

// Uses the same choice of source as ScaledImage but does not reject sizes of zero or less: then
// every source fits and the smallest is taken.
QByteArray ImageCollection::SourceBytes(const QString& name, int width, int height) const {
  const Entry* entry = Find(name);
  if (entry == nullptr) return {};
  const int index = ChooseSource(*entry, width, height);
  if (index < 0) return {};
  const Cached& slot =
      cache_[static_cast<std::size_t>(entry - entries_.data())][static_cast<std::size_t>(index)];
  // A slot already loaded answers from memory, with empty bytes if its read had failed. Otherwise
  // the file is read on each call, and the slot is left unloaded so that Load can still decode it.
  if (slot.loaded) return slot.bytes;
  // Only the file's bytes, never decoded: decoding looks up the toolkit's picture plugins and loads some,
  // which costs the command line that writes these bytes into the mod more than the rest of its run.
  QFile file(entry->sources[static_cast<std::size_t>(index)].path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace quaystead
