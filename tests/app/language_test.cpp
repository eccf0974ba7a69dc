// The window's languages: German source texts, the translations, the choice, and the toolkit's own texts.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <QStringList>
#include <QTest>

#include "environment/game_location.h"
#include "language_choice.h"
#include "platform/platform.h"
#include "startup_fixture.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/message_form.h"
#include "ui/translation.h"
#include "ui/window_scale.h"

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
  void TearDown() override {
    UseLanguage(Language::kGerman);
    SetWindowScale(1.0);
  }

  static std::string RecordedLanguage() {
    const platform::RegistryKey record(platform::RegistryHive::CurrentUser, environment::kRecordKeyPath,
                                       platform::RegistryAccess::Read, false);
    return record.ReadString("Language");
  }
};

constexpr Language kEveryLanguage[] = {
    Language::kGerman,  Language::kEnglish, Language::kFrench,  Language::kItalian,
    Language::kSpanish, Language::kPolish,  Language::kRussian, Language::kBrazilianPortuguese};
constexpr std::size_t kLanguageCount = std::size(kEveryLanguage);

std::string CodeOf(Language language) {
  return LanguageCode(language).toStdString();
}

// A control's text in every language, in the order of kEveryLanguage.
struct ControlText {
  const char* name;
  std::array<const char*, kLanguageCount> texts;
};

constexpr ControlText kControlTexts[] = {
    {"Label1",
     {"Itemgebäude", "Item buildings", "Bâtiments à objets", "Edifici con oggetti", "Edificios de objetos",
      "Budynki z przedmiotami", "Здания с предметами", "Edifícios de itens"}},
    {"GuildHouseLabel1",
     {"Handelskammer", "Trade Union", "Syndicat", "Sindacato", "Sindicato", "Związek zawodowy", "Профсоюз",
      "Sindicato"}},
    {"TownhallLabel1",
     {"Rathaus", "Town Hall", "Hôtel de ville", "Municipio", "Ayuntamiento", "Ratusz", "Ратуша",
      "Prefeitura"}},
    {"HarbourOfficeLabel1",
     {"Hafenmeisterei", "Harbourmaster", "Capitainerie", "Capitaneria", "Capitanía", "Kapitanat portu",
      "Капитан порта", "Capitania"}},
    {"LodgeLabel1",
     {"Quartier", "Lodge", "Refuge", "Rifugio", "Refugio", "Schronisko", "Зимовье", "Refúgio"}},
    {"TownhallUseRadiusValue", {"Radius", "Range", "Rayon", "Raggio", "Radio", "Promień", "Радиус", "Raio"}},
    {"LodgeUseAreaValue", {"Inselweit", "Island", "Île", "Isola", "Isla", "Wyspa", "Остров", "Ilha"}},
    {"Label3",
     {"verwendbare Items", "usable items", "objets utilisables", "oggetti utilizzabili",
      "objetos utilizables", "dozwolone przedmioty", "допустимые предметы", "itens utilizáveis"}},
    {"TownHallUseTownhallItems",
     {"RathausItems", "Town Hall items", "Hôtel de ville", "Oggetti municipio", "Ayuntamiento",
      "Przedmioty ratusza", "Ратуша", "Itens da prefeitura"}},
    {"GuildHouseUseTownhallItems",
     {"Rathaus", "Town Hall", "Hôtel de ville", "Municipio", "Ayuntamiento", "Ratusz", "Ратуша",
      "Prefeitura"}},
    {"PublicBuildingsInfluenceLabel",
     {"Gebäude Einflussbereiche", "Building influence ranges", "Zones d’influence des bâtiments",
      "Aree d’influenza degli edifici", "Áreas de influencia de edificios", "Zasięg wpływu budynków",
      "Зоны влияния зданий", "Áreas de influência dos edifícios"}},
    {"PSBUseForAll",
     {"für alle Gebäude auf ", "all buildings to ", "tous les bâtiments à ", "tutti gli edifici a ",
      "todos los edificios a ", "dla wszystkich: ", "для всех зданий: ", "para todos: "}},
    {"PSBName0",
     {"Marktplatz AW", "Marketplace OW", "Marché AM", "Mercato VM", "Mercado VM", "Targowisko SŚ", "Рынок СС",
      "Mercado VM"}},
    {"PSBName14",
     {"Einrichtungshaus", "Furniture Store", "Magasin de meubles", "Negozio di mobili", "Tienda de muebles",
      "Sklep meblowy", "Мебельный магазин", "Loja de móveis"}},
    {"PSBName31",
     {"Wasserpumpe", "Water Pump", "Pompe à eau", "Pompa idraulica", "Bomba de agua", "Pompa wodna",
      "Водяной насос", "Bomba d’água"}},
    {"KontorPanelLabel",
     {"Warensteuerung", "Goods logistics", "Logistique des marchandises", "Logistica delle merci",
      "Logística de mercancías", "Logistyka towarów", "Логистика товаров", "Logística de mercadorias"}},
    {"OilHarbourStorageLabel",
     {"Lagerkapazität Ölhäfen", "Oil harbour storage capacity", "Capacité des ports pétroliers",
      "Capacità dei porti petroliferi", "Capacidad de los puertos petroleros", "Pojemność portów naftowych",
      "Вместимость нефтяных портов", "Capacidade dos portos petrolíferos"}},
    {"PierLoadingSpeedLabel",
     {"Pierladegeschwindigkeit  ", "Pier loading speed", "Vitesse de chargement des quais",
      "Velocità di carico dei moli", "Velocidad de carga de los muelles", "Szybkość załadunku na molo",
      "Скорость погрузки на пирсах", "Velocidade de carga dos píeres"}},
    {"SaveBtn",
     {"Modifikationen speichern", "Save modifications", "Enregistrer les modifications", "Salva le modifiche",
      "Guardar cambios", "Zapisz modyfikacje", "Сохранить изменения", "Salvar modificações"}},
    {"CreateModBtn",
     {"Modifikation erzeugen", "Create modification", "Créer la modification", "Crea la mod", "Crear mod",
      "Utwórz modyfikację", "Создать модификацию", "Criar modificação"}},
    {"CloseBtn", {"Beenden", "Quit", "Quitter", "Esci", "Salir", "Zakończ", "Выход", "Sair"}},
    {"LanguageChoice",
     {"Deutsch", "English", "Français", "Italiano", "Español", "Polski", "Русский", "Português (Brasil)"}},
};

