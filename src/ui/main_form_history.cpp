// Undo and redo in the main window: where one of the player's actions ends, and the keys that step through
// the model's history.

#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>

#include "ui/editor_panels.h"
#include "ui/main_form.h"
#include "ui/number_box.h"

namespace quaystead {

void MainForm::CreateEditHistory() {
  auto* undo = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z), this);
  undo->setObjectName(QStringLiteral("UndoShortcut"));
  connect(undo, &QShortcut::activated, this, &MainForm::UndoEdit);
  for (const QKeySequence& keys :
       {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
    auto* redo = new QShortcut(keys, this);
    redo->setObjectName(QStringLiteral("RedoShortcut"));
    connect(redo, &QShortcut::activated, this, &MainForm::RedoEdit);
  }
  qApp->installEventFilter(this);
  // A number box's edit (typed, stepped, wheeled) is one step, ended when the box loses the focus: before
  // whatever the player does next.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    NumberBox* left = EnclosingNumberBox(old, this);
    if (left != nullptr && left != EnclosingNumberBox(now, this) && panels_) panels_->CommitStep();
  });
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
      if (!commitPending_ && watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this) {
        // Once the event and every change it causes have been handled.
        commitPending_ = true;
        QTimer::singleShot(0, this, [this] {
          commitPending_ = false;
          CommitFinishedAction();
          // A value the player changed may part the window from the mod the result line tells of.
          if (shownResult_) ShowResultLine();
        });
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void MainForm::CommitFinishedAction() {
  if (!panels_ || EnclosingNumberBox(focusWidget(), this) != nullptr) return;
  panels_->CommitStep();
}

// Reached from inside a number box only when its text has nothing of its own to undo or redo (NumberBox): the
// box's edit ends here as a step of its own, which the undo then takes back (and after which nothing is left
// to redo, as after any new edit).
void MainForm::UndoEdit() {
  if (EnclosingNumberBox(focusWidget(), this) != nullptr) panels_->CommitStep();
  if (panels_->Undo()) state_.unsavedChanges = true;
  ShowResultLine();
}

void MainForm::RedoEdit() {
  if (EnclosingNumberBox(focusWidget(), this) != nullptr) panels_->CommitStep();
  if (panels_->Redo()) state_.unsavedChanges = true;
  ShowResultLine();
}

}  // namespace quaystead
