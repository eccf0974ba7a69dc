#include "ui/window_placement.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <utility>

#include "platform/platform.h"

namespace quaystead {

FramePlacement::FramePlacement(QWidget* window, QSize outerSize, std::function<QRect()> area)
    : QObject(window), window_(window), outerSize_(outerSize), area_(std::move(area)) {
  window_->installEventFilter(this);
}

QMargins FramePlacement::FrameMargins() const {
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr) return {};
#ifdef _WIN32
  // The system's window rectangle, which is the size a window has on Windows: Qt's margins leave out the
  // borders it counts as invisible (and under Wine the borders Wine draws).
  if (handle->handle() != nullptr) {
    if (const auto frame = platform::WindowFrameExtents(static_cast<std::uintptr_t>(handle->winId()))) {
      return QMargins(frame->left, frame->top, frame->right, frame->bottom);
    }
  }
#endif
  return handle->frameMargins();
}

void FramePlacement::Fit() {
  applied_ = FrameMargins();
  if (outerSize_.isValid()) {
    window_->setFixedSize(outerSize_.width() - applied_.left() - applied_.right(),
                          outerSize_.height() - applied_.top() - applied_.bottom());
  }
}

void FramePlacement::Place() {
  if (FrameMargins() != applied_) Fit();
  if (!centring_) return;
  const QRect area = area_ ? area_() : QRect();
  if (area.isValid()) {
    const QSize frame = window_->size().grownBy(applied_);
    const QPoint frameAt(area.left() + (area.width() - frame.width()) / 2,
                         area.top() + (area.height() - frame.height()) / 2);
    // The client area's place from the margins read here: move() would take the frame from the widget's own
    // record of it, which may still be the one from before the window manager framed the window.
    window_->setGeometry(QRect(frameAt + QPoint(applied_.left(), applied_.top()), window_->size()));
  }
  if (!applied_.isNull()) centring_ = false;
}

bool FramePlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Show:
        centring_ = true;
        Place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        Place();
        break;
      case QEvent::WindowActivate:
        // The window manager has mapped and framed the window by now; a frame still unknown is none.
        Place();
        centring_ = false;
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace quaystead
