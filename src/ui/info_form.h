#pragma once

#include <filesystem>
#include <functional>

#include <QDialog>

class QEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QTextEdit;

namespace quaystead {

// The help window: shows TemplateFolder's help text in the program's language (Info.txt in German, else
// Info.<code>.txt: Info.en.txt, Info.fr.txt, ...), read afresh at every showing, so edits made in the box
// are gone at the next showing and a full reset shows the shipped text again. It never writes anything.
class InfoForm : public QDialog {
  Q_OBJECT

 public:
  // `reportError` shows a help text that cannot be read as the program's other errors are shown; the box
  // then says so as well.
  InfoForm(std::filesystem::path templateFolder, QWidget* parent = nullptr,
           std::function<void(const QString&)> reportError = {});

  // Info.<code>.txt of the window's language when the folder holds it, else Info.en.txt (a template folder
  // unpacked by an earlier version lacks the newer languages), else Info.txt, the German text (the only one
  // of the oldest folders); Info.txt in German.
  std::filesystem::path helpFile() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormShow();
  void OKBtnClick();

  std::filesystem::path templateFolder_;
  std::function<void(const QString&)> reportError_;
  QLabel* background_ = nullptr;  // Image1
  QTextEdit* infoEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace quaystead
