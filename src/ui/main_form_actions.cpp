// The main window's own controls along the bottom and its actions: save, create the mod, reset everything,
// help, and the close with its confirmation.

#include <exception>
#include <string>

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "core/error.h"
#include "core/text.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "ui/clickable_image.h"
#include "ui/editor_panels.h"
#include "ui/image_collection.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/message_form.h"
#include "ui/picture_cache.h"
#include "ui/translation.h"

namespace quaystead {

namespace {

constexpr SourceText kFullResetHeader =
    TranslatableText("quaystead::MainForm", "Alle Einstellungen zurücksetzen");
constexpr SourceText kFullResetMessage =
    TranslatableText("quaystead::MainForm",
                     "\rDiese Aktion setzt alle Einstellungen auf die \rStandardwerte des Spiels zurück.\r");
constexpr SourceText kUnsavedHeader =
    TranslatableText("quaystead::MainForm", "Einstellungen nicht gespeichert");
constexpr SourceText kUnsavedMessage = TranslatableText(
    "quaystead::MainForm",
    "\rEs wurden gegenüber der letzten Speicherung Änderungen vorgenommen.\r\rBeenden verwirft "
    "die gemachten Änderungen und beendet das Programm.\r");

QPushButton* MakeActionButton(QWidget* form, const QString& name, const SourceText& caption,
                              const QRect& geometry) {
  auto* button = new QPushButton(form);
  SetTranslatedText(button, caption);
  button->setObjectName(name);
  button->setGeometry(geometry);
  // Skipped by Tab; Enter presses the button that has the focus, as the window's buttons do on Windows.
  button->setFocusPolicy(Qt::ClickFocus);
  button->setAutoDefault(true);
  return button;
}

ClickableImage* MakeActionImage(QWidget* form, const QString& name, const char* picture,
                                const QRect& geometry) {
  auto* image = new ClickableImage(form);
  image->setObjectName(name);
  image->setGeometry(geometry);
  image->setScaledContents(true);
  image->setPixmap(QPixmap::fromImage(LoadPicture(QString::fromLatin1(picture))));
  return image;
}

QLabel* MakePicture(QWidget* form, const QString& name, const char* picture, const QRect& geometry) {
  auto* image = new QLabel(form);
  image->setObjectName(name);
  image->setGeometry(geometry);
  image->setScaledContents(true);
  image->setPixmap(QPixmap::fromImage(LoadPicture(QString::fromLatin1(picture))));
  return image;
}

}  // namespace

void MainForm::CreateActionControls() {
  MakePicture(this, QStringLiteral("AnnoImage"), artwork::kTitle, QRect(70, 785, 116, 42));
  MakePicture(this, QStringLiteral("LarchwickImg"), artwork::kMakerLabel, QRect(25, 830, 200, 24));

  ClickableImage* fullReset =
      MakeActionImage(this, QStringLiteral("FullResetImg"), artwork::kFullReset, QRect(679, 845, 42, 42));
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

  ClickableImage* help =
      MakeActionImage(this, QStringLiteral("HelpImg"), artwork::kHelpButton, QRect(1162, 845, 63, 41));
  connect(help, &ClickableImage::clicked, this, &MainForm::HelpImgClick);

  QPushButton* close =
      MakeActionButton(this, QStringLiteral("CloseBtn"), TranslatableText("quaystead::MainForm", "Beenden"),
                       QRect(1230, 845, 224, 42));
  connect(close, &QPushButton::clicked, this, &MainForm::CloseBtnClick);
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
    SaveAll();
    state_.unsavedChanges = false;
  });
}

void MainForm::CreateModBtnClick() {
  RunAction([this] {
    SaveAll();
    ModGenerationInput input;
    input.modsFolder = state_.modsFolder;
    input.templateFolder = state_.templateFolder;
    const QByteArray allPicture = ImageCollection::Program().SourceBytes(QStringLiteral("All"), 128, 128);
    input.allImagePng.assign(allPicture.constData(), static_cast<std::size_t>(allPicture.size()));
    GenerateMod(panels_->TakeEditorValues(), input);
    state_.unsavedChanges = false;
  });
}

void MainForm::FullResetImgClick() {
  RunAction([this] {
    if (!Confirm(Translated(kFullResetHeader), Translated(kFullResetMessage), tr("Zurücksetzen"))) return;
    // Without its trailing delimiter, so that a template folder that is a link is removed as the link and the
    // folder it points to is left alone.
    std::filesystem::path templateFolder = state_.templateFolder;
    if (!templateFolder.has_filename()) templateFolder = templateFolder.parent_path();
    std::error_code linkTest;
    if (platform::FolderExists(templateFolder) || std::filesystem::is_symlink(templateFolder, linkTest)) {
      platform::DeleteFolderTree(templateFolder);
      if (platform::FolderExists(templateFolder)) {
        throw Error(tr("Der Ordner \"%1\" konnte nicht gelöscht werden. Die Einstellungen wurden nicht "
                       "zurückgesetzt.")
                        .arg(QString::fromStdString(PathToUtf8(state_.templateFolder)))
                        .toStdString());
      }
    }
    // A failed unpacking has shown its own box; the reset goes on with what the folder then holds.
    services_.UnpackTemplate(state_.programFolder);
    panels_->ReloadPanels();
    SaveAll();
    state_.unsavedChanges = false;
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
  messageForm_->setPicture(
      QPixmap::fromImage(ImageCollection::Program().ScaledImage(QStringLiteral("Achtung"), 64, 64)));
  messageForm_->setMessage(message);
  messageForm_->setOkButton(okCaption, true);
  messageForm_->setAbortButton(tr("Abbrechen"), true);
  return messageForm_->exec() == MessageForm::kOkResult;
}

void MainForm::RunAction(const std::function<void()>& action) {
  // The handler ends where the error was raised; UnsavedChanges keeps its value, so a later close still asks.
  try {
    action();
  } catch (const std::exception& error) {
    services_.ShowError(QString::fromUtf8(error.what()));
  }
}

}  // namespace quaystead
