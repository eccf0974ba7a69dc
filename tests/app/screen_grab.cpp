// Saves a rectangle of the X display's screen as PNG: screen_grab FILE LEFT TOP WIDTH HEIGHT. The screen-fit
// tests compare what the program shows on the virtual display with its own rendering.
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>

int main(int argc, char** argv) {
  if (argc != 6) return 2;
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication application(argc, argv);
  const QPixmap shot =
      application.primaryScreen()->grabWindow(0, QString(argv[2]).toInt(), QString(argv[3]).toInt(),
                                              QString(argv[4]).toInt(), QString(argv[5]).toInt());
  return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
