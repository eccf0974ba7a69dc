#pragma once

#include <QAbstractSpinBox>
#include <QColor>
#include <QString>

namespace quaystead {

// The whole-number entry every value of the main window uses.
//
// A value given to the box is brought within its bounds. While the player types, the box keeps exactly what
// was typed (also a number out of range, up to the maximum number of characters); it brings the text within
// the bounds when it loses the focus or Enter is pressed. The arrow keys, the spin buttons and the mouse
// wheel step by the small step, Page Up and Page Down by the large step (which may be smaller than the small
// one). Holding a spin button or an arrow key steps faster the longer it is held (the toolkit's
// acceleration).
//
// Ctrl+Z and Ctrl+Y (Ctrl+Shift+Z) are the text field's own while it has typing to undo or redo; with none
// (the box was stepped, or what was typed is undone) they go to the window, as everywhere else in it.
//
// `changed` is raised on every change of the shown text, by the player or the program, and never when the box
// is given the text it already shows. `clicked` is raised by a click with the left button anywhere in the
// box.
class NumberBox : public QAbstractSpinBox {
  Q_OBJECT

 public:
  // Without a limit of its own a box takes at most this many digits, so every text it holds fits an int.
  static constexpr int kDefaultMaxCharacters = 9;

  explicit NumberBox(QWidget* parent = nullptr);

  void setRange(int minimum, int maximum);
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }

  void setSteps(int smallStep, int largeStep);
  int smallStep() const { return smallStep_; }
  int largeStep() const { return largeStep_; }

  void setMaxCharacters(int count);
  int maxCharacters() const;

  void setBackgroundColor(const QColor& color);

  // The shown number within the bounds: what the box will show once it loses the focus. An empty text counts
  // as the minimum.
  int value() const;
  // Shows the value brought within the bounds.
  void setValue(int value);
  // Shows a text the box held before (an undo brings back what the player typed, "017" say), as it is.
  void setText(const QString& text);

  // QAbstractSpinBox::text() is the shown text, also while the player is typing.

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& position) const override;
  void fixup(QString& input) const override;

 signals:
  void changed();
  void clicked();

 protected:
  StepEnabled stepEnabled() const override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Qt::KeyboardModifier StepModifier() const;
  int Bounded(long long value) const;
  void BringWithinBounds();
  void ShowText(const QString& text);

  int minimum_ = 0;
  int maximum_ = 99;
  int smallStep_ = 1;
  int largeStep_ = 10;
  QString lastText_;
};

// The number box the widget belongs to (a box's text field and buttons are parts of it) inside the window, or
// null.
NumberBox* EnclosingNumberBox(QWidget* widget, const QWidget* window);

}  // namespace quaystead
