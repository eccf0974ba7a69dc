// The yardstick for the editor's start-up: a bare Qt Widgets window that paints the editor's background
// picture, started and reported the same way as the editor (one line on the standard output once the window
// is shown and painted). It does what a plain Qt program would: the picture decoded from its embedded JPEG
// and drawn, smoothly scaled where the window is drawn smaller than its design, at every paint.
//
// Arguments: the window's client width and height, so that it is the editor's size (the bench measures the
// editor's window and passes it on), and the scale the editor draws its window at (1 when it is left out):
// the background is drawn from the window's top left corner at its own size times that scale.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class BackgroundWindow : public QWidget {
 public:
  BackgroundWindow() : picture_(QStringLiteral(":/backgrounds/main.jpg")), drawnSize_(picture_.size()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  QSize DrawnSize() const { return drawnSize_; }
  void SetDrawnSize(QSize size) { drawnSize_ = size; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (drawnSize_ == picture_.size()) {
      painter.drawImage(0, 0, picture_);
    } else {
      painter.setRenderHint(QPainter::SmoothPixmapTransform);
      painter.drawImage(QRect(QPoint(0, 0), drawnSize_), picture_);
    }
    if (reported_) return;
    reported_ = true;
    // After the whole paint and its flush to the screen.
    QTimer::singleShot(0, this, [] {
      std::printf("window shown\n");
      std::fflush(stdout);
    });
  }

 private:
  QImage picture_;
  QSize drawnSize_;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  BackgroundWindow window;
  window.resize(window.DrawnSize());
  if (argc >= 3) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  if (argc == 4) window.SetDrawnSize(window.DrawnSize() * std::atof(argv[3]));
  window.show();
  return application.exec();
}
