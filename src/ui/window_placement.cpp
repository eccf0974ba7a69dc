#include "ui/window_placement.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <utility>

#include "platform/platform.h"

namespace quaystead {

FramePlacement::FramePlacement(QWidget* window, QSize outerSize, QSize leastClient,
                               std::function<QRect()> area)
    : QObject(window),
      window_(window),
      outerSize_(outerSize),
      leastClient_(leastClient),
      area_(std::move(area)) {
  window_->installEventFilter(this);
}

QMargins FramePlacement::FrameMargins() const {
  const QWindow* handle = window_->windowHandle();
  if (handle == nullptr) return {};
  // The system's window rectangle where it has one, which is the size a window has on Windows: Qt's margins
  // leave out the borders it counts as invisible (and under Wine the borders Wine draws).
  if (handle->handle() != nullptr) {
    if (const auto frame = platform::WindowFrameExtents(static_cast<std::uintptr_t>(handle->winId()))) {
      return QMargins(frame->left, frame->top, frame->right, frame->bottom);
    }
  }
  return handle->frameMargins();
}

void FramePlacement::Fit() {
  applied_ = FrameMargins();
  if (outerSize_.isValid()) {
    const QSize client(outerSize_.width() - applied_.left() - applied_.right(),
                       outerSize_.height() - applied_.top() - applied_.bottom());
    window_->setFixedSize(client.expandedTo(leastClient_));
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

std::vector<ShownText> ShownTexts(const QWidget& window) {
  std::vector<ShownText> texts;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (control->window() != &window || !control->isVisibleTo(&window)) continue;
    QRect drawn;
    QString text;
    double width = 0;
    double room = 0;
    const QFontMetricsF metrics(control->font());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
      text = label->text();
      const int margin = label->margin();
      const QRect contents = label->contentsRect().adjusted(margin, margin, -margin, -margin);
      const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
      drawn = QFontMetrics(label->font()).boundingRect(contents, flags, text);
      room = contents.width();
      // Marked-up text is laid out as a document, which the font's own measure does not see.
      const bool plain = label->textFormat() == Qt::PlainText ||
                         (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text));
      width = plain ? metrics.boundingRect(QRectF(contents), flags, text).width() : 0;
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
      text = button->text();
      drawn = button->rect();
      const int missing = button->sizeHint().width() - drawn.width();
      if (missing > 0) drawn.adjust(-missing / 2, 0, missing - missing / 2, 0);
      QStyleOptionButton option;
      option.initFrom(button);
      option.text = text;
      QStyle::SubElement contents = QStyle::SE_PushButtonContents;
      if (qobject_cast<const QCheckBox*>(button) != nullptr) contents = QStyle::SE_CheckBoxContents;
      if (qobject_cast<const QRadioButton*>(button) != nullptr) contents = QStyle::SE_RadioButtonContents;
      // A push button's icon and menu arrow take their part of the contents beside the text.
      const auto* pushButton = qobject_cast<const QPushButton*>(button);
      if (pushButton == nullptr || (button->icon().isNull() && pushButton->menu() == nullptr)) {
        room = button->style()->subElementRect(contents, &option, button).width();
        width = metrics.horizontalAdvance(text);
      }
    }
    if (text.isEmpty()) continue;
    texts.push_back(
        {control->objectName(), text, drawn.translated(control->mapTo(&window, QPoint(0, 0))), width, room});
  }
  return texts;
}

}  // namespace quaystead
