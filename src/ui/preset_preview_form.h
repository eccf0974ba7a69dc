#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quaystead {

// What applying a preset would change, one line for each value ("Rathaus: Radius 17 → 40", scrolled when
// long), a note when there is one, and the question: "Übernehmen" accepts, "Abbrechen" and the close box
// reject.
class PresetPreviewForm : public QDialog {
  Q_OBJECT

 public:
  explicit PresetPreviewForm(QWidget* parent = nullptr);

  void Show(const QString& presetName, const QStringList& changes, const QString& note);

 private:
  QLabel* header_ = nullptr;
  QPlainTextEdit* changes_ = nullptr;
  QLabel* note_ = nullptr;
  QLabel* question_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace quaystead
