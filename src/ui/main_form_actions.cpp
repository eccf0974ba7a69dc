// The main window's own controls along the bottom and its actions: save, create the mod, reset everything,
// help, and the close with its confirmation.

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QStringList>

#include "core/error.h"
#include "core/text.h"
#include "editor/event_log.h"
#include "modgen/mod_generator.h"
#include "ui/clickable_image.h"
#include "ui/editor_panels.h"
#include "ui/game_values_source.h"
#include "ui/image_collection.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/message_form.h"
#include "ui/number_box.h"
#include "ui/panel_widgets.h"
#include "ui/picture_cache.h"
#include "ui/translation.h"
#include "ui/window_scale.h"

namespace quaystead {

namespace {

constexpr SourceText kFullResetHeader =
    TranslatableText("quaystead::MainForm", "Alle Einstellungen zurücksetzen");
constexpr SourceText kFullResetMessage =
    TranslatableText("quaystead::MainForm",
                     "\rDiese Aktion setzt alle Einstellungen auf die \rStandardwerte des Spiels zurück.\r");
// The reset changes the window's values, not the mod the game loads: a player who resets to be rid of the
// mod has to write it again (which then removes it).
constexpr SourceText kFullResetModNote =
    TranslatableText("quaystead::MainForm",
                     "\rDie Modifikation im Spiel bleibt, wie sie geschrieben ist, \rbis Sie „Modifikation "
                     "erzeugen“ wählen.\r");
constexpr SourceText kUnsavedHeader =
    TranslatableText("quaystead::MainForm", "Einstellungen nicht gespeichert");
constexpr SourceText kUnsavedMessage = TranslatableText(
    "quaystead::MainForm",
    "\rEs wurden gegenüber der letzten Speicherung Änderungen vorgenommen.\r\rBeenden verwirft "
    "die gemachten Änderungen und beendet das Programm.\r");

QPushButton* MakeActionButton(QWidget* form, const QString& name, const SourceText& caption,
                              const QRect& geometry) {
  auto* button = panel::PlaceWithCaption<QPushButton>(form, name, caption, geometry);
  // Enter presses the button that has the focus, as the window's buttons do on Windows.
  button->setAutoDefault(true);
  return button;
}

// One of the window's own pictures (a QLabel, or a ClickableImage for an action), drawn at its box's size.
template <typename Image>
Image* MakeArtwork(QWidget* form, const QString& name, const char* picture, const QRect& geometry) {
  auto* image = panel::Place<Image>(form, name, geometry);
  image->setScaledContents(true);
  image->setPixmap(QPixmap::fromImage(LoadPicture(QString::fromLatin1(picture))));
  return image;
}

}  // namespace

void MainForm::CreateActionControls() {
  MakeArtwork<QLabel>(this, QStringLiteral("AnnoImage"), artwork::kTitle, QRect(70, 744, 116, 42));
  MakeArtwork<QLabel>(this, QStringLiteral("LarchwickImg"), artwork::kMakerLabel, QRect(25, 789, 200, 24));

  ClickableImage* fullReset = MakeArtwork<ClickableImage>(this, QStringLiteral("FullResetImg"),
                                                          artwork::kFullReset, QRect(679, 845, 42, 42));
  SetTranslatedToolTip(fullReset, TranslatableText("quaystead::MainForm", "Alles zurücksetzen"));
  connect(fullReset, &ClickableImage::clicked, this, &MainForm::FullResetImgClick);

  QPushButton* save = MakeActionButton(this, QStringLiteral("SaveBtn"),
                                       TranslatableText("quaystead::MainForm", "Modifikationen speichern"),
                                       QRect(743, 845, 201, 42));
  connect(save, &QPushButton::clicked, this, &MainForm::SaveBtnClick);

  QPushButton* createMod = MakeActionButton(this, QStringLiteral("CreateModBtn"),
                                            TranslatableText("quaystead::MainForm", "Modifikation erzeugen"),
                                            QRect(957, 845, 201, 42));
  connect(createMod, &QPushButton::clicked, this, &MainForm::CreateModBtnClick);

  ClickableImage* help = MakeArtwork<ClickableImage>(this, QStringLiteral("HelpImg"), artwork::kHelpButton,
                                                     QRect(1162, 845, 63, 41));
  connect(help, &ClickableImage::clicked, this, &MainForm::HelpImgClick);

  QPushButton* close =
      MakeActionButton(this, QStringLiteral("CloseBtn"), TranslatableText("quaystead::MainForm", "Beenden"),
                       QRect(1230, 845, 224, 42));
  connect(close, &QPushButton::clicked, this, &MainForm::CloseBtnClick);
}

namespace {

// The name of the language the window speaks, with a small triangle after it that says a click opens the
// list of languages.
class LanguageChoiceLabel : public ClickableImage {
 public:
  using ClickableImage::ClickableImage;

