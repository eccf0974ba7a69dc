/*
 * Turns a left-button release inside the label's rectangle into clicked(); a release after
 * dragging off emits nothing.
 */
#include "ui/clickable_image.h"

#include <QMouseEvent>

namespace quaystead {

ClickableImage::ClickableImage(QWidget* parent) : QLabel(parent) {}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace quaystead
