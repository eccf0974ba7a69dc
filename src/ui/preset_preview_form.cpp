/*
 * Builds a modal dialog that lists the changes and asks whether to apply them. The constructor
 * creates the widgets once without texts, and Show fills in every text, so Show has to run before
 * the dialog is opened. Show does not open the dialog itself; the answer reaches the caller as the
 * dialog's accepted or rejected result.
 */
#include "ui/preset_preview_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/translation.h"

namespace quaystead {

PresetPreviewForm::PresetPreviewForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PresetPreviewForm"));
  setModal(true);
  // CustomizeWindowHint drops the platform's default title bar buttons, so just the hints named
  // here remain: a title and a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Fits every screen the main window fits (1280x800 and up).
  resize(560, 440);

  auto* layout = new QVBoxLayout(this);
  header_ = new QLabel(this);
  header_->setObjectName(QStringLiteral("PresetPreviewHeader"));
  header_->setWordWrap(true);
  QFont bold = header_->font();
  bold.setBold(true);
  header_->setFont(bold);
  layout->addWidget(header_);

  changes_ = new QPlainTextEdit(this);
  changes_->setObjectName(QStringLiteral("PresetChangesText"));
  changes_->setReadOnly(true);
  changes_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Stretch 1 gives the list the spare height when the dialog grows; the labels keep theirs.
  layout->addWidget(changes_, 1);

  note_ = new QLabel(this);
  note_->setObjectName(QStringLiteral("PresetNoteLabel"));
  note_->setWordWrap(true);
  // Plain text keeps Qt from taking a note with characters such as "<" for rich text.
  note_->setTextFormat(Qt::PlainText);
  layout->addWidget(note_);

  question_ = new QLabel(this);
  question_->setObjectName(QStringLiteral("PresetQuestionLabel"));
  question_->setWordWrap(true);
  layout->addWidget(question_);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  apply_ = new QPushButton(this);
  apply_->setObjectName(QStringLiteral("PresetApplyBtn"));
  // Enter presses the default button, so it accepts.
  apply_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName(QStringLiteral("PresetCancelBtn"));
  buttons->addWidget(apply_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(apply_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void PresetPreviewForm::Show(const QString& presetName, const QStringList& changes, const QString& note) {
  setWindowTitle(tr("Voreinstellung übernehmen"));
  header_->setText(tr("Voreinstellung „%1“ übernehmen").arg(presetName));
  changes_->setPlainText(changes.join(QLatin1Char('\n')));
  note_->setText(note);
  // A hidden label takes no room in the layout, so an empty note leaves no gap.
  note_->setVisible(!note.isEmpty());
  question_->setText(tr(
      "Diese Werte übernehmen? Sie gelten als Änderungen, bis sie gespeichert werden oder die Modifikation "
      "erzeugt wird."));
  apply_->setText(tr("Übernehmen"));
  cancel_->setText(tr("Abbrechen"));
}

}  // namespace quaystead