  static constexpr int kTriangleRoom = 12;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ClickableImage::paintEvent(event);
    const QRect contents = contentsRect();
    const int textRight = contents.center().x() + fontMetrics().horizontalAdvance(text()) / 2;
    const qreal side = fontMetrics().xHeight() * 0.9;
    const QPointF top(textRight + kTriangleRoom / 2.0, contents.top() + fontMetrics().ascent() - side);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::WindowText));
    painter.drawPolygon(QPolygonF({top, top + QPointF(side, 0), top + QPointF(side / 2, side * 0.8)}));
  }
};

}  // namespace

void MainForm::CreateLanguageSwitch() {
  // Centred below the version number: the name of the language shown, in that language; a click lists every
  // language under its own name, the same in every language.
  languageChoice_ = new LanguageChoiceLabel(this);
  languageChoice_->setObjectName(QStringLiteral("LanguageChoice"));
  languageChoice_->setGeometry(25, 834, 200, 16);
  languageChoice_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The triangle stands in the right margin; the left one keeps the name centred.
  languageChoice_->setContentsMargins(LanguageChoiceLabel::kTriangleRoom, 0,
                                      LanguageChoiceLabel::kTriangleRoom, 0);
  languageChoice_->setCursor(Qt::PointingHandCursor);
  SetTranslatedToolTip(languageChoice_, TranslatableText("quaystead::MainForm", "Sprache"));

  languageMenu_ = new QMenu(this);
  languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
  auto* group = new QActionGroup(languageMenu_);
  for (Language language : Languages()) {
    QAction* choice = languageMenu_->addAction(LanguageName(language));
    choice->setObjectName(QStringLiteral("Language_") + LanguageCode(language));
    choice->setCheckable(true);
    group->addAction(choice);
    connect(choice, &QAction::triggered, this, [this, language] { SwitchLanguage(language); });
  }
  connect(static_cast<ClickableImage*>(languageChoice_), &ClickableImage::clicked, this, [this] {
    // The window's font reaches no window of its own: the menu takes it from here.
    languageMenu_->setFont(font());
    QAction* current = languageMenu_->actions().value(static_cast<int>(CurrentLanguage()));
    languageMenu_->popup(
        languageChoice_->mapToGlobal(QPoint(languageChoice_->width() / 2 - 40, languageChoice_->height())));
    // The keys move on from the language shown.
    languageMenu_->setActiveAction(current);
  });
  ShowLanguageSwitch();
}

void MainForm::ShowLanguageSwitch() {
  languageChoice_->setText(LanguageName(CurrentLanguage()));
  const QList<QAction*> choices = languageMenu_->actions();
  for (int index = 0; index < choices.size(); ++index) {
    choices[index]->setChecked(Languages()[static_cast<std::size_t>(index)] == CurrentLanguage());
  }
}

void MainForm::SwitchLanguage(Language language) {
  if (language == CurrentLanguage()) return;
  UseLanguage(language);
  RunAction([this, language] { services_.RememberLanguage(language); });
}

void MainForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateTexts(this);
    ShowGameNames();
    // The new texts at the window's scale: a check box's text may need more room than in the other language.
    ScaleControls(this, QSize());
    ShowLanguageSwitch();
    ShowResultLine();
    ShowModVerdict();
    ShowPresetMenu();
  }
  QWidget::changeEvent(event);
}

