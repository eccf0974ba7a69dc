// Renders every picture of the image collection at the sizes the windows show (64, 32 and 23 pixels, through
// ScaledImage), the lettering and buttons, and the two backgrounds, onto one PNG for a look by eye.
//
//   contact_sheet OUTPUT.png
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "ui/image_collection.h"

// Lays out one tall sheet in three bands: a six-column grid of collection entries, a strip of
// lettering and buttons, and the two backgrounds reduced in size. The entry count fixes the number
// of grid rows, and every lower position and the sheet height follow from that. One painter draws
// everything in order, so later pictures cover earlier ones. The exit code is 2 for a wrong
// argument count, 1 when the PNG cannot be saved and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: contact_sheet OUTPUT.png\n");
    return 2;
  }
  // Fonts and text drawing need the application object, so it exists before the font is
  // registered.
  QApplication app(argc, argv);
  const int font = QFontDatabase::addApplicationFont(QString::fromLatin1(quaystead::artwork::kRegularFont));
  // A failed registration gives -1, and the sheet is then lettered in a generic serif.
  const QString family =
      font >= 0 ? QFontDatabase::applicationFontFamilies(font).value(0) : QStringLiteral("serif");

  const auto& collection = quaystead::ImageCollection::Program();
  const int columns = 6;
  const int cellWidth = 250;
  const int cellHeight = 92;
  const int entries = static_cast<int>(collection.Entries().size());
  // Rounds up so that a partly filled last row gets its full height: 13 entries give (13 + 5) / 6
  // = 3 rows.
  const int rows = (entries + columns - 1) / columns;
  const QImage mainBackground(QString::fromLatin1(quaystead::artwork::kMainBackground));
  const QImage helpBackground(QString::fromLatin1(quaystead::artwork::kHelpBackground));
  const int sheetWidth = columns * cellWidth;
  const int backgroundsTop = rows * cellHeight + 110;
  const QSize half = mainBackground.size() / 2;
  const int sheetHeight = backgroundsTop + half.height() + 20;

  QImage sheet(sheetWidth, sheetHeight, QImage::Format_ARGB32);
  QPainter painter(&sheet);
  // Source and target rectangles are the same size, so the background is drawn unscaled behind the
  // grid and the strip.
  painter.drawImage(QRect(0, 0, sheetWidth, backgroundsTop), mainBackground,
                    QRect(0, 0, sheetWidth, backgroundsTop));
  painter.setFont(QFont(family, 9));
  painter.setPen(QColor(65, 55, 40));

  int index = 0;
  for (const auto& entry : collection.Entries()) {
    // Cells fill from left to right, then downwards: index 7 is column 1 of row 1, so left is 260
    // and top is 100.
    const int left = (index % columns) * cellWidth + 10;
    const int top = (index / columns) * cellHeight + 8;
    // The first source's width alone decides the layout, so each entry must have at least one
    // source.
    const bool small = entry.sources.front().width < 32;
    if (small) {
      painter.drawImage(left, top + 20, collection.ScaledImage(entry.name, 23, 23));
      painter.drawImage(left + 40, top + 20, collection.ScaledImage(entry.name, 22, 22));
      if (entry.name == u"MiniDotRed") {  // as the window shows it: the frame drawn over the marker
        painter.drawImage(left + 80, top + 20, collection.ScaledImage(entry.name, 23, 23));
        painter.drawImage(left + 80, top + 20, collection.ScaledImage(QStringLiteral("Minidot"), 23, 23));
      }
    } else {
      painter.drawImage(left, top, collection.ScaledImage(entry.name, 64, 64));
      painter.drawImage(left + 72, top + 16, collection.ScaledImage(entry.name, 32, 32));
    }
    painter.drawText(QRect(left, top + 66, cellWidth - 12, 16), Qt::AlignLeft, entry.name);
    ++index;
  }

  const int extrasTop = rows * cellHeight + 10;
  // A plain strip, so that the lettering is judged on the paper tone alone, not on the map.
  painter.fillRect(0, extrasTop - 6, sheetWidth, backgroundsTop - extrasTop, QColor(236, 220, 184));
  // The title appears twice, first fitted into 116 by 42 and then at its own size, for comparison.
  painter.drawImage(QRect(10, extrasTop, 116, 42), QImage(QString::fromLatin1(quaystead::artwork::kTitle)));
  painter.drawImage(140, extrasTop, QImage(QString::fromLatin1(quaystead::artwork::kTitle)));
  painter.drawImage(350, extrasTop + 20, QImage(QString::fromLatin1(quaystead::artwork::kMakerLabel)));
  painter.drawImage(570, extrasTop, QImage(QString::fromLatin1(quaystead::artwork::kFullReset)));
  painter.drawImage(630, extrasTop, QImage(QString::fromLatin1(quaystead::artwork::kHelpButton)));
  painter.drawImage(710, extrasTop, QImage(QString::fromLatin1(quaystead::artwork::kMessageHeader)));
  painter.setFont(QFont(family, 13));
  painter.drawText(760, extrasTop + 30,
                   QStringLiteral("Heuristica: Gebäude Einflussbereiche — Öldepot 1234567890"));

  painter.drawImage(QRect(QPoint(0, backgroundsTop), half), mainBackground);
  painter.drawImage(QRect(QPoint(half.width() + 10, backgroundsTop), helpBackground.size() / 3),
                    helpBackground);
  // Painting must be finished before the image is saved.
  painter.end();
  if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
