// The window's two languages: German source texts, the English translation, and the toolkit's own texts.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QWidget>
#include <memory>

#include "startup_fixture.h"
#include "ui/main_form.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

// Every label's and button's text by its objectName (a control without a text is left out).
QMap<QString, QString> ControlTexts(const QWidget& window) {
  QMap<QString, QString> texts;
  for (const QLabel* label : window.findChildren<QLabel*>()) {
    if (!label->text().isEmpty()) texts.insert(label->objectName(), label->text());
  }
  for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->text().isEmpty()) texts.insert(button->objectName(), button->text());
  }
  return texts;
}

class LanguageTest : public StartupFixture {
 protected:
  void TearDown() override { UseLanguage(Language::kGerman); }
};

struct ControlText {
  const char* name;
  const char* german;
  const char* english;
};

constexpr ControlText kControlTexts[] = {
    {"Label1", "Itemgebäude", "Item buildings"},
    {"GuildHouseLabel1", "Handelskammer", "Trade Union"},
    {"TownhallLabel1", "Rathaus", "Town Hall"},
    {"HarbourOfficeLabel1", "Hafenmeisterei", "Harbourmaster"},
    {"LodgeLabel1", "Quartier", "Lodge"},
    {"TownhallUseRadiusValue", "Radius", "Range"},
    {"LodgeUseAreaValue", "Inselweit", "Island-wide"},
    {"Label3", "verwendbare Items", "usable items"},
    {"TownHallUseTownhallItems", "RathausItems", "Town Hall items"},
    {"GuildHouseUseTownhallItems", "Rathaus", "Town Hall"},
    {"PublicBuildingsInfluenceLabel", "Gebäude Einflussbereiche", "Building influence ranges"},
    {"PSBUseForAll", "für alle Gebäude auf ", "all buildings to "},
    {"PSBName0", "Marktplatz AW", "Marketplace OW"},
    {"PSBName14", "Einrichtungshaus", "Furniture Store"},
    {"PSBName31", "Wasserpumpe", "Water Pump"},
    {"KontorPanelLabel", "Warensteuerung", "Goods logistics"},
    {"OilHarbourStorageLabel", "Lagerkapazität Ölhäfen", "Oil harbour storage capacity"},
    {"PierLoadingSpeedLabel", "Pierladegeschwindigkeit  ", "Pier loading speed"},
    {"SaveBtn", "Modifikationen speichern", "Save modifications"},
    {"CreateModBtn", "Modifikation erzeugen", "Create modification"},
    {"CloseBtn", "Beenden", "Quit"},
};

TEST_F(LanguageTest, EveryControlShowsItsTranslationInEnglishAndItsSourceTextInGerman) {
  MainForm window(services_);
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  const QMap<QString, QString> german = ControlTexts(window);
  for (const ControlText& control : kControlTexts) EXPECT_EQ(german.value(control.name), control.german);

  UseLanguage(Language::kEnglish);
  RetranslateTexts(&window);
  const QMap<QString, QString> english = ControlTexts(window);
  for (const ControlText& control : kControlTexts) EXPECT_EQ(english.value(control.name), control.english);
  // Every text a control shows is translated, but for the version number.
  ASSERT_EQ(english.keys(), german.keys());
  for (const QString& name : german.keys()) {
    if (name == "Version") continue;
    EXPECT_NE(english.value(name), german.value(name)) << name.toStdString();
  }
  EXPECT_EQ(window.findChild<QWidget*>("FullResetImg")->toolTip(), "Reset everything");

  UseLanguage(Language::kGerman);
  RetranslateTexts(&window);
  EXPECT_EQ(ControlTexts(window), german);
  EXPECT_EQ(window.findChild<QWidget*>("FullResetImg")->toolTip(), "Alles zurücksetzen");
}

TEST_F(LanguageTest, TheToolkitsOwnTextsFollowTheLanguage) {
  // The folder picker's and the context menus' texts come from Qt's own translations.
  UseLanguage(Language::kGerman);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Suchen in:");
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), "&Kopieren");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
  UseLanguage(Language::kEnglish);
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Look in:");
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
  EXPECT_EQ(Translated(TranslatableText("quaystead::MainForm", "Beenden")), "Quit");
}

TEST(LanguageOfLocale, GermanForEveryGermanLocaleEnglishForEveryOther) {
  for (const char* name : {"de_DE", "de_AT", "de_CH", "de_LU", "de"}) {
    EXPECT_EQ(LanguageOfLocale(name), Language::kGerman) << name;
  }
  for (const char* name : {"en_US", "en_GB", "fr_FR", "nl_NL", "C"}) {
    EXPECT_EQ(LanguageOfLocale(name), Language::kEnglish) << name;
  }
}

}  // namespace
}  // namespace quaystead
