#include "ui/message_form.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>

#include "ui/image_collection.h"
#include "ui/window_scale.h"

namespace quaystead {

namespace {

// Calibri is the face the box is drawn for; where it is missing, its metric twin or a plain sans stands in.
QFont CalibriBold() {
  QFont font;
  font.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(13);
  font.setBold(true);
  return font;
}

QFont HeaderFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  font.setPixelSize(13);
  font.setBold(true);
  font.setItalic(true);
  return font;
}

QWidget* FilledRectangle(QWidget* parent, const QString& name, const QColor& colour) {
  auto* rectangle = new QWidget(parent);
  rectangle->setObjectName(name);
  QPalette palette = rectangle->palette();
  palette.setColor(QPalette::Window, colour);
  rectangle->setPalette(palette);
  rectangle->setAutoFillBackground(true);
  return rectangle;
}

QStringList MessageLines(const QString& text) {
  return QString(text)
      .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .split(QRegularExpression("[\r\n]"));
}

// Design positions of the controls the layout places anew at every showing.
constexpr int kLabelLeft = 105;
constexpr int kLabelTop = 40;
constexpr int kLabelWidening = 30;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 30;
constexpr int kAbortLeft = 16;
constexpr int kRemarkLeft = 5;
// Below this the OK button, whose right edge follows the message, would slide onto "Abbrechen".
constexpr int kMinimumLabelWidth = kAbortLeft + kButtonWidth + 16 + kButtonWidth - kLabelLeft;
// The picture never climbs onto the header bar, however short the message.
constexpr int kRemarkMinimumTop = 31;

}  // namespace

MessageForm::MessageForm(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("MessageForm"));
  setModal(true);
  setFont(CalibriBold());
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);
  resize(647, 195);

  headerBar_ = FilledRectangle(this, QStringLiteral("Shape1"), palette.color(QPalette::Highlight));
  headerBar_->setGeometry(-3, 0, 769, 25);

  headerIcon_ = new QLabel(this);
  headerIcon_->setObjectName(QStringLiteral("Image1"));
  headerIcon_->setGeometry(5, 2, 20, 20);
  headerIcon_->setScaledContents(true);
  headerIcon_->setPixmap(QPixmap(QString::fromLatin1(artwork::kMessageHeader)));

  headerLabel_ = new QLabel(this);
  headerLabel_->setObjectName(QStringLiteral("HeaderLabel"));
  headerLabel_->setTextFormat(Qt::PlainText);
  headerLabel_->setGeometry(36, 4, 300, 20);
  headerLabel_->setFont(HeaderFont());
  headerLabel_->setAttribute(Qt::WA_TranslucentBackground);
  QPalette headerPalette = headerLabel_->palette();
  headerPalette.setColor(QPalette::WindowText, Qt::white);
  headerLabel_->setPalette(headerPalette);

  remarkImage_ = new QLabel(this);
  remarkImage_->setObjectName(QStringLiteral("RemarkImage"));
  remarkImage_->setGeometry(kRemarkLeft, 31, 64, 64);
  remarkImage_->setScaledContents(true);

  messageLabel_ = new QLabel(this);
  messageLabel_->setObjectName(QStringLiteral("MsgBoxLabel"));
  messageLabel_->setGeometry(96, 31, 543, 90);
  messageLabel_->setTextFormat(Qt::PlainText);
  messageLabel_->setWordWrap(false);
  messageLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  messageLabel_->setAttribute(Qt::WA_TranslucentBackground);

  rule_ = FilledRectangle(this, QStringLiteral("Line"), Qt::black);
  rule_->setGeometry(-43, 129, 800, 1);

  abortButton_ = new QPushButton(tr("Abbrechen"), this);
  abortButton_->setObjectName(QStringLiteral("AbortBtn"));
  abortButton_->setGeometry(7, 150, 180, 30);
  connect(abortButton_, &QPushButton::clicked, this, [this] { done(kAbortResult); });

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setGeometry(459, 150, 180, 30);
  // Reachable by the mouse and by the focus the layout gives it, never by Tab.
  okButton_->setFocusPolicy(Qt::ClickFocus);
  connect(okButton_, &QPushButton::clicked, this, [this] { done(kOkResult); });
}

void MessageForm::setHeader(const QString& text) {
  headerLabel_->setText(text);
}

void MessageForm::setPicture(const QPixmap& picture) {
  remarkImage_->setPixmap(picture);
  // The picture comes at the window's scale; the layout below works in the design's pixels.
  const QSize shown = picture.deviceIndependentSize().toSize();
  remarkDesignSize_ = QSize(static_cast<int>(std::lround(shown.width() / WindowScale())),
                            static_cast<int>(std::lround(shown.height() / WindowScale())));
  remarkImage_->resize(shown);
}

void MessageForm::setMessage(const QString& text) {
  message_ = text;
  messageLabel_->setText(MessageLines(text).join(QLatin1Char('\n')));
}

void MessageForm::setOkButton(const QString& caption, bool visible) {
  okButton_->setText(caption);
  okButton_->setVisible(visible);
}

void MessageForm::setAbortButton(const QString& caption, bool visible) {
  abortButton_->setText(caption);
  abortButton_->setVisible(visible);
}

void MessageForm::reject() {
  done(kClosedResult);
}

void MessageForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void MessageForm::FormShow() {
  // Measured from the text each time, never from the label's current size, so a second showing of the same
  // message gives the same layout.
  // Laid out in the design's pixels and font, then drawn at the window's scale.
  const QFontMetrics metrics(DesignFont(messageLabel_));
  const QStringList lines = MessageLines(message_);
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
  const int labelWidth = std::max(widest + kLabelWidening, kMinimumLabelWidth);
  const int labelHeight = static_cast<int>(lines.size()) * metrics.lineSpacing();
  SetDesignGeometry(messageLabel_, QRect(kLabelLeft, kLabelTop, labelWidth, labelHeight));
  const int labelBottom = kLabelTop + labelHeight;

  const int buttonTop = labelBottom + 40;
  SetDesignGeometry(abortButton_, QRect(kAbortLeft, buttonTop, kButtonWidth, kButtonHeight));
  SetDesignGeometry(okButton_,
                    QRect(kLabelLeft + labelWidth - kButtonWidth, buttonTop, kButtonWidth, kButtonHeight));

  const int width = remarkDesignSize_.width() + labelWidth + 48;
  const int height = labelBottom + kButtonHeight + 48;
  setFixedSize(width, height);

  // The bar and the rule keep their design extent and reach across a window that grows wider than it.
  SetDesignGeometry(headerBar_, QRect(-3, 0, std::max(769, width + 6), 25));
  // The rule stays one pixel thick at every scale.
  SetDesignGeometry(rule_, QRect(-43, labelBottom + 32, std::max(800, width + 86), 1));

  SetDesignGeometry(remarkImage_, QRect(QPoint(kRemarkLeft, std::max(height / 2 - 48, kRemarkMinimumTop)),
                                        remarkDesignSize_));
  ScaleControls(this, QSize(width, height));
  if (rule_->height() < 1) rule_->resize(rule_->width(), 1);

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect desktop = screen->geometry();
    move(desktop.left() + std::abs(desktop.width() - this->width()) / 2,
         desktop.top() + std::abs(desktop.height() - this->height()) / 2);
  }

  headerLabel_->raise();
  okButton_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quaystead