void MainForm::mousePressEvent(QMouseEvent* event) {
  // A press the box itself leaves unhandled (its frame) comes here too: it does not end the edit.
  NumberBox* edited = EnclosingNumberBox(focusWidget(), this);
  if (edited != nullptr && EnclosingNumberBox(childAt(event->position().toPoint()), this) != edited)
    edited->clearFocus();
  QWidget::mousePressEvent(event);
}

void MainForm::setAuxiliaryWindows(MessageForm* messageForm, InfoForm* infoForm) {
  messageForm_ = messageForm;
  infoForm_ = infoForm;
}

bool MainForm::SaveAll() {
  panels_->SavePanels();
  return true;
}

void MainForm::SaveBtnClick() {
  RunAction([this] {
    HideResultLine();
    SaveAll();
    state_.unsavedChanges = false;
    ApplyPendingGameValues();
  });
}

void MainForm::ApplyPendingGameValues() {
  if (gameValues_->ApplyPendingValues()) state_.unsavedChanges = false;
}

void MainForm::CreateModBtnClick() {
  RunAction([this] {
    HideResultLine();
    const QByteArray allPicture = ImageCollection::Program().SourceBytes(QStringLiteral("All"), 128, 128);
    const std::optional<ModGenerationResult> result =
        editor_.CreateMod(std::string(allPicture.constData(), static_cast<std::size_t>(allPicture.size())),
                          [this](const std::vector<std::string>& missing) {
                            QString list;
                            for (const std::string& line : missing)
                              list += "\r" + QString::fromStdString(line);
                            return Confirm(tr("Prüfung der Modifikation"),
                                           tr("Diese Änderungen findet das Spiel nicht: %1").arg(list),
                                           tr("Trotzdem schreiben"));
                          });
    if (!result) return;
    ApplyPendingGameValues();
    // The log of the game's last start says nothing about the mod as it is now.
    UpdateModVerdict();
    ShowCreateResult(*result);
  });
}

void MainForm::FullResetImgClick() {
  RunAction([this] {
    if (!Confirm(Translated(kFullResetHeader), Translated(kFullResetMessage) + Translated(kFullResetModNote),
                 tr("Zurücksetzen")))
      return;
    HideResultLine();
    editor_.FullReset(services_.Template());
    // A start-up that an error ended early left the window unfinished: the reset completes it.
    if (!fontLoaded_) LoadFont();
    if (!windowCompleted_) CompleteWindow();
  });
}

void MainForm::HelpImgClick() {
  // The program block hands the window its help window; a window made without one makes its own.
  if (infoForm_ == nullptr) {
    infoForm_ = new InfoForm(state_.templateFolder, this,
                             [this](const QString& message) { services_.ShowError(message); });
  }
  infoForm_->exec();
}

void MainForm::CloseBtnClick() {
  close();
}

void MainForm::closeEvent(QCloseEvent* event) {
  FormClose(event);
}

void MainForm::FormClose(QCloseEvent* event) {
  if (!state_.unsavedChanges) {
    event->accept();
    return;
  }
  // "Beenden" in the question ends the program without saving; anything else keeps the window and the edits.
  if (Confirm(Translated(kUnsavedHeader), Translated(kUnsavedMessage), tr("Beenden"))) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool MainForm::Confirm(const QString& header, const QString& message, const QString& okCaption) {
  if (messageForm_ == nullptr) messageForm_ = new MessageForm(this);
  messageForm_->setHeader(header);
  messageForm_->setPicture(QPixmap::fromImage(
      ImageCollection::Program().ScaledImage(QStringLiteral("Achtung"), Scaled(64), Scaled(64))));
  messageForm_->setMessage(message);
  messageForm_->setOkButton(okCaption, true);
  messageForm_->setAbortButton(tr("Abbrechen"), true);
  const bool confirmed = messageForm_->exec() == MessageForm::kOkResult;
  ProgramLog().Write("question", (header + QStringLiteral(": ") + message + QStringLiteral(" -> ") +
                                  (confirmed ? okCaption : tr("Abbrechen")))
                                     .toStdString());
  return confirmed;
}

void MainForm::RunAction(const std::function<void()>& action) {
  // The handler ends where the error was raised; UnsavedChanges keeps its value, so a later close still asks.
  try {
    action();
  } catch (const std::exception& error) {
    services_.ShowError(ErrorMessage(error));
  }
}

}  // namespace quaystead
