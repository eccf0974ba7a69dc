// The window's two languages: German source texts, the English translation, and the toolkit's own texts.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPainter>
#include <QWidget>
#include <memory>
#include <vector>

#include <QStringList>
#include <QTest>

#include "environment/game_location.h"
#include "platform/platform.h"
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

  static std::string RecordedLanguage() {
    const platform::RegistryKey record(platform::RegistryHive::CurrentUser, environment::kRecordKeyPath,
                                       platform::RegistryAccess::Read, false);
    return record.ReadString("Language");
  }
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
    {"LodgeUseAreaValue", "Inselweit", "Island"},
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

const QStringList kSameInBothLanguages = {"Version", "LanguageGerman", "LanguageSeparator",
                                          "LanguageEnglish"};

TEST_F(LanguageTest, EveryControlShowsItsTranslationInEnglishAndItsSourceTextInGerman) {
  MainForm window(services_);
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  const QMap<QString, QString> german = ControlTexts(window);
  for (const ControlText& control : kControlTexts) EXPECT_EQ(german.value(control.name), control.german);

  // The window shows every text anew when the language changes.
  UseLanguage(Language::kEnglish);
  const QMap<QString, QString> english = ControlTexts(window);
  for (const ControlText& control : kControlTexts) EXPECT_EQ(english.value(control.name), control.english);
  // Every text a control shows is translated, but for the version number and the names of the languages.
  ASSERT_EQ(english.keys(), german.keys());
  for (const QString& name : german.keys()) {
    if (kSameInBothLanguages.contains(name)) continue;
    EXPECT_NE(english.value(name), german.value(name)) << name.toStdString();
  }
  EXPECT_EQ(window.findChild<QWidget*>("FullResetImg")->toolTip(), "Reset everything");

  UseLanguage(Language::kGerman);
  EXPECT_EQ(ControlTexts(window), german);
  EXPECT_EQ(window.findChild<QWidget*>("FullResetImg")->toolTip(), "Alles zurücksetzen");
}

TEST_F(LanguageTest, TheSwitchChangesEveryTextAtOnceAndTheRecordKeepsTheChoice) {
  MainForm window(services_);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QMap<QString, QString> german = ControlTexts(window);
  auto* germanChoice = window.findChild<QLabel*>("LanguageGerman");
  auto* englishChoice = window.findChild<QLabel*>("LanguageEnglish");
  ASSERT_NE(germanChoice, nullptr);
  ASSERT_NE(englishChoice, nullptr);
  EXPECT_TRUE(germanChoice->font().bold());
  EXPECT_FALSE(englishChoice->font().bold());

  QTest::mouseClick(englishChoice, Qt::LeftButton);
  EXPECT_EQ(CurrentLanguage(), Language::kEnglish);
  const QMap<QString, QString> english = ControlTexts(window);
  for (const ControlText& control : kControlTexts) EXPECT_EQ(english.value(control.name), control.english);
  EXPECT_TRUE(englishChoice->font().bold());
  EXPECT_FALSE(germanChoice->font().bold());
  EXPECT_EQ(RecordedLanguage(), "en");
  EXPECT_EQ(StartupLanguage(), Language::kEnglish) << "the next start opens in English";
  EXPECT_THAT(services_.standardErrors, testing::IsEmpty());

  QTest::mouseClick(germanChoice, Qt::LeftButton);
  EXPECT_EQ(ControlTexts(window), german);
  EXPECT_EQ(RecordedLanguage(), "de");
  EXPECT_EQ(StartupLanguage(), Language::kGerman);
}

TEST_F(LanguageTest, WithoutAChoiceInTheRecordTheSystemsLanguageStands) {
  WriteRegistry(
      "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
      "<Value name=\"Language\">fr</Value></Key>");
  EXPECT_EQ(StartupLanguage(), SystemLanguage());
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

// Where a label's text leaves ink when drawn as the label draws it: the rectangle of every painted pixel, in
// the label's own coordinates, even outside the label (which would cut it off).
QRect InkOfText(const QLabel& label) {
  constexpr int kMargin = 20;
  QImage canvas(label.width() + 2 * kMargin, label.height() + 2 * kMargin,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    const QRect contents = label.contentsRect().translated(kMargin, kMargin);
    const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    painter.drawText(contents.adjusted(label.margin(), label.margin(), -label.margin(), -label.margin()),
                     flags, label.text());
  }
  QRect ink;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      if (qAlpha(line[x]) > 24) ink |= QRect(x - kMargin, y - kMargin, 1, 1);
    }
  }
  return ink;
}

// The controls a text must keep clear of: every other visible control of the window with a frame, a picture
// or a text, but for the background.
std::vector<QRect> Neighbours(const QWidget& window, const QWidget& except) {
  std::vector<QRect> rectangles;
  for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == &except || !control->isVisibleTo(&window) || control->objectName() == "BackImage")
      continue;
    if (const auto* label = qobject_cast<const QLabel*>(control);
        label != nullptr && label->text().isEmpty() && label->pixmap().isNull()) {
      continue;
    }
    rectangles.push_back(control->geometry());
  }
  return rectangles;
}

// In both languages every text fits its control: a label's text leaves no ink above or below the label (which
// would cut it) and keeps 4 pixels from every control beside it; a button's text with the button's own frame
// and indicator fits the button's width.
TEST_F(LanguageTest, EveryTextFitsItsControlInBothLanguages) {
  constexpr int kClearance = 4;
  MainForm window(services_);
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  for (Language language : {Language::kGerman, Language::kEnglish}) {
    UseLanguage(language);
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->pixmap().isNull() || label->parentWidget() != &window) continue;
      const QRect ink = InkOfText(*label);
      const std::string name = label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"";
      EXPECT_GE(ink.top(), 0) << name << ": cut at the top";
      EXPECT_LT(ink.bottom(), label->height()) << name << ": cut at the bottom";
      // A glyph's edge may reach one pixel beyond its advance.
      EXPECT_GE(ink.left(), -1) << name << ": cut at the left";
      EXPECT_LE(ink.right(), label->width()) << name << ": cut at the right";
      const QRect clearance = ink.translated(label->pos()).adjusted(-kClearance, 0, kClearance, 0);
      for (const QRect& neighbour : Neighbours(window, *label)) {
        EXPECT_FALSE(clearance.intersects(neighbour))
            << name << " runs into the control at " << neighbour.x() << "," << neighbour.y();
      }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      EXPECT_LE(button->sizeHint().width(), button->width())
          << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
    }
  }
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
