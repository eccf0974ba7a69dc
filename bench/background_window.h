#pragma once

// The yardsticks' window (bare_window.cpp, controls_window.cpp): it paints the editor's background picture as
// a plain Qt program would, the picture decoded from its embedded JPEG and drawn, smoothly scaled where the
// window is drawn smaller than its design, at every paint, and writes "window shown" on the standard output
// once its first paint is done, as the editor reports its own.
#include <cstdio>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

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
    // After the whole paint (the window's controls included) and its flush to the screen.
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