// Controls whose text is a name, the same in every language: the version number.
const QStringList kNames = {"Version"};

// Words a language shares with German: (language code, objectName).
const std::set<std::pair<std::string, std::string>> kSameAsInGerman = {{"pl", "PSBName22"}};  // "Kino"

// Every control's text in every language: the table the test checks, shown whole when a check fails.
std::string TableOf(const std::vector<QMap<QString, QString>>& texts) {
  std::string table;
  for (const QString& name : texts.front().keys()) {
    table += name.toStdString();
    for (const QMap<QString, QString>& language : texts) table += " | " + language.value(name).toStdString();
    table += '\n';
  }
  return table;
}

TEST_F(LanguageTest, EveryControlShowsItsTextInEveryLanguageAndNoSourceTextIsLeftUntranslated) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  std::vector<QMap<QString, QString>> texts;
  std::vector<QString> resetTips;
  for (Language language : kEveryLanguage) {
    UseLanguage(language);
    texts.push_back(ControlTexts(window));
    resetTips.push_back(window.findChild<QWidget*>("FullResetImg")->toolTip());
  }
  const QMap<QString, QString>& german = texts.front();
  for (std::size_t index = 0; index < kLanguageCount; ++index) {
    const std::string code = CodeOf(kEveryLanguage[index]);
    for (const ControlText& control : kControlTexts) {
      EXPECT_EQ(texts[index].value(control.name), QString::fromUtf8(control.texts[index]))
          << code << " " << control.name;
    }
    // The window shows the same controls in every language, and every text it shows is translated, but for
    // names.
    ASSERT_EQ(texts[index].keys(), german.keys()) << code;
    if (index == 0) continue;
    for (const QString& name : german.keys()) {
      if (kNames.contains(name) || kSameAsInGerman.count({code, name.toStdString()}) != 0) continue;
      EXPECT_NE(texts[index].value(name), german.value(name)) << code << " " << name.toStdString() << "\n"
                                                              << TableOf(texts);
    }
    EXPECT_NE(resetTips[index], resetTips.front()) << code;
  }
  EXPECT_EQ(resetTips[0], "Alles zurücksetzen");
  EXPECT_EQ(resetTips[1], "Reset everything");
  EXPECT_EQ(resetTips[5], "Przywróć wszystko");

  UseLanguage(Language::kGerman);
  EXPECT_EQ(ControlTexts(window), german);
}

