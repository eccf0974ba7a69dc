#include "ui/translation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTranslator>
#include <QVariant>
#include <QWidget>

#include "core/error.h"
#include "ui/panel_widgets.h"

namespace quaystead {

namespace {

constexpr char kTextContext[] = "quaysteadTextContext";
constexpr char kTextSource[] = "quaysteadTextSource";
constexpr char kToolTipContext[] = "quaysteadToolTipContext";
constexpr char kToolTipSource[] = "quaysteadToolTipSource";

// The embedded translations (resources/CMakeLists.txt). Stored uncompressed, so the translators read them in
// place instead of copying them.
constexpr char kProgramEnglish[] = ":/translations/quaystead_en.qm";
constexpr char kToolkitGerman[] = ":/translations/qtbase_de.qm";
constexpr char kToolkitEnglish[] = ":/translations/qtbase_en.qm";

struct Translators {
  QTranslator program;
  QTranslator toolkit;
  bool programInstalled = false;
  bool toolkitInstalled = false;
  Language language = Language::kGerman;
};

Translators& Installed() {
  static Translators translators;
  return translators;
}

void ShowText(QWidget* widget, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    button->setText(text);
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    box->setTitle(text);
  } else {
    widget->setWindowTitle(text);
  }
}

QString TranslatedFrom(const QVariant& context, const QVariant& source) {
  return QCoreApplication::translate(context.toByteArray().constData(), source.toByteArray().constData());
}

void Retranslate(QWidget* widget) {
  const QVariant source = widget->property(kTextSource);
  if (source.isValid()) {
    ShowText(widget, TranslatedFrom(widget->property(kTextContext), source));
    if (widget->property(panel::kFitsItsTextProperty).toBool()) widget->adjustSize();
    if (auto* label = qobject_cast<QLabel*>(widget)) panel::FitLongText(label);
  }
  const QVariant tipSource = widget->property(kToolTipSource);
  if (tipSource.isValid()) widget->setToolTip(TranslatedFrom(widget->property(kToolTipContext), tipSource));
}

}  // namespace

QString Translated(const SourceText& source) {
  return QCoreApplication::translate(source.context, source.text);
}

QString Translated(const Message& message) {
  return QString::fromStdString(
      ComposeMessage(message, [](const SourceText& source) { return Translated(source).toStdString(); }));
}

QString ErrorMessage(const std::exception& error) {
  return Translated(MessageOf(error));
}

void SetTranslatedText(QWidget* widget, const SourceText& source) {
  widget->setProperty(kTextContext, QByteArray(source.context));
  widget->setProperty(kTextSource, QByteArray(source.text));
  ShowText(widget, Translated(source));
}

void SetTranslatedToolTip(QWidget* widget, const SourceText& source) {
  widget->setProperty(kToolTipContext, QByteArray(source.context));
  widget->setProperty(kToolTipSource, QByteArray(source.text));
  widget->setToolTip(Translated(source));
}

void RetranslateTexts(QWidget* root) {
  Retranslate(root);
  for (QWidget* child : root->findChildren<QWidget*>()) Retranslate(child);
}

Language LanguageOfLocale(const QString& localeName) {
  return QLocale(localeName).language() == QLocale::German ? Language::kGerman : Language::kEnglish;
}

Language SystemLanguage() {
  return QLocale::system().language() == QLocale::German ? Language::kGerman : Language::kEnglish;
}

QString LanguageCode(Language language) {
  return language == Language::kGerman ? QStringLiteral("de") : QStringLiteral("en");
}

bool ParseLanguage(const QString& code, Language& language) {
  if (code.compare(QLatin1String("de"), Qt::CaseInsensitive) == 0) {
    language = Language::kGerman;
    return true;
  }
  if (code.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0) {
    language = Language::kEnglish;
    return true;
  }
  return false;
}

void UseLanguage(Language language) {
  Translators& translators = Installed();
  if (translators.programInstalled) QCoreApplication::removeTranslator(&translators.program);
  if (translators.toolkitInstalled) QCoreApplication::removeTranslator(&translators.toolkit);
  translators.programInstalled = false;
  translators.toolkitInstalled = false;
  translators.language = language;
  // German needs no translator of the program's own texts: they are written in German.
  if (language == Language::kEnglish && translators.program.load(QString::fromLatin1(kProgramEnglish))) {
    translators.programInstalled = QCoreApplication::installTranslator(&translators.program);
  }
  const char* toolkit = language == Language::kGerman ? kToolkitGerman : kToolkitEnglish;
  if (translators.toolkit.load(QString::fromLatin1(toolkit))) {
    translators.toolkitInstalled = QCoreApplication::installTranslator(&translators.toolkit);
  }
  // The application posts the windows their LanguageChange; delivered now, every text has changed when this
  // returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

Language CurrentLanguage() {
  return Installed().language;
}

}  // namespace quaystead
