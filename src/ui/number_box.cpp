/*
 * Implements a whole-number spin box on QAbstractSpinBox whose only store of the value is the line
 * edit's text. Reading parses that text and clamps it; steps, assignments and the end of an edit
 * compute a bounded number and write it back through ShowText. The line edit's change signal then
 * raises `changed`, so typing and program changes share one path. Keys and wheel turns are
 * filtered before the base class sees them.
 */
#include "ui/number_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace quaystead {

NumberBox::NumberBox(QWidget* parent) : QAbstractSpinBox(parent) {
  setFocusPolicy(Qt::ClickFocus);
  setAlignment(Qt::AlignCenter);
  // Holding a spin button or an arrow key steps faster and faster.
  setAccelerated(true);
  lineEdit()->setMaxLength(kDefaultMaxCharacters);
  lineEdit()->installEventFilter(this);
  // The first text is set and remembered before the connection below exists, so building the box
  // raises no `changed`.
  ShowText(QString::number(minimum_));
  lastText_ = lineEdit()->text();
  connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
    if (text == lastText_) return;
    // Updated before the signal, so a handler that sets the text again is compared with the text
    // just announced.
    lastText_ = text;
    emit changed();
  });
  // Focus loss and Enter both end an edit.
  connect(this, &QAbstractSpinBox::editingFinished, this, &NumberBox::BringWithinBounds);
}

void NumberBox::setRange(int minimum, int maximum) {
  minimum_ = minimum;
  // std::clamp needs ordered bounds, so setRange(5, 3) gives 5 to 5.
  maximum_ = std::max(minimum, maximum);
  BringWithinBounds();
}

void NumberBox::setSteps(int smallStep, int largeStep) {
  smallStep_ = smallStep;
  largeStep_ = largeStep;
}

void NumberBox::setMaxCharacters(int count) {
  lineEdit()->setMaxLength(count);
}

int NumberBox::maxCharacters() const {
  return lineEdit()->maxLength();
}

void NumberBox::setBackgroundColor(const QColor& color) {
  QPalette colours = palette();
  colours.setColor(QPalette::Base, color);
  setPalette(colours);
}

// Takes a long long so that callers can do their sums in the wider type and narrow only after the
// clamp.
int NumberBox::Bounded(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, minimum_, maximum_));
}

// With a range of 0 to 99, "017" reads as 17 and "250" as 99, while the text stays as typed.
int NumberBox::value() const {
  const QString text = lineEdit()->text();
  if (text.isEmpty()) return minimum_;
  bool ok = false;
  const long long number = text.toLongLong(&ok);
  return ok ? Bounded(number) : minimum_;
}

void NumberBox::setValue(int value) {
  ShowText(QString::number(Bounded(value)));
}

void NumberBox::setText(const QString& text) {
  ShowText(text);
}

void NumberBox::ShowText(const QString& text) {
  // QLineEdit::setText clears the undo history and moves the cursor, so an equal text is not
  // written again.
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void NumberBox::BringWithinBounds() {
  setValue(value());
}

void NumberBox::stepBy(int steps) {
  // With a value of 95, a small step of 10 and a maximum of 99, one step up shows 99.
  setValue(Bounded(static_cast<long long>(value()) + static_cast<long long>(steps) * smallStep_));
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const {
  StepEnabled enabled = StepNone;
  // The bounded value decides: a typed 250 with a maximum of 99 already disables the step up.
  const int current = value();
  if (current < maximum_) enabled |= StepUpEnabled;
  if (current > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

QValidator::State NumberBox::validate(QString& input, int& /*position*/) const {
  // Intermediate lets the player empty the field before typing a new number.
  if (input.isEmpty()) return QValidator::Intermediate;
  const bool digitsOnly =
      std::all_of(input.cbegin(), input.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
  return digitsOnly ? QValidator::Acceptable : QValidator::Invalid;
}

// Handles text that validate does not accept when an edit ends; an empty one fails to parse and
// becomes the minimum.
void NumberBox::fixup(QString& input) const {
  bool ok = false;
  const long long number = input.toLongLong(&ok);
  input = QString::number(ok ? Bounded(number) : minimum_);
}

Qt::KeyboardModifier NumberBox::StepModifier() const {
  return static_cast<Qt::KeyboardModifier>(
      style()->styleHint(QStyle::SH_SpinBox_StepModifier, nullptr, this));
}

bool NumberBox::event(QEvent* event) {
  // Qt sends ShortcutOverride before it matches shortcuts, and accepting it claims the key for the
  // widget. By keyPressEvent it would be too late to leave the key to the window.
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeyCombination keys = static_cast<QKeyEvent*>(event)->keyCombination();
    const bool undo = keys == (Qt::CTRL | Qt::Key_Z);
    const bool redo = keys == (Qt::CTRL | Qt::Key_Y) || keys == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    // Not taken here, the keys reach the window's shortcuts.
    if ((undo && !lineEdit()->isUndoAvailable()) || (redo && !lineEdit()->isRedoAvailable())) {
      event->ignore();
      return true;
    }
  }
  return QAbstractSpinBox::event(event);
}

void NumberBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) {
    const long long step = event->key() == Qt::Key_PageUp ? largeStep_ : -static_cast<long long>(largeStep_);
    setValue(Bounded(value() + step));
    event->accept();
    return;
  }
  // The toolkit steps ten times as far while its step modifier (Ctrl) is held; the arrow keys and the wheel
  // always move this box by its small step.
  const Qt::KeyboardModifier modifier = StepModifier();
  if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && modifier != Qt::NoModifier &&
      (event->modifiers() & modifier)) {
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~modifier, event->text(),
                    event->isAutoRepeat(), static_cast<ushort>(event->count()));
    QAbstractSpinBox::keyPressEvent(&plain);
    // The base class saw only the copy, so its answer is carried back to the event Qt goes on
    // with.
    event->setAccepted(plain.isAccepted());
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void NumberBox::wheelEvent(QWheelEvent* event) {
  const Qt::KeyboardModifier modifier = StepModifier();
  if (modifier == Qt::NoModifier || !(event->modifiers() & modifier)) {
    QAbstractSpinBox::wheelEvent(event);
    return;
  }
  QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                    event->buttons(), event->modifiers() & ~modifier, event->phase(), event->inverted(),
                    event->source());
  QAbstractSpinBox::wheelEvent(&plain);
  event->setAccepted(plain.isAccepted());
}

// Clicks in the text field go to the line edit, a child widget, and are picked up by eventFilter
// instead.
void NumberBox::mouseReleaseEvent(QMouseEvent* event) {
  QAbstractSpinBox::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton) emit clicked();
}

bool NumberBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit clicked();
  }
  return QAbstractSpinBox::eventFilter(watched, event);
}

NumberBox* EnclosingNumberBox(QWidget* widget, const QWidget* window) {
  for (; widget != nullptr && widget != window; widget = widget->parentWidget()) {
    if (auto* box = qobject_cast<NumberBox*>(widget)) return box;
  }
  return nullptr;
}

}  // namespace quaystead
