#include "ui/info_form.h"

#include <optional>
#include <string>
#include <utility>

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>

#include "core/text.h"
#include "editor/event_log.h"
#include "editor/help_text.h"
#include "ui/image_collection.h"
#include "ui/panel_widgets.h"
#include "ui/qt_text.h"
#include "ui/translation.h"
#include "ui/window_placement.h"
#include "ui/window_scale.h"

namespace quaystead {

namespace {

constexpr int kClientWidth = 686;
constexpr int kClientHeight = 901;

QFont HeuristicaBold() {
  QFont font(QStringLiteral("Heuristica"));
  font.setPixelSize(15);
  font.setBold(true);
  return font;
}

}  // namespace

InfoForm::InfoForm(std::filesystem::path templateFolder, QWidget* parent,
                   std::function<void(const QString&)> reportError)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      templateFolder_(std::move(templateFolder)),
      reportError_(std::move(reportError)) {
  setObjectName(QStringLiteral("InfoForm"));
  setWindowTitle(QStringLiteral("Quaystead"));
  setModal(true);
  QFont windowFont;
  windowFont.setFamilies(
      {QStringLiteral("Segoe UI"), QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
  windowFont.setPixelSize(15);
  windowFont.setBold(true);
  setFont(windowFont);
  // The layout's client area; the title bar and the border come on top of it.
  setFixedSize(kClientWidth, kClientHeight);
  // Each showing centres the window with its frame over the main window, or the screen without one.
  new FramePlacement(this, QSize(), QSize(), [this] {
    if (const QWidget* owner = parentWidget(); owner && owner->isVisible())
      return owner->window()->frameGeometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
  });

  // The parchment is decoded at the first showing: the window is made at start-up, and most starts never
  // open it.
  background_ = new QLabel(this);
  background_->setObjectName(QStringLiteral("Image1"));
  background_->setGeometry(0, 0, 1602, 1040);
  background_->lower();

  auto* heading = new QLabel(this);
  heading->setObjectName(QStringLiteral("AnleitungLabel"));
  heading->setFont(HeuristicaBold());
  heading->move(17, 8);
  SetTranslatedText(heading, TranslatableText("quaystead::InfoForm", "Anleitung"));
  heading->setProperty(panel::kFitsItsTextProperty, true);
  heading->adjustSize();

  infoEdit_ = new QTextEdit(this);
  infoEdit_->setObjectName(QStringLiteral("InfoEdit"));
  infoEdit_->setGeometry(5, 29, 676, 822);
  infoEdit_->setFrameShape(QFrame::NoFrame);
  infoEdit_->setAcceptRichText(false);
  infoEdit_->setFont(HeuristicaBold());
  infoEdit_->document()->setDefaultFont(HeuristicaBold());
  infoEdit_->document()->setDocumentMargin(6);
  infoEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  infoEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette editPalette = infoEdit_->palette();
  editPalette.setColor(QPalette::Base, QColor(208, 181, 134));
  editPalette.setColor(QPalette::Text, Qt::black);
  infoEdit_->setPalette(editPalette);
  infoEdit_->setPlainText(QStringLiteral("InfoEdit"));

  okButton_ = new QPushButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("OKBtn"));
  okButton_->setGeometry(496, 860, 185, 33);
  okButton_->setFont(HeuristicaBold());
  connect(okButton_, &QPushButton::clicked, this, &InfoForm::OKBtnClick);

  // On a screen too small for the main window this window is drawn at the same scale.
  ScaleControls(this, QSize(kClientWidth, kClientHeight));
  infoEdit_->document()->setDefaultFont(ScaledFont(HeuristicaBold()));
}

std::filesystem::path InfoForm::helpFile() const {
  return HelpFile(templateFolder_, LanguageCode(CurrentLanguage()).toStdString());
}

void InfoForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateTexts(this);
  QDialog::changeEvent(event);
}

void InfoForm::showEvent(QShowEvent* event) {
  FormShow();
  QDialog::showEvent(event);
}

void InfoForm::FormShow() {
  if (background_->pixmap().isNull()) {
    const QPixmap parchment(QString::fromLatin1(artwork::kHelpBackground));
    if (!parchment.isNull()) {
      // At the window's scale the parchment is made smaller from its source once.
      background_->setPixmap(
          WindowScale() < 1.0
              ? parchment.scaled(Scaled(parchment.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              : parchment);
      background_->resize(Scaled(parchment.size()));
    }
  }

  const std::optional<std::string> helpText = ReadHelpText(helpFile());
  QString text = helpText ? QString::fromStdString(*helpText) : QString();
  if (!helpText) {
    text = tr("Die Anleitung konnte nicht gelesen werden:\n%1").arg(PathText(helpFile()));
    // Once the window is up, so that the error box stands in front of it.
    if (reportError_) {
      QTimer::singleShot(
          0, this,
          [this, message = tr("Die Anleitung „%1“ konnte nicht gelesen werden.").arg(PathText(helpFile()))] {
            reportError_(message);
          });
    }
  }
  // The file a player attaches to a report.
  if (const std::filesystem::path log = ProgramLog().file(); !log.empty()) {
    text += QStringLiteral("\n\n") + tr("Protokoll für Fehlerberichte: %1").arg(PathText(log));
  }
  infoEdit_->setPlainText(text);
  infoEdit_->moveCursor(QTextCursor::Start);

  okButton_->setFocus(Qt::OtherFocusReason);
}

void InfoForm::OKBtnClick() {
  accept();
}

}  // namespace quaystead
