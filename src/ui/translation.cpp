/*
 * Shows the program's texts in a chosen language and lets that language change while windows are
 * open. Setting a translated text stores its source on the widget itself as dynamic properties,
 * and retranslating a window reads them back, so no separate list of widgets is kept. UseLanguage
 * swaps the two translators held in one shared static object, and every lookup goes through
 * QCoreApplication to whichever are installed. RetranslateTexts therefore has to run after the
 * switch, not before it.
 */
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

// Keys of the dynamic properties. A valid source property is what marks a widget's text or tool
// tip for retranslation.
constexpr char kTextContext[] = "quaysteadTextContext";
constexpr char kTextSource[] = "quaysteadTextSource";
constexpr char kToolTipContext[] = "quaysteadToolTipContext";
constexpr char kToolTipSource[] = "quaysteadToolTipSource";

// The languages with their codes and their speakers' names for them. The embedded translations
// (resources/CMakeLists.txt) are named after the codes: the program's quaystead_<code>.qm, the toolkit's
// qtbase_<code>.qm; they are stored uncompressed, so the translators read them in place instead of copying
// them.
struct LanguageEntry {
  Language language;
  const char* code;
  const char* ownName;  // UTF-8
  QLocale::Language locale;
};

// The order matters: Languages() hands it on, and the first row is EntryOf's fallback. A new
// Language needs a row here, or it is shown as German.
constexpr LanguageEntry kLanguages[] = {
    {Language::kGerman, "de", "Deutsch", QLocale::German},
    {Language::kEnglish, "en", "English", QLocale::English},
    {Language::kFrench, "fr", "Français", QLocale::French},
    {Language::kItalian, "it", "Italiano", QLocale::Italian},
    {Language::kSpanish, "es", "Español", QLocale::Spanish},
    {Language::kPolish, "pl", "Polski", QLocale::Polish},
    {Language::kRussian, "ru", "Русский", QLocale::Russian},
    {Language::kBrazilianPortuguese, "pt_BR", "Português (Brasil)", QLocale::Portuguese},
};

const LanguageEntry& EntryOf(Language language) {
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.language == language) return entry;
  }
  return kLanguages[0];
}

struct Translators {
  QTranslator program;
  QTranslator toolkit;
  bool programInstalled = false;
  bool toolkitInstalled = false;
  // German matches the state before any UseLanguage call: with no translator installed, the source
  // texts show as written.
  Language language = Language::kGerman;
};

Translators& Installed() {
  static Translators translators;
  return translators;
}

// A widget that is no label, button or group box gets the text as its window title, so on another
// kind of control it would not appear inside the control.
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

// The temporary byte arrays live until the call returns, so the pointers stay valid. Without a
// matching translation the source text itself comes back.
QString TranslatedFrom(const QVariant& context, const QVariant& source) {
  return QCoreApplication::translate(context.toByteArray().constData(), source.toByteArray().constData());
}

void Retranslate(QWidget* widget) {
  const QVariant source = widget->property(kTextSource);
  if (source.isValid()) {
    ShowText(widget, TranslatedFrom(widget->property(kTextContext), source));
    // Sizing has to follow ShowText, since adjustSize measures the text the widget holds at that
    // moment.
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
  // QByteArray copies the characters, so the widget does not depend on how long the source's
  // pointers live.
  widget->setProperty(kTextContext, QByteArray(source.context));
  widget->setProperty(kTextSource, QByteArray(source.text));
  ShowText(widget, Translated(source));
}

void SetUntranslatedText(QWidget* widget, const QString& text) {
  // An invalid QVariant removes a dynamic property, so Retranslate's isValid check then skips the
  // text. A remembered tool tip is kept.
  widget->setProperty(kTextContext, QVariant());
  widget->setProperty(kTextSource, QVariant());
  ShowText(widget, text);
}

void SetTranslatedToolTip(QWidget* widget, const SourceText& source) {
  widget->setProperty(kToolTipContext, QByteArray(source.context));
  widget->setProperty(kToolTipSource, QByteArray(source.text));
  widget->setToolTip(Translated(source));
}

void RetranslateTexts(QWidget* root) {
  // findChildren returns descendants at every depth but not the root, whose own title or text is
  // handled here.
  Retranslate(root);
  for (QWidget* child : root->findChildren<QWidget*>()) Retranslate(child);
}

const std::vector<Language>& Languages() {
  static const std::vector<Language> languages = [] {
    std::vector<Language> all;
    for (const LanguageEntry& entry : kLanguages) all.push_back(entry.language);
    return all;
  }();
  return languages;
}

QString LanguageName(Language language) {
  return QString::fromUtf8(EntryOf(language).ownName);
}

Language LanguageOfLocale(const QString& localeName) {
  // Only the language part counts: "de_AT" finds the German row, while "sv_SE" finds none and
  // gives English, unlike EntryOf's German fallback.
  const QLocale::Language spoken = QLocale(localeName).language();
  for (const LanguageEntry& entry : kLanguages) {
    if (entry.locale == spoken) return entry.language;
  }
  return Language::kEnglish;
}

Language SystemLanguage() {
  return LanguageOfLocale(QLocale::system().name());
}

QString LanguageCode(Language language) {
  return QString::fromLatin1(EntryOf(language).code);
}

bool ParseLanguage(const QString& code, Language& language) {
  for (const LanguageEntry& entry : kLanguages) {
    // Case is ignored but the whole code must match: "PT_br" is accepted, "pt" is not. On failure
    // the caller's language is left unchanged.
    if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0) {
      language = entry.language;
      return true;
    }
  }
  return false;
}

void UseLanguage(Language language) {
  Translators& translators = Installed();
  // The same two translator objects are loaded again below, so they are taken out first. Clearing
  // the flags keeps a failed load from leaving a translator marked as installed.
  if (translators.programInstalled) QCoreApplication::removeTranslator(&translators.program);
  if (translators.toolkitInstalled) QCoreApplication::removeTranslator(&translators.toolkit);
  translators.programInstalled = false;
  translators.toolkitInstalled = false;
  // Recorded before loading, so CurrentLanguage reports the choice even when a translation file
  // fails to load.
  translators.language = language;
  const QString code = LanguageCode(language);
  // German needs no translator of the program's own texts: they are written in German.
  if (language != Language::kGerman &&
      translators.program.load(QStringLiteral(":/translations/quaystead_%1.qm").arg(code))) {
    translators.programInstalled = QCoreApplication::installTranslator(&translators.program);
  }
  // Loaded for German too, since Qt's own texts are not written in German, and independently of
  // whether the program's translation loaded.
  if (translators.toolkit.load(QStringLiteral(":/translations/qtbase_%1.qm").arg(code))) {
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
