// The yardstick for the editor's start-up: a bare Qt Widgets window that paints the editor's background
// picture, started and reported the same way as the editor (one line on the standard output once the window
// is shown and painted; background_window.h).
//
// Arguments: the window's client width and height, so that it is the editor's size (the bench measures the
// editor's window and passes it on), and the scale the editor draws its window at (1 when it is left out):
// the background is drawn from the window's top left corner at its own size times that scale.
#include <cstdlib>

#include <QApplication>

#include "background_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BackgroundWindow window;
  window.resize(window.DrawnSize());
  if (argc >= 3) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) window.SetDrawnSize(window.DrawnSize() * std::atof(argv[3]));
  window.show();
  return application.exec();
}
