// Prepares the start-up pictures: build_picture_cache OUTPUT RESOURCES_DIR LIST
// LIST names the pictures (see resources/startup_pictures.txt). The collection's pictures are scaled by the
// collection itself from the sources under RESOURCES_DIR/images, the fixed pictures decoded as the program
// decodes them, and all are written as one cache file (ui/picture_cache.h).
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "ui/image_collection.h"
#include "ui/picture_cache.h"

namespace {

// FNV-1a over the bytes, continuing from `hash`.
std::uint64_t Fingerprint(QByteArrayView bytes, std::uint64_t hash) {
  for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ULL;
  return hash;
}

int Fail(const QString& what) {
  std::fprintf(stderr, "build_picture_cache: %s\n", what.toLocal8Bit().constData());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);  // the image format plugins (JPEG) are found through it
  if (argc != 4) {
    std::fprintf(stderr, "usage: build_picture_cache OUTPUT RESOURCES_DIR LIST\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  const QString resources = QString::fromLocal8Bit(argv[2]);
  QFile list(QString::fromLocal8Bit(argv[3]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return Fail("cannot read " + list.fileName());

  const quaystead::ImageCollection collection(
      quaystead::ImageCollection::ProgramEntries(resources + QStringLiteral("/images")));
  std::vector<std::pair<QString, QImage>> pictures;
  int lineNumber = 0;
  while (!list.atEnd()) {
    ++lineNumber;
    const QString line = QString::fromUtf8(list.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QString where = QStringLiteral("%1:%2: ").arg(list.fileName()).arg(lineNumber);
    if (words.size() == 4 && words[0] == u"scaled") {
      const quaystead::ImageCollection::Entry* entry = collection.Find(words[1]);
      if (entry == nullptr || entry->name != words[1]) return Fail(where + "no picture named " + words[1]);
      bool widthOk = false, heightOk = false;
      const int width = words[2].toInt(&widthOk);
      const int height = words[3].toInt(&heightOk);
      const QImage image = collection.ScaledImage(words[1], width, height);
      if (!widthOk || !heightOk || image.isNull()) return Fail(where + "cannot scale " + words[1]);
      pictures.emplace_back(quaystead::PictureCache::ScaledKey(entry->name, width, height), image);
    } else if (words.size() == 2 && words[0] == u"picture") {
      const QImage image = quaystead::DecodePicture(resources + u'/' + words[1]);
      if (image.isNull()) return Fail(where + "cannot decode " + words[1]);
      pictures.emplace_back(QStringLiteral(":/") + words[1], image);
    } else {
      return Fail(where + "neither \"scaled NAME WIDTH HEIGHT\" nor \"picture PATH\"");
    }
  }

  // The fingerprint of what the pictures are made from: every source of the collection (a picture scaled
  // from one of them at another size, for a scaled window, is kept by the program under this fingerprint) and
  // the prepared pixels themselves, which change with the scaler and the decoders.
  std::uint64_t fingerprint = 0xcbf29ce484222325ULL;
  for (const quaystead::ImageCollection::Entry& entry : collection.Entries()) {
    for (const auto& source : entry.sources) {
      QFile sourceFile(source.path);
      if (!sourceFile.open(QIODevice::ReadOnly)) return Fail("cannot read " + source.path);
      fingerprint = Fingerprint(sourceFile.readAll(), fingerprint);
    }
  }
  fingerprint = Fingerprint(quaystead::PictureCache::Write(pictures), fingerprint);

  QSaveFile file(output);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(quaystead::PictureCache::Write(pictures, fingerprint)) < 0 || !file.commit()) {
    return Fail("cannot write " + output);
  }
  return 0;
}
