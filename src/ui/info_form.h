#pragma once

#include <filesystem>

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;
class QTextEdit;

namespace quaystead {

// The help window: shows TemplateFolder's Info.txt, read afresh at every showing, so edits made in the box
// are gone at the next showing and a full reset shows the shipped text again. It never writes anything.
class InfoForm : public QDialog {
  Q_OBJECT

 public:
  InfoForm(std::filesystem::path templateFolder, QWidget* parent = nullptr);

  std::filesystem::path helpFile() const { return templateFolder_ / "Info.txt"; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormShow();
  void OKBtnClick();

  std::filesystem::path templateFolder_;
  QLabel* background_ = nullptr;  // Image1
  QTextEdit* infoEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace quaystead