// Every tool tip the window holds is said in every language: none is left in German.
TEST_F(LanguageTest, EveryToolTipIsTranslated) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  const auto toolTips = [&window] {
    QMap<QString, QString> tips;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->toolTip().isEmpty()) tips.insert(control->objectName(), control->toolTip());
    }
    return tips;
  };
  UseLanguage(Language::kGerman);
  const QMap<QString, QString> german = toolTips();
  ASSERT_THAT(german.keys(), testing::Contains("FullResetImg"));
  for (Language language : kEveryLanguage) {
    if (language == Language::kGerman) continue;
    UseLanguage(language);
    const QMap<QString, QString> tips = toolTips();
    EXPECT_EQ(tips.keys(), german.keys()) << CodeOf(language);
    for (const QString& name : german.keys()) {
      EXPECT_NE(tips.value(name), german.value(name)) << CodeOf(language) << " " << name.toStdString()
                                                      << " \"" << german.value(name).toStdString() << "\"";
    }
  }
}

// The help text of every language is its own, and every control it names in quotation marks (the language's
// own) is named as the window shows it in that language: a button renamed in a translation is renamed in
// its help text too. "mods" is the game's folder, the same in every language.
TEST_F(LanguageTest, TheHelpTextQuotesTheControlsAsTheWindowNamesThemInItsLanguage) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  const InfoForm help(window.state().templateFolder, &window);
  const QRegularExpression quoted(QString::fromUtf8("[\"«„“]([^\"«»„“”]+)[\"»“”]"));
  for (Language language : kEveryLanguage) {
    UseLanguage(language);
    const std::string code = CodeOf(language);
    EXPECT_EQ(help.helpFile().filename().string(),
              language == Language::kGerman ? std::string("Info.txt") : "Info." + code + ".txt");
    QStringList shown = ControlTexts(window).values();
    for (const QWidget* control : window.findChildren<QWidget*>()) {
      if (!control->toolTip().isEmpty()) shown << control->toolTip();
    }
    const QString text = QString::fromStdString(ReadBytes(help.helpFile()));
    int names = 0;
    for (const QRegularExpressionMatch& match : quoted.globalMatch(text)) {
      const QString name = match.captured(1).trimmed();
      if (name == "mods") continue;
      ++names;
      EXPECT_TRUE(shown.contains(name))
          << code << ": the help text names \"" << name.toStdString() << "\", which the window does not show";
    }
    // "Inselweit"; "Alles zurücksetzen" twice (the reset, and that it cannot be undone); "Modifikation
    // erzeugen" three times (after the reset, the presets' co-op code, the mod); "Voreinstellungen";
    // "Modifikationen speichern".
    EXPECT_EQ(names, 8) << code;
  }
}

