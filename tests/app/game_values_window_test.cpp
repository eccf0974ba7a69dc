// The window with a game folder whose archive holds the game's asset data: the values are read after the
// window is shown, the markers and reset buttons follow them, a restart reads only the cache, and the check
// before writing lists a ModOp the game would not find.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game_assets_sample.h"
#include "gamedata/game_values_cache.h"
#include "language_choice.h"
#include "modgen/mod_op_targets.h"
#include "rda_writer.h"
#include "settings/buildings_document.h"
#include "startup_fixture.h"
#include "support/files.h"
#include "ui/game_values_source.h"
#include "ui/main_form.h"
#include "ui/message_form.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class GameValuesWindowTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    using namespace gamedata::test_writer;
    fs::create_directories(root_ / "game" / "maindata");
    test::WriteBytes(
        root_ / "game" / "maindata" / "data0.rda",
        WriteArchive({{gamedata::kBlockCompressed, {{gamedata::kAssetsPath, kSampleAssets}}}}).bytes);
  }

  void TearDown() override {
    if (window_) window_->state().unsavedChanges = false;
    window_.reset();
  }

  void Start() {
    window_ = OpenMainWindow(NewEditor(), services_);
    messageForm_ = new MessageForm(window_.get());
    window_->setAuxiliaryWindows(messageForm_, nullptr);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  // Waits for the reading to end, as the player sees it on the label.
  void WaitForInstalledValues() {
    QTRY_COMPARE_WITH_TIMEOUT(Label(), QString("Spielwerte: installiertes Spiel (data0)"), 30000);
  }

  QString Label() { return window_->findChild<QLabel*>("GameValuesLabel")->text(); }
  template <typename T = QWidget>
  T* Control(const char* name) {
    T* control = window_->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QString Text(const char* box) { return Control<QAbstractSpinBox>(box)->text(); }
  bool MarkerShown(const char* dot) { return Control<QLabel>(dot)->isVisibleTo(window_.get()); }
  fs::path TemplateFolder() const { return window_->state().templateFolder; }

  std::unique_ptr<MainForm> window_;
  MessageForm* messageForm_ = nullptr;
};

TEST_F(GameValuesWindowTest, MarkersAndResetFollowTheInstalledValuesAndARestartReadsTheCache) {
  Start();
  WaitForInstalledValues();
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  // The values the player never changed follow the game: no marker, nothing unsaved.
  EXPECT_EQ(Text("KontorStorageValue"), "120");
  EXPECT_FALSE(MarkerShown("KontorStorageDot"));
  EXPECT_EQ(Text("TownHallRadius"), "20");
  EXPECT_FALSE(MarkerShown("TownhallRadiusDot"));
  EXPECT_EQ(Text("DepotStorageValue"), "50");  // not in this game's data: the shipped value
  // The ramps span buildings with different values here: the range stands in the box's tool tip.
  EXPECT_EQ(Control("LogisticRampValue")->toolTip(),
            "Im installierten Spiel 3 bis 5 je nach Gebäude; verglichen wird mit dem ersten (GUID 1010517)");
  EXPECT_EQ(Control("KontorStorageValue")->toolTip(), "");
  EXPECT_FALSE(window_->state().unsavedChanges);

  // The shipped value now differs from the game's: marked, and the reset goes back to the game's.
  auto* kontor = Control<QAbstractSpinBox>("KontorStorageValue");
  QTest::mouseClick(kontor, Qt::LeftButton);
  kontor->selectAll();
  QTest::keyClicks(kontor, "75");
  QTest::keyClick(kontor, Qt::Key_Tab);
  EXPECT_TRUE(MarkerShown("KontorStorageDot"));
  QTest::mouseClick(Control("KontorStorageResetImg"), Qt::LeftButton);
  EXPECT_EQ(Text("KontorStorageValue"), "120");
  EXPECT_FALSE(MarkerShown("KontorStorageDot"));
  EXPECT_TRUE(fs::exists(TemplateFolder() / "GameValues.xml"));

  // A next start with the archives unchanged takes the values from the cache before the window shows.
  QLabel label;
  {
    GameValuesService restartService(window_->state());
    GameValuesSource restart(&label, restartService);
    restart.Prepare();
    EXPECT_EQ(label.text(), "Spielwerte: installiertes Spiel (data0)");
    restart.StartReadingIfNeeded();
    EXPECT_FALSE(restart.Reading());
  }
  // A game update: the changed archive is read again.
  std::string updated = gamedata::test_writer::kSampleAssets;
  updated.replace(updated.find("120"), 3, "140");
  test::WriteBytes(
      root_ / "game" / "maindata" / "data0.rda",
      gamedata::test_writer::WriteArchive({{gamedata::kBlockCompressed, {{gamedata::kAssetsPath, updated}}}})
          .bytes);
  GameValuesService updateService(window_->state());
  GameValuesSource update(&label, updateService);
  update.Prepare();
  update.StartReadingIfNeeded();
  EXPECT_TRUE(update.Reading());
  QTRY_VERIFY_WITH_TIMEOUT(!update.Reading(), 30000);
  // The player's unsaved edit is not reloaded away: the new values wait for the next save.
  ASSERT_TRUE(window_->state().unsavedChanges);
  EXPECT_EQ(label.text(), "Spielwerte: data0 gelesen, gilt nach dem Speichern");
  EXPECT_FALSE(update.Values().has_value());
  EXPECT_TRUE(update.ApplyPendingValues());
  ASSERT_TRUE(update.Values().has_value());
  EXPECT_EQ(update.Values()->Find("1010517", "Values/Warehouse/WarehouseStorage/StorageMax")->value, "140");
}

// A start takes the queries and row sources from the cache while the program and what the generator reads of
// the settings document are unchanged; another build of the program or a public-service row with another GUID
// works them out again.
TEST_F(GameValuesWindowTest, TheCacheKeepsTheQueriesAndRowSourcesForTheSameProgramAndSettingsDocument) {
  Start();
  WaitForInstalledValues();
  const fs::path cacheFile = TemplateFolder() / "GameValues.xml";
  const fs::path settingsFile = TemplateFolder() / "BuildingsShort.xml";
  const std::optional<gamedata::GameValuesCache> cache = gamedata::ReadGameValuesCache(cacheFile);
  ASSERT_TRUE(cache && cache->plan);
  const gamedata::QueryPlan derived = DeriveQueryPlan(LoadBuildingsDocument(settingsFile));
  EXPECT_EQ(*cache->plan, derived);

  struct Restarted {
    bool read = false;
    std::optional<gamedata::QueryPlan> plan;  // what the cache keeps afterwards
  };
  const auto restart = [&](const gamedata::QueryPlan& plan) -> Restarted {
    gamedata::SaveGameValuesCache(cacheFile, cache->stamps, cache->values, plan);
    QLabel label;
    GameValuesService sourceService(window_->state());
    GameValuesSource source(&label, sourceService);
    source.Prepare();
    source.StartReadingIfNeeded();
    Restarted restarted{source.Reading(), {}};
    for (int waited = 0; source.Reading() && waited < 30000; waited += 10) QTest::qWait(10);
    EXPECT_FALSE(source.Reading());
    EXPECT_TRUE(source.Values().has_value());
    restarted.plan = gamedata::ReadGameValuesCache(cacheFile)->plan;
    return restarted;
  };
  const auto installedKontor = [&] {
    const BuildingsDocument installed = LoadBuildingsDocument(TemplateFolder() / "BuildingsShortGame.xml");
    return AttributeAt(RowOfTypeAt(installed, "KON", 0), kFirstValuePosition);
  };

  // The kontor row pointed at the town hall's radius (20) under the same key: the start follows the kept
  // plan.
  gamedata::QueryPlan doctored = derived;
  for (RowValueSource& source : doctored.sources) {
    if (source.type != "KON") continue;
    source.guid = "100415";
    source.path = "Values/ItemContainer/SocketScopeRadius";
    source.places = {{source.guid, source.path}};
  }
  Restarted restarted = restart(doctored);
  EXPECT_FALSE(restarted.read);
  EXPECT_EQ(restarted.plan, doctored);
  EXPECT_EQ(installedKontor(), "20");

  // The same plan under the key of another table of operations (another build of the program): worked out
  // again and kept under this table's key.
  gamedata::QueryPlan otherProgram = doctored;
  ASSERT_NE(doctored.key, "mod operations 0000000000000000");
  otherProgram.key = "mod operations 0000000000000000";
  restarted = restart(otherProgram);
  EXPECT_FALSE(restarted.read);
  EXPECT_EQ(restarted.plan, derived);
  EXPECT_EQ(installedKontor(), "120");

  // A start with everything unchanged reads and writes nothing but reads the cache: neither the cache nor the
  // installed document is written again.
  const auto writeTimes = [&] {
    return std::pair{fs::last_write_time(cacheFile),
                     fs::last_write_time(TemplateFolder() / "BuildingsShortGame.xml")};
  };
  const auto before = writeTimes();
  {
    QLabel label;
    GameValuesService sourceService(window_->state());
    GameValuesSource source(&label, sourceService);
    source.Prepare();
    EXPECT_EQ(label.text(), "Spielwerte: installiertes Spiel (data0)");
  }
  EXPECT_EQ(writeTimes(), before);

  // A public-service row naming another building: worked out again; the game is asked about that building.
  BuildingsDocument settings = LoadBuildingsDocument(settingsFile);
  SetAttributeAt(RowByPos(settings, 0), kFirstValuePosition + 2, "1010373");
  SaveBuildingsDocument(settings, settingsFile);
  restarted = restart(derived);
  EXPECT_TRUE(restarted.read);
  ASSERT_TRUE(restarted.plan.has_value());
  EXPECT_NE(restarted.plan->key, derived.key);
  EXPECT_THAT(restarted.plan->queries,
              Contains(gamedata::AssetQuery{"1010373", "Values/PublicService/FullSatisfactionDistance"}));
}

TEST_F(GameValuesWindowTest, WithoutArchivesTheShippedValuesCount) {
  fs::remove_all(root_ / "game" / "maindata");
  Start();
  EXPECT_EQ(Label(), "Spielwerte: mitgeliefert");
  EXPECT_FALSE(window_->gameValues().Reading());
  EXPECT_EQ(Text("KontorStorageValue"), "75");
}

TEST_F(GameValuesWindowTest, TheCheckBeforeWritingListsAModOpWhosePathIsMissing) {
  Start();
  WaitForInstalledValues();
  auto* harbour = Control<QAbstractSpinBox>("HarbourBuildingRange");
  QTest::mouseClick(harbour, Qt::LeftButton);
  QTest::keyClick(harbour, Qt::Key_Up);
  const fs::path assets = window_->state().modsFolder / "[ZZZ Quaystead] Ranges and Capacities" /
                          "data/config/export/main/asset/assets.xml";

  // Answered "Abbrechen": nothing written.
  QTimer::singleShot(0, [this] {
    QTRY_VERIFY(QApplication::activeModalWidget() == messageForm_);
    QTest::mouseClick(messageForm_->findChild<QPushButton*>("AbortBtn"), Qt::LeftButton);
  });
  QTest::mouseClick(Control("CreateModBtn"), Qt::LeftButton);
  EXPECT_THAT(messageForm_->message().toStdString(),
              HasSubstr("Diese Änderungen findet das Spiel nicht: \rGUID 2001241: "
                        "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
  // Only the changed value's ModOp is checked.
  EXPECT_THAT(messageForm_->message().toStdString(), Not(HasSubstr("1010517")));
  EXPECT_FALSE(fs::exists(assets));

  // "Trotzdem schreiben": the mod is written as it is.
  QTimer::singleShot(0, [this] {
    QTRY_VERIFY(QApplication::activeModalWidget() == messageForm_);
    QTest::mouseClick(messageForm_->findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
  });
  QTest::mouseClick(Control("CreateModBtn"), Qt::LeftButton);
  EXPECT_THAT(test::ReadBytes(assets),
              HasSubstr("<HarbourConstructionAreaRadius>46</HarbourConstructionAreaRadius>"));
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

// The game's own texts beside its asset data: German and Polish names, a French texts file that is damaged.
// The trade union (1010516, the generator's), the old world's marketplace (1010372) and the cinema (6018)
// have a GUID of their own; the bazaar and the bandstand share 114519 in the settings document, the power
// plants' row has none; the water pump's 114544 is in no texts file. The Polish texts call both refineries
// alike.
class GameNamesWindowTest : public GameValuesWindowTest {
 protected:
  void SetUp() override {
    GameValuesWindowTest::SetUp();
    using namespace gamedata::test_writer;
    const auto texts = [](const std::vector<std::pair<const char*, const char*>>& entries) {
      std::string file = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TextExport><Texts>\r\n";
      for (const auto& [guid, text] : entries)
        file += std::string("<Text><GUID>") + guid + "</GUID><Text>" + text + "</Text></Text>\r\n";
      return file + "</Texts></TextExport>\r\n";
    };
    test::WriteBytes(
        root_ / "game" / "maindata" / "data1.rda",
        WriteArchive({{gamedata::kBlockCompressed,
                       {{"data/config/gui/texts_german.xml", texts({{"1010516", "Gildenhaus"},
                                                                    {"1010372", "Marktplatz der Alten Welt"},
                                                                    {"6018", "Lichtspielhaus"},
                                                                    {"114519", "Basar"},
                                                                    {"100780", "Kohlekraftwerk"}})},
                        {"data/config/gui/texts_polish.xml", texts({{"1010516", "Cech"},
                                                                    {"1010372", "Targowisko Starego Świata"},
                                                                    {"101331", "Rafineria"},
                                                                    {"1010561", "Rafineria"}})},
                        {"data/config/gui/texts_french.xml", "<TextExport><Texts><Text><GUID>"}}}})
            .bytes);
  }

  QString Name(const char* label) { return Control<QLabel>(label)->text(); }
};

TEST_F(GameNamesWindowTest, TheBuildingsAreNamedAsTheGameNamesThemInTheWindowsLanguage) {
  Start();
  WaitForInstalledValues();
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_EQ(Name("GuildHouseLabel1"), "Gildenhaus");
  EXPECT_EQ(Name("PSBName0"), "Marktplatz der Alten Welt");
  EXPECT_EQ(Name("PSBName22"), "Lichtspielhaus");
  // Rows without a GUID of their own, and a GUID the texts lack: the shipped names.
  EXPECT_EQ(Name("PSBName2"), "Bazaar Afrika");
  EXPECT_EQ(Name("PSBName17"), "Podium");
  EXPECT_EQ(Name("PSBName23"), "Kraftwerke");
  EXPECT_EQ(Name("PSBName31"), "Wasserpumpe");
  EXPECT_EQ(Name("TownhallLabel1"), "Rathaus");
  EXPECT_EQ(Control("GameValuesLabel")->toolTip(), "");

  // The names follow the language; where the language's texts lack a building, its shipped name in it.
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kPolish));
  EXPECT_EQ(Name("GuildHouseLabel1"), "Cech");
  EXPECT_EQ(Name("PSBName0"), "Targowisko Starego Świata");
  EXPECT_EQ(Name("PSBName22"), "Kino");
  EXPECT_EQ(Name("PSBName2"), "Bazar Afryka");
  // Two rows the game names alike keep the shipped names, which tell their regions apart.
  EXPECT_EQ(Name("PSBName28"), "Rafineria SŚ");
  EXPECT_EQ(Name("PSBName29"), "Rafineria NŚ");

  // A damaged texts file: the shipped names, and the label's tool tip names the file.
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kFrench));
  EXPECT_EQ(Name("GuildHouseLabel1"), "Syndicat");
  EXPECT_EQ(Name("PSBName0"), "Marché AM");
  EXPECT_THAT(Control("GameValuesLabel")->toolTip().toStdString(),
              HasSubstr("data1.rda: data/config/gui/texts_french.xml"));
  EXPECT_THAT(services_.standardErrors, IsEmpty());

  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
  EXPECT_EQ(Name("PSBName0"), "Marktplatz der Alten Welt");
  EXPECT_EQ(Control("GameValuesLabel")->toolTip(), "");

  // A next start finds the names in the cache: nothing is read again.
  {
    GameValuesService restart(window_->state());
    restart.Prepare();
    EXPECT_FALSE(restart.ReadingWanted());
    EXPECT_EQ(restart.GameNames("pl").at({"PSB", 0}), "Targowisko Starego Świata");
    EXPECT_EQ(restart.DamagedTexts("fr"), "data1.rda: data/config/gui/texts_french.xml");
  }
  // The mod does not change with the names.
  EXPECT_THAT(ReadBytes(TemplateFolder() / "BuildingsShort.xml"), Not(HasSubstr("Gildenhaus")));
}

// A name the player changed in the settings document stands, in every language.
TEST_F(GameNamesWindowTest, ANameThePlayerChangedStands) {
  // The template folder of an earlier run, whose settings document the player edited.
  const fs::path templateFolder = services_.programFolder / "XMLG";
  fs::copy(fs::path(QUAYSTEAD_SOURCE_DIR) / "resources" / "template" / "XMLG", templateFolder);
  const fs::path settings = templateFolder / "BuildingsShort.xml";
  std::string text = ReadBytes(settings);
  const std::string shipped = "Name=\"Marktplatz AW\"";
  ASSERT_NE(text.find(shipped), std::string::npos);
  text.replace(text.find(shipped), shipped.size(), "Name=\"Mein Markt\"");
  test::WriteBytes(settings, text);
  Start();
  WaitForInstalledValues();
  EXPECT_THAT(services_.standardErrors, IsEmpty());
  EXPECT_EQ(Name("PSBName0"), "Mein Markt");
  EXPECT_EQ(Name("PSBName22"), "Lichtspielhaus");
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kPolish));
  EXPECT_EQ(Name("PSBName0"), "Mein Markt");
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
}

}  // namespace
}  // namespace quaystead
