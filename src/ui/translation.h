#pragma once

#include <QString>
#include <exception>
#include <vector>

#include "core/message.h"

class QWidget;

namespace quaystead {

// The text in the language the program shows now.
QString Translated(const SourceText& source);
// The message in the language the program shows now: each source text in it translated, the placeholders
// filled with the arguments.
QString Translated(const Message& message);
// The message of a failure in the language the program shows now: a quaystead::Error's message translated,
// any other exception's text as it stands.
QString ErrorMessage(const std::exception& error);

// Shows the translated text on a label, a button, a group box's title or a window's title, and remembers the
// source text, so that RetranslateTexts shows it again in another language.
void SetTranslatedText(QWidget* widget, const SourceText& source);
void SetTranslatedToolTip(QWidget* widget, const SourceText& source);
// Shows a text that is no translation of the program's (a name as the game gives it) and forgets the source
// text remembered before, so that RetranslateTexts leaves it.
void SetUntranslatedText(QWidget* widget, const QString& text);

// Shows every remembered text of the widget and its children in the program's current language. Labels sized
// to their text are sized to the new text.
void RetranslateTexts(QWidget* root);

// The languages the window speaks. German is the language of the source texts.
enum class Language {
  kGerman,
  kEnglish,
  kFrench,
  kItalian,
  kSpanish,
  kPolish,
  kRussian,
  kBrazilianPortuguese
};

// Every language the window speaks, in the order the language choice lists them.
const std::vector<Language>& Languages();

// The language as its own speakers name it ("Deutsch", "Polski"): the same in every language of the window.
QString LanguageName(Language language);

// The language of the locale when the window speaks it (German for Germany, Austria, Switzerland, ...; the
// Brazilian Portuguese translation for every Portuguese locale), English for every other.
Language LanguageOfLocale(const QString& localeName);
Language SystemLanguage();
// "de", "en", "fr", "it", "es", "pl", "ru" or "pt_BR", as the record stores the choice and the translation
// files are named; ParseLanguage is false for anything else.
QString LanguageCode(Language language);
bool ParseLanguage(const QString& code, Language& language);

// Installs the program's and the toolkit's translations for the language (replacing the ones before), which
// sends every widget a LanguageChange event.
void UseLanguage(Language language);
Language CurrentLanguage();

}  // namespace quaystead