TEST_F(LanguageTest, TheChoiceChangesEveryTextAtOnceAndTheRecordKeepsIt) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* choice = window.findChild<QLabel*>("LanguageChoice");
  ASSERT_NE(choice, nullptr);
  // The choice stands just below the version number.
  EXPECT_EQ(choice->geometry().top(), window.findChild<QLabel*>("Version")->geometry().bottom() + 3);
  EXPECT_EQ(choice->geometry().center().x(), window.findChild<QLabel*>("Version")->geometry().center().x());
  auto* menu = window.findChild<QMenu*>("LanguageMenu");
  ASSERT_NE(menu, nullptr);
  // The list names every language as its speakers do, in every language.
  QStringList names;
  for (const QAction* action : menu->actions()) names << action->text();
  EXPECT_EQ(names, QStringList({"Deutsch", "English", "Français", "Italiano", "Español", "Polski", "Русский",
                                "Português (Brasil)"}));

  // From German through every other language and back: each choice shows every text in it at once.
  std::vector<Language> order(std::begin(kEveryLanguage) + 1, std::end(kEveryLanguage));
  order.push_back(Language::kGerman);
  for (Language language : order) {
    const std::string code = CodeOf(language);
    const std::size_t index =
        static_cast<std::size_t>(std::find(std::begin(kEveryLanguage), std::end(kEveryLanguage), language) -
                                 std::begin(kEveryLanguage));
    ASSERT_TRUE(ChooseLanguage(window, language)) << code;
    EXPECT_EQ(CurrentLanguage(), language) << code;
    const QMap<QString, QString> shown = ControlTexts(window);
    for (const ControlText& control : kControlTexts) {
      EXPECT_EQ(shown.value(control.name), QString::fromUtf8(control.texts[index]))
          << code << " " << control.name;
    }
    for (const QAction* action : menu->actions()) {
      EXPECT_EQ(action->isChecked(), action->text() == LanguageName(language)) << code;
    }
    EXPECT_EQ(RecordedLanguage(), code);
    EXPECT_EQ(StartupLanguage(), language) << "the next start opens in " << code;
  }
  EXPECT_THAT(services_.standardErrors, testing::IsEmpty());
}

TEST_F(LanguageTest, EveryCodeInTheRecordChoosesItsLanguageAnyOtherLeavesTheSystemsLanguage) {
  for (Language language : kEveryLanguage) {
    WriteRegistry(
        "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"Language\">" +
        CodeOf(language) + "</Value></Key>");
    EXPECT_EQ(StartupLanguage(), language) << CodeOf(language);
  }
  for (const char* code : {"nl", "pt", "zh_CN", "", "de_DE"}) {
    WriteRegistry(
        "<Key hive=\"HKEY_CURRENT_USER\" path=\"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead\">"
        "<Value name=\"Language\">" +
        std::string(code) + "</Value></Key>");
    EXPECT_EQ(StartupLanguage(), SystemLanguage()) << code;
  }
}

TEST_F(LanguageTest, TheToolkitsOwnTextsFollowTheLanguage) {
  // The folder picker's and the context menus' texts come from Qt's own translations.
  struct Case {
    Language language;
    const char* cancel;
    const char* lookIn;
  };
  for (const Case& test :
       {Case{Language::kGerman, "Abbrechen", "Suchen in:"}, Case{Language::kEnglish, "Cancel", "Look in:"},
        Case{Language::kFrench, "Annuler", "Voir dans :"}, Case{Language::kItalian, "Annulla", "Cerca in:"},
        Case{Language::kSpanish, "Cancelar", "Ver en:"}, Case{Language::kPolish, "Anuluj", "Szukaj w:"},
        Case{Language::kRussian, "Отмена", "Перейти к:"},
        Case{Language::kBrazilianPortuguese, "Cancelar", "Procurar em:"}}) {
    UseLanguage(test.language);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(test.cancel))
        << CodeOf(test.language);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QString::fromUtf8(test.lookIn))
        << CodeOf(test.language);
  }
  UseLanguage(Language::kGerman);
  EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), "&Kopieren");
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

