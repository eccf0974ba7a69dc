#pragma once

#include <QDialog>
#include <QPixmap>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QShowEvent;
class QWidget;

namespace quaystead {

// The program's own modal confirmation box. The caller sets the header, the picture, the message and the two
// button captions, then calls exec(); the window lays itself out around the message at every showing. Only
// kOkResult counts as yes.
class MessageForm : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kOkResult = 1;
  static constexpr int kAbortResult = 9;
  // Closed without either button (Escape, the system's close command).
  static constexpr int kClosedResult = 2;

  explicit MessageForm(QWidget* parent = nullptr);

  void setHeader(const QString& text);
  // Shown at the picture's own size at the left of the message.
  void setPicture(const QPixmap& picture);
  // Lines break only at the line breaks in the text; CR, LF and CR LF each count as one.
  void setMessage(const QString& text);
  void setOkButton(const QString& caption, bool visible = true);
  void setAbortButton(const QString& caption, bool visible = true);

  QString message() const { return message_; }

  // Anything but a button press ends the modal showing with kClosedResult.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The layout around the current message, run at every showing.
  void FormShow();

  QString message_;
  QWidget* headerBar_ = nullptr;  // Shape1
  QLabel* headerIcon_ = nullptr;  // Image1
  QLabel* headerLabel_ = nullptr;
  QLabel* remarkImage_ = nullptr;
  QSize remarkDesignSize_{64, 64};  // the picture's size in the design's pixels
  QLabel* messageLabel_ = nullptr;  // MsgBoxLabel
  QWidget* rule_ = nullptr;         // Line
  QPushButton* abortButton_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace quaystead
