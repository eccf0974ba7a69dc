#pragma once

#include <QLabel>

namespace quaystead {

// A picture that reacts to a click with the left button, released over it: the reset images of the panels.
class ClickableImage : public QLabel {
  Q_OBJECT

 public:
  explicit ClickableImage(QWidget* parent = nullptr);

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace quaystead