// In every language, on a screen the window fits unscaled and on the two smallest it supports (a laptop's
// 1366x768 and the Steam Deck's 1280x800, where it is drawn scaled down), every text fits its control: a
// label's text leaves no ink above or below the label (which would cut it) and keeps 4 pixels (at the
// window's scale) from every control beside it; a button's text with the button's own frame and indicator
// fits the button's width; and every text lies in the part of the client area the layout uses, which the
// window keeps whatever its frame.
class TextFitTest : public LanguageTest, public testing::WithParamInterface<QSize> {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    SetWindowScale(FitFactor(GetParam(), QSize(MainForm::kWidth, MainForm::kHeight),
                             QSize(MainForm::kUsedWidth, MainForm::kUsedHeight)));
  }
  void TearDown() override {
    SetWindowScale(1.0);
    LanguageTest::TearDown();
  }
};

// A label's text fits it: no ink above or below the label, none beyond its sides, all inside the part of the
// client area the layout uses, and `clearance` pixels kept from every control beside it.
void ExpectTextFits(const QWidget& window, const QLabel& label, const std::string& name, int clearance) {
  const QRect used = Scaled(QRect(0, 0, MainForm::kUsedWidth, MainForm::kUsedHeight));
  const QRect ink = InkOfText(label);
  EXPECT_GE(ink.top(), 0) << name << ": cut at the top";
  EXPECT_LT(ink.bottom(), label.height()) << name << ": cut at the bottom";
  // A glyph's edge may reach one pixel beyond its advance.
  EXPECT_GE(ink.left(), -1) << name << ": cut at the left";
  EXPECT_LE(ink.right(), label.width()) << name << ": cut at the right";
  EXPECT_TRUE(used.contains(ink.translated(label.pos()))) << name << ": outside the used client area";
  const QRect around = ink.translated(label.pos()).adjusted(-clearance, 0, clearance, 0);
  for (const QRect& neighbour : Neighbours(window, label)) {
    EXPECT_FALSE(around.intersects(neighbour))
        << name << " runs into the control at " << neighbour.x() << "," << neighbour.y();
  }
}

TEST_P(TextFitTest, EveryTextFitsItsControlInEveryLanguage) {
  const int clearance = std::max(1, Scaled(4));
  const QRect used = Scaled(QRect(0, 0, MainForm::kUsedWidth, MainForm::kUsedHeight));
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  for (Language language : kEveryLanguage) {
    UseLanguage(language);
    const std::string code = CodeOf(language) + " ";
    for (const QLabel* label : window.findChildren<QLabel*>()) {
      if (label->text().isEmpty() || !label->pixmap().isNull() || label->parentWidget() != &window) continue;
      ExpectTextFits(window, *label,
                     code + label->objectName().toStdString() + " \"" + label->text().toStdString() + "\"",
                     clearance);
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
      if (button->text().isEmpty()) continue;
      const std::string name =
          code + button->objectName().toStdString() + " \"" + button->text().toStdString() + "\"";
      EXPECT_LE(button->sizeHint().width(), button->width()) << name;
      EXPECT_TRUE(used.contains(QRect(button->mapTo(&window, QPoint(0, 0)), button->size())))
          << name << ": outside the used client area";
    }
  }
}

// The texts the window's state labels change to as the game values are read and the game judges the mod, with
// the widest arguments they take: each fits its label in every language as the texts shown at the start do.
struct StateText {
  const char* label;
  const char* context;
  const char* source;
  const char* argument;  // for %1, none when empty
};

constexpr StateText kStateTexts[] = {
    {"GameValuesLabel", "quaystead::GameValuesSource", "Spielwerte werden gelesen: %1 %", "100"},
    {"GameValuesLabel", "quaystead::GameValuesSource", "Spielwerte: %1 gelesen, gilt nach dem Speichern",
     "data34"},
    {"GameValuesLabel", "quaystead::GameValuesSource", "Spielwerte: installiertes Spiel (%1)", "data34"},
    {"GameValuesLabel", "quaystead::GameValuesSource", "Spielwerte: mitgeliefert", ""},
    {"ModVerdictLabel", "quaystead::MainForm", "Vom Spiel geladen", ""},
    {"ModVerdictLabel", "quaystead::MainForm", "Vom Spiel geladen, 1 Warnung", ""},
    {"ModVerdictLabel", "quaystead::MainForm", "Vom Spiel geladen, %1 Warnungen", "188"},
    {"ModVerdictLabel", "quaystead::MainForm", "Nicht geladen", ""},
    {"ModVerdictLabel", "quaystead::MainForm", "Nicht geladen: 1 Fehler", ""},
    {"ModVerdictLabel", "quaystead::MainForm", "Nicht geladen: %1 Fehler", "188"},
    {"ModVerdictLabel", "quaystead::MainForm", "Vom Spieler abgeschaltet", ""},
};

