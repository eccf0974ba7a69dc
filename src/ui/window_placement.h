#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace quaystead {

// Sizes and centres a top-level window by its real frame: the title bar and borders that the system or the
// window manager adds. Their size is known only once the window is shown, and on X11 only once the window
// manager has framed it, which may come after the first show event; until then the frame counts as nothing,
// and when it becomes known the window is sized and centred again.
class FramePlacement : public QObject {
 public:
  // `outerSize`: when valid, the client area is fixed so that window and frame together are exactly this big;
  // otherwise the client size stays as it is. `area`: the rectangle the frame is centred on, asked for at
  // each placement. The placement lives as long as the window.
  FramePlacement(QWidget* window, QSize outerSize, std::function<QRect()> area);

  // Sizes the client area for the frame as far as it is known now; the next showing centres.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins FrameMargins() const;
  void Place();

  QWidget* window_;
  QSize outerSize_;
  std::function<QRect()> area_;
  QMargins applied_;
  // Set from a showing until the frame is known (or the window manager has activated the window): the frame
  // is centred at each placement in that time, never after, so a window the player moved stays where it is.
  bool centring_ = false;
};

}  // namespace quaystead
