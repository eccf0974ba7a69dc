#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace quaystead {

// Sizes and centres a top-level window by its real frame: the title bar and borders that the system or the
// window manager adds. Their size is known only once the window is shown, and on X11 only once the window
// manager has framed it, which may come after the first show event; until then the frame counts as nothing,
// and when it becomes known the window is sized and centred again.
class FramePlacement : public QObject {
 public:
  // `outerSize`: when valid, the client area is fixed so that window and frame together are exactly this big,
  // but never smaller than `leastClient` (the part the window's layout uses: a frame taller than expected
  // makes the window taller, never cuts its controls); otherwise the client size stays as it is. `area`: the
  // rectangle the frame is centred on, asked for at each placement. The placement lives as long as the
  // window.
  FramePlacement(QWidget* window, QSize outerSize, QSize leastClient, std::function<QRect()> area);

  // Sizes the client area for the frame as far as it is known now; the next showing centres.
  void Fit();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMargins FrameMargins() const;
  void Place();

  QWidget* window_;
  QSize outerSize_;
  QSize leastClient_;
  std::function<QRect()> area_;
  QMargins applied_;
  // Set from a showing until the frame is known (or the window manager has activated the window): the frame
  // is centred at each placement in that time, never after, so a window the player moved stays where it is.
  bool centring_ = false;
};

// A text a window shows and the rectangle it is drawn in, in the window's client coordinates: a label's text
// as the label lays it out (beyond the label where it does not fit), a button's with its indicator and frame
// (the button's own rectangle, widened to its size hint when that is wider). `width` and `room`: how wide the
// text is drawn in the control's own font (a wrapped label's widest line) and how wide the part of the
// control is that is meant for it (a label's contents, a button's without its frame, a check box's beside its
// indicator), in fractional pixels as the font measures them; a text wider than its room runs under the
// next control or is cut off.
struct ShownText {
  QString name;  // the control's objectName
  QString text;
  QRect drawn;
  double width = 0;
  double room = 0;
};
// Every text of the window's visible labels and buttons, the window's own windows left out.
std::vector<ShownText> ShownTexts(const QWidget& window);

}  // namespace quaystead