TEST_P(TextFitTest, EveryStateTextFitsItsLabelInEveryLanguage) {
  const int clearance = std::max(1, Scaled(4));
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  ASSERT_THAT(services_.standardErrors, testing::IsEmpty());
  for (Language language : kEveryLanguage) {
    UseLanguage(language);
    for (const StateText& state : kStateTexts) {
      auto* label = window.findChild<QLabel*>(state.label);
      ASSERT_NE(label, nullptr) << state.label;
      QString text = QCoreApplication::translate(state.context, state.source);
      // A text the translations do not know would test the German text in every language.
      if (language != Language::kGerman) {
        EXPECT_NE(text, QString::fromUtf8(state.source)) << state.source;
      }
      if (*state.argument != '\0') text = text.arg(QString::fromLatin1(state.argument));
      const QString shown = label->text();
      label->setText(text);
      ExpectTextFits(window, *label, CodeOf(language) + " " + state.label + " \"" + text.toStdString() + "\"",
                     clearance);
      label->setText(shown);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest,
                         testing::Values(QSize(1920, 1080), QSize(1366, 768), QSize(1280, 800)),
                         [](const testing::TestParamInfo<QSize>& screen) {
                           return std::to_string(screen.param.width()) + "x" +
                                  std::to_string(screen.param.height());
                         });

// The message box's headings and buttons, as the window asks and tells with them: each heading fits the
// heading's line and each button's caption its button, in every language and on every screen.
TEST_P(TextFitTest, TheMessageBoxsHeadingsAndButtonsFitInEveryLanguage) {
  constexpr const char* kHeadings[] = {"Alle Einstellungen zurücksetzen",
                                       "Einstellungen nicht gespeichert",
                                       "Prüfung der Modifikation",
                                       "Modifikation erzeugen",
                                       "Meldungen des Spiels",
                                       "Voreinstellung übernehmen",
                                       "Voreinstellung speichern",
                                       "Voreinstellung löschen",
                                       "Voreinstellung importieren"};
  constexpr const char* kButtons[] = {"Abbrechen",          "Zurücksetzen", "Beenden",
                                      "Trotzdem schreiben", "OK",           "Löschen"};
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  MessageForm box(&window);
  box.setMessage("\rEine Zeile.\r");
  auto* heading = box.findChild<QLabel*>("HeaderLabel");
  auto* ok = box.findChild<QPushButton*>("OKBtn");
  ASSERT_NE(heading, nullptr);
  ASSERT_NE(ok, nullptr);
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  for (Language language : kEveryLanguage) {
    UseLanguage(language);
    const std::string code = CodeOf(language) + " ";
    for (const char* source : kHeadings) {
      const QString text = QCoreApplication::translate("quaystead::MainForm", source);
      if (language != Language::kGerman) {
        EXPECT_NE(text, QString::fromUtf8(source)) << source;
      }
      box.setHeader(text);
      const QRect ink = InkOfText(*heading);
      EXPECT_GE(ink.left(), -1) << code << text.toStdString();
      EXPECT_LE(ink.right(), heading->width()) << code << text.toStdString() << ": cut at the right";
      EXPECT_GE(ink.top(), 0) << code << text.toStdString();
      EXPECT_LT(ink.bottom(), heading->height()) << code << text.toStdString();
    }
    for (const char* source : kButtons) {
      const QString text = QCoreApplication::translate("quaystead::MainForm", source);
      if (language != Language::kGerman && std::string_view(source) != "OK") {
        EXPECT_NE(text, QString::fromUtf8(source)) << source;
      }
      box.setOkButton(text, true);
      EXPECT_LE(ok->sizeHint().width(), ok->width()) << code << text.toStdString();
    }
  }
}

// Every picture box holds its whole picture at every scale: a picture made a pixel larger than its box loses
// its last line (the empty marker frames' bottom edge).
TEST_F(LanguageTest, EveryPictureIsWholeInItsBoxAtEveryScale) {
  for (const QSize& screen : {QSize(1920, 1080), QSize(1366, 768), QSize(1280, 800)}) {
    const double scale = FitFactor(screen, QSize(MainForm::kWidth, MainForm::kHeight),
                                   QSize(MainForm::kUsedWidth, MainForm::kUsedHeight));
    SetWindowScale(scale);
    const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
    MainForm& window = *opened;
    for (const QLabel* image : window.findChildren<QLabel*>()) {
      if (image->pixmap().isNull() || image->hasScaledContents() || image->objectName() == "BackImage")
        continue;
      EXPECT_LE(image->pixmap().width(), image->contentsRect().width())
          << image->objectName().toStdString() << " at " << scale;
      EXPECT_LE(image->pixmap().height(), image->contentsRect().height())
          << image->objectName().toStdString() << " at " << scale;
    }
  }
}

TEST(LanguageOfLocale, EachOfTheEightLanguagesForItsLocalesEnglishForEveryOther) {
  struct Case {
    const char* locale;
    Language language;
  };
  for (const Case& test : {Case{"de_DE", Language::kGerman},
                           Case{"de_AT", Language::kGerman},
                           Case{"de_CH", Language::kGerman},
                           Case{"de_LU", Language::kGerman},
                           Case{"de", Language::kGerman},
                           Case{"en_US", Language::kEnglish},
                           Case{"en_GB", Language::kEnglish},
                           Case{"fr_FR", Language::kFrench},
                           Case{"fr_CA", Language::kFrench},
                           Case{"fr_BE", Language::kFrench},
                           Case{"it_IT", Language::kItalian},
                           Case{"it_CH", Language::kItalian},
                           Case{"es_ES", Language::kSpanish},
                           Case{"es_MX", Language::kSpanish},
                           Case{"pl_PL", Language::kPolish},
                           Case{"ru_RU", Language::kRussian},
                           Case{"ru_UA", Language::kRussian},
                           Case{"pt_BR", Language::kBrazilianPortuguese},
                           Case{"pt_PT", Language::kBrazilianPortuguese},
                           Case{"nl_NL", Language::kEnglish},
                           Case{"uk_UA", Language::kEnglish},
                           Case{"zh_CN", Language::kEnglish},
                           Case{"ja_JP", Language::kEnglish},
                           Case{"ko_KR", Language::kEnglish},
                           Case{"C", Language::kEnglish}}) {
    EXPECT_EQ(LanguageOfLocale(test.locale), test.language) << test.locale;
  }
}

TEST(LanguageCode, EveryLanguageHasTheCodeItsTranslationFileIsNamedAfter) {
  QStringList codes;
  for (Language language : Languages()) {
    codes << LanguageCode(language);
    Language parsed = Language::kGerman;
    EXPECT_TRUE(ParseLanguage(LanguageCode(language), parsed));
    EXPECT_EQ(parsed, language);
  }
  EXPECT_EQ(codes, QStringList({"de", "en", "fr", "it", "es", "pl", "ru", "pt_BR"}));
  Language unchanged = Language::kPolish;
  for (const char* code : {"pt", "fra", "", "zh_CN"}) {
    EXPECT_FALSE(ParseLanguage(code, unchanged)) << code;
    EXPECT_EQ(unchanged, Language::kPolish);
  }
}

}  // namespace
}  // namespace quaystead
