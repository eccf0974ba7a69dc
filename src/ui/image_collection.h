#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringView>

#include <map>
#include <utility>
#include <vector>

namespace quaystead {

class PictureCache;
class ScaledPictures;

// Resource paths of the pictures that are not part of the named collection.
namespace artwork {
inline constexpr char kMainBackground[] = ":/backgrounds/main.jpg";  // 1602 by 1000
inline constexpr char kHelpBackground[] = ":/backgrounds/help.jpg";  // 1602 by 1040
inline constexpr char kTitle[] = ":/images/title.png";              // 194 by 65, shown stretched to 116 by 42
inline constexpr char kMakerLabel[] = ":/images/larchwick.png";     // 200 by 24
inline constexpr char kFullReset[] = ":/images/full_reset_42.png";  // 42 by 42
inline constexpr char kHelpButton[] = ":/images/help_63x41.png";    // 63 by 41
inline constexpr char kMessageHeader[] = ":/images/message_header_20.png";  // 20 by 20
inline constexpr char kRegularFont[] = ":/fonts/Heuristica-Regular.otf";
inline constexpr char kBoldFont[] = ":/fonts/Heuristica-Bold.otf";
}  // namespace artwork

// The main window's named pictures. Each name has one or more sources of known size; a source is read from
// its file and decoded only when it is first needed, so building the collection costs nothing at start-up.
class ImageCollection {
 public:
  struct Source {
    int width = 0;
    int height = 0;
    QString path;  // a Qt resource or file path of a PNG
  };
  struct Entry {
    QString name;
    std::vector<Source> sources;
    // A frame's outer lines, this many pixels wide, stay as they are when it is scaled (ScaleFrame).
    int frameLines = 0;
  };

  // The program's own collection (the building icons, markers, reset arrow and warning sign), with the
  // pictures the build prepared (ui/picture_cache.h).
  ImageCollection();
  // A collection that scales every picture itself; `cache`, when given, is asked first and must outlive it.
  explicit ImageCollection(std::vector<Entry> entries, const PictureCache* cache = nullptr);

  // The program's entries, their sources read from `folder` (a Qt resource prefix or a folder of files
  // named as under resources/images).
  static std::vector<Entry> ProgramEntries(const QString& folder = QStringLiteral(":/images"));

  // The shared instance of the program's collection.
  static const ImageCollection& Program();

  // The picture `name` at exactly width by height: from the smallest source at least that large, else from
  // the largest, scaled with a cubic filter (or that result as the build stored it), in premultiplied ARGB32,
  // the form a pixmap keeps, so that a pixmap made of it shares its pixels instead of converting a copy. A
  // null image when the name is unknown or its source cannot be read.
  QImage ScaledImage(const QString& name, int width, int height) const;

  // The stored file bytes of the source that ScaledImage would use for that size, unchanged (the mod's
  // manifest carries the PNG of "All" byte for byte). Empty when the name is unknown or the file cannot be
  // read.
  QByteArray SourceBytes(const QString& name, int width, int height) const;

  // The entry whose name equals `name` with the letters a to z taken without regard to case (first match);
  // nullptr when there is none.
  const Entry* Find(QStringView name) const;

  const std::vector<Entry>& Entries() const { return entries_; }

  // Every request, in order, that the cache given at construction did not hold (PictureCache::ScaledKey of
  // it): those pictures are scaled while the window waits, so the build's list should name them.
  const std::vector<QString>& RequestsOutsideCache() const { return outsideCache_; }

  // Pictures this collection scales outside its cache are looked up in `pictures` first and added to it
  // when made (a scaled window's pictures, ScaledPictures); nullptr for none. It must outlive the
  // collection's use of it.
  void KeepMadePictures(ScaledPictures* pictures) const { madePictures_ = pictures; }

 private:
  struct Cached {
    bool loaded = false;
    QByteArray bytes;
    QImage image;
    // The source scaled to each width and height asked for so far: the 32 public-service rows ask for the
    // same marker, frame and reset arrow, and scaling dominates the start-up.
    std::map<std::pair<int, int>, QImage> scaled;
  };

  const Cached* Load(const Entry& entry, int width, int height) const;

  std::vector<Entry> entries_;
  const PictureCache* pictureCache_ = nullptr;
  mutable std::vector<QString> outsideCache_;
  mutable ScaledPictures* madePictures_ = nullptr;
  // One slot per source, parallel to entries_ and their sources; filled on first use.
  mutable std::vector<std::vector<Cached>> cache_;
};

// Scales `source` to exactly width by height with a separable cubic (Catmull-Rom) filter; when shrinking, the
// filter widens with the scale so that every source pixel contributes. Colours are filtered premultiplied.
QImage ScaleCubic(const QImage& source, int width, int height);

// Scales a frame to exactly width by height keeping its `lines` outer pixels on every side as they are (only
// drawn along their edge): scaled as a whole, a thin line falls between two pixels and fades. The corners are
// copied, the edges stretched along their length and the inside scaled, each with ScaleCubic.
QImage ScaleFrame(const QImage& source, int width, int height, int lines);

// True when the names are equal with the letters a to z compared without regard to case; every other
// character must match exactly.
bool NamesMatch(QStringView a, QStringView b);

}  // namespace quaystead
