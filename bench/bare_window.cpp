// The yardstick for the editor's start-up: a bare Qt Widgets window with one label, started and reported the
// same way as the editor (one line on the standard output once the window is shown).
#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel window(QStringLiteral("Quaystead"));
  window.show();
  QTimer::singleShot(0, &window, [] {
    std::printf("window shown\n");
    std::fflush(stdout);
  });
  return application.exec();
}
