/*
 * Tests the editor's panels together: the values they hand to the generator, the rows they store
 * and what they show after a load. The fixture loads the panels and drives the controls by name;
 * the tests then compare a snapshot from TakeEditorValues with ShippedValues() plus the expected
 * edits, or look into the documents on disk. Two documents are involved: the settings document,
 * which a save writes, and the original, against which values count as changed and from which some
 * resets read. Changes made to either file reach the controls only through another load.
 */
#include "ui/editor_panels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QStringList>

#include <algorithm>
#include <csignal>
#include <functional>

#include "modgen/mod_ops.h"

#include "panel_fixture.h"
#include "support/shipped_values.h"

namespace quaystead {
namespace {

using test::ShippedValues;
using testing_support::PanelFixture;
using testing_support::ReadBytes;

// Uses EXPECT throughout, so one run reports every differing field, and the building's name tells
// which of the four calls failed.
void ExpectItem(const ItemBuildingValues& actual, const ItemBuildingValues& expected, const char* building) {
  EXPECT_EQ(actual.radiusText, expected.radiusText) << building;
  EXPECT_EQ(actual.islandWide, expected.islandWide) << building;
  for (ItemBuilding family : kItemBuildingOrder) {
    EXPECT_EQ(actual.acceptedFamilies[family], expected.acceptedFamilies[family])
        << building << " family " << Index(family);
  }
  EXPECT_EQ(actual.changed, expected.changed) << building;
}

// Compares the text, not a number, so "0350" and "350" would count as different.
void ExpectGoods(const GoodsValue& actual, const GoodsValue& expected, const char* value) {
  EXPECT_EQ(actual.text, expected.text) << value;
  EXPECT_EQ(actual.changed, expected.changed) << value;
}

// Goes field by field rather than comparing whole structs, so that a failure names the value and
// row concerned.
void ExpectValues(const EditorValues& actual, const EditorValues& expected) {
  ExpectItem(actual.itemBuildings[ItemBuilding::kGuildHouse],
             expected.itemBuildings[ItemBuilding::kGuildHouse], "guild house");
  ExpectItem(actual.itemBuildings[ItemBuilding::kTownHall], expected.itemBuildings[ItemBuilding::kTownHall],
             "town hall");
  ExpectItem(actual.itemBuildings[ItemBuilding::kHarbourOffice],
             expected.itemBuildings[ItemBuilding::kHarbourOffice], "harbour office");
  ExpectItem(actual.itemBuildings[ItemBuilding::kLodge], expected.itemBuildings[ItemBuilding::kLodge],
             "lodge");
  // The bound matches the 32 distances in ShippedValues(); a row added there must be added here
  // too, or it would go unchecked.
  for (int row = 0; row < 32; ++row) {
    EXPECT_EQ(actual.publicService[row].value, expected.publicService[row].value) << "row " << row;
    EXPECT_EQ(actual.publicService[row].changed, expected.publicService[row].changed) << "row " << row;
  }
  EXPECT_EQ(actual.allBuildingsChanged, expected.allBuildingsChanged);
  ExpectGoods(actual.goods[GoodsSetting::kKontorStorage], expected.goods[GoodsSetting::kKontorStorage],
              "kontor storage");
  ExpectGoods(actual.goods[GoodsSetting::kLogisticRamp], expected.goods[GoodsSetting::kLogisticRamp],
              "ramps");
  ExpectGoods(actual.goods[GoodsSetting::kPierLoadingSpeed], expected.goods[GoodsSetting::kPierLoadingSpeed],
              "pier speed");
  ExpectGoods(actual.goods[GoodsSetting::kDepotStorage], expected.goods[GoodsSetting::kDepotStorage],
              "depot");
  ExpectGoods(actual.goods[GoodsSetting::kOilStorageDepot], expected.goods[GoodsSetting::kOilStorageDepot],
              "oil depot");
  ExpectGoods(actual.goods[GoodsSetting::kOilStorage], expected.goods[GoodsSetting::kOilStorage],
              "oil harbour");
  ExpectGoods(actual.goods[GoodsSetting::kHarbourBuildingRange],
              expected.goods[GoodsSetting::kHarbourBuildingRange], "harbour area");
}

using EditorPanelsTest = PanelFixture;

// The baseline for the other snapshots, whose expected values start from ShippedValues(). If this
// fails, look here before looking at their failures.
TEST_F(EditorPanelsTest, SnapshotOfTheShippedTemplate) {
  Load();
  ExpectValues(panels_->TakeEditorValues(), ShippedValues());
}

TEST_F(EditorPanelsTest, SnapshotAfterEditsInEveryPanel) {
  Load();
  Type("TownHallRadius", "40");
  Leave("TownHallRadius");
  ClickButton("HarbourUseAreaValue");
  ClickButton("LodgeUseTownhallItems");
  // Key steps depend on the control. Up takes row 11 from 50 to 51, and PageUp takes row 31 from
  // 250 to 260, kontor storage from 75 to 100 and depot storage from 50 to 60.
  Key("PSBValue11", Qt::Key_Up);
  Key("PSBValue31", Qt::Key_PageUp);
  Key("KontorStorageValue", Qt::Key_PageUp);
  Key("DepotStorageValue", Qt::Key_PageUp);
  Type("LogisticRampValue", "4");
  Leave("LogisticRampValue");

  // Only the edited fields are replaced, so the comparison also proves that no edit spilled into
  // another row or panel.
  EditorValues expected = ShippedValues();
  expected.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
  expected.itemBuildings[ItemBuilding::kTownHall].changed = true;
  expected.itemBuildings[ItemBuilding::kHarbourOffice].islandWide = true;
  expected.itemBuildings[ItemBuilding::kHarbourOffice].changed = true;
  expected.itemBuildings[ItemBuilding::kLodge].acceptedFamilies[ItemBuilding::kTownHall] = true;
  expected.itemBuildings[ItemBuilding::kLodge].changed = true;
  expected.publicService[11] = {51, true};
  expected.publicService[31] = {260, true};
  expected.goods[GoodsSetting::kKontorStorage] = {"100", true};
  expected.goods[GoodsSetting::kDepotStorage] = {"60", true};
  expected.goods[GoodsSetting::kLogisticRamp] = {"4", true};
  ExpectValues(panels_->TakeEditorValues(), expected);

  // Saving changes nothing the generator sees.
  panels_->SavePanels();
  ExpectValues(panels_->TakeEditorValues(), expected);
}

TEST_F(EditorPanelsTest, GoodsValueStillBeingTypedIsTakenAsItsNumber) {
  Load();
  // The field is deliberately not left, so the leading zero has not been tidied by the end of
  // editing; the snapshot has to do that itself.
  Type("DepotStorageValue", "0350");
  EXPECT_EQ(panels_->TakeEditorValues().goods[GoodsSetting::kDepotStorage].text, "350");
}

TEST_F(EditorPanelsTest, SnapshotWithTheAllBuildingsValueInForce) {
  Load();
  Type("PSBUseForAllValue", "100");
  ClickButton("PSBUseForAll");
  EditorValues expected = ShippedValues();
  // Rows 0 to 30 take the typed 100. Row 31 does not: for the same input it becomes 500, so it is
  // set apart below.
  for (int row = 0; row < 31; ++row) expected.publicService[row] = {100, true};
  expected.publicService[31] = {500, true};
  expected.allBuildingsChanged = true;
  ExpectValues(panels_->TakeEditorValues(), expected);
}

TEST_F(EditorPanelsTest, TheGeneratorWritesOnlyWhatWasEditedInTheWindow) {
  Load();
  // The ModOps that would be written, each with the text of every element.
  auto written = [this] {
    std::vector<std::string> ops;
    // The values come from the controls but the document is read from disk again on each call, so
    // the result reflects both.
    for (const ModOp& op : ModOpsOf(panels_->TakeEditorValues(), LoadBuildingsDocument(SettingsFile()))) {
      if (!op.changed) continue;
      std::string texts = std::string(op.row.type) + ":";
      // A std::function rather than auto, because the lambda has to call itself by name.
      std::function<void(const std::vector<ModOpNode>&)> collect = [&](const std::vector<ModOpNode>& nodes) {
        for (const ModOpNode& node : nodes) {
          // Only leaves carry a value worth listing; a node with children adds nothing itself but
          // is still descended into.
          if (!node.comment && node.children.empty()) texts += " " + node.name + "=" + node.text;
          collect(node.children);
        }
      };
      collect(op.content);
      ops.push_back(texts);
    }
    return ops;
  };
  EXPECT_THAT(written(), ::testing::IsEmpty());

  Type("TownHallRadius", "40");
  Leave("TownHallRadius");
  panels_->SavePanels();
  // One edited radius yields exactly one op. It carries the row's other elements too, although
  // only SocketScopeRadius was edited.
  EXPECT_THAT(written(),
              ::testing::ElementsAre(
                  "TOR: SocketScopeRadius=40 SocketCount=4 UnsocketSound=247106 SocketAllocation=Townhall"));
}

TEST_F(EditorPanelsTest, SaveChainKeepsEveryWritersValues) {
  Load();
  // One edit in each of three panels, followed by a single save: if a later panel wrote from an
  // older copy of the document, an earlier panel's value would be lost.
  Type("GuildHouseRadius", "33");
  Key("PSBValue0", Qt::Key_Up);
  Key("OilStorageValue", Qt::Key_Up);
  panels_->SavePanels();
  EXPECT_EQ(StoredByType("GHR", 3), "33");
  // The shipped 35 plus one step of Up; below, oil storage goes from 500 to 550, as its step is
  // 50.
  EXPECT_EQ(StoredByPos(0, 3), "36");
  EXPECT_EQ(StoredByType("OEL", 3), "550");
  // The original document is never written.
  EXPECT_EQ(ReadBytes(OriginalFile()),
            ReadBytes(testing_support::kShippedTemplate / "BuildingsShortOrg.xml"));
}

TEST_F(EditorPanelsTest, SavingWithoutEditsKeepsTheValuesAndRowOrder) {
  Load();
  // Taken after the load and before the save, so the two documents differ only by what the save
  // did.
  const BuildingsDocument before = LoadBuildingsDocument(SettingsFile());
  panels_->SavePanels();
  const BuildingsDocument after = LoadBuildingsDocument(SettingsFile());
  // Turns each row into one text of name=value pairs in document order, so a moved row or
  // attribute shows up as well as an altered value.
  auto rowsOf = [](const BuildingsDocument& document) {
    QStringList rows;
    for (pugi::xml_node row : document.xml.child("Buildings").children("Building")) {
      QString text;
      for (pugi::xml_attribute attribute : row.attributes()) {
        text += QString::fromUtf8(attribute.name()) + "=" + QString::fromUtf8(attribute.value()) + " ";
      }
      rows << text;
    }
    return rows;
  };
  EXPECT_EQ(rowsOf(after), rowsOf(before));
  EXPECT_FALSE(state().unsavedChanges);
}

// A second load (the installed game's values arrived) shows both documents as they are now, every value of
// them, although each control's change reports the controls to the model while the others are still shown.
TEST_F(EditorPanelsTest, LoadingAgainShowsTheDocumentsAsTheyAreNow) {
  Load();
  // An edit that is not saved. The second load must drop it, so row 5 is expected at its stored 35
  // again and without a dot.
  Type("PSBValue5", "90");
  StoreByPos(SettingsFile(), 3, 3, "60");
  StoreByPos(SettingsFile(), 20, 3, "70");
  // Position 32 follows the public service rows 0 to 31 and holds the value for all buildings; its
  // column 4 holds the tick, stored as -1.
  StoreByPos(SettingsFile(), 32, 3, "80");
  StoreByPos(SettingsFile(), 32, 4, "-1");
  StoreByType(SettingsFile(), "GHR", 3, "40");
  // Column 5 is the tick for town hall items and column 8 the one for the whole island, as the
  // expected values below show.
  StoreByType(SettingsFile(), "GHR", 5, "-1");
  StoreByType(SettingsFile(), "GHR", 8, "-1");
  StoreByType(SettingsFile(), "DEP", 3, "300");
  // Changes the original, not the settings: the harbour range still shows 45 but now differs from
  // the game's 50, so it must count as changed.
  StoreByType(OriginalFile(), "HAB", 3, "50");
  ASSERT_TRUE(panels_->LoadPanels());

  // Row 5 is left at its shipped value, and allBuildingsChanged stays false although the tick for
  // all buildings is stored.
  EditorValues expected = ShippedValues();
  expected.publicService[3] = {60, true};
  expected.publicService[20] = {70, true};
  expected.itemBuildings[ItemBuilding::kGuildHouse].radiusText = "40";
  expected.itemBuildings[ItemBuilding::kGuildHouse].acceptedFamilies[ItemBuilding::kTownHall] = true;
  expected.itemBuildings[ItemBuilding::kGuildHouse].islandWide = true;
  expected.itemBuildings[ItemBuilding::kGuildHouse].changed = true;
  expected.goods[GoodsSetting::kDepotStorage] = {"300", true};
  expected.goods[GoodsSetting::kHarbourBuildingRange].changed = true;
  ExpectValues(panels_->TakeEditorValues(), expected);
  EXPECT_EQ(Text("PSBValue3"), "60");
  EXPECT_EQ(Text("PSBValue5"), "35");
  EXPECT_EQ(Text("PSBValue20"), "70");
  EXPECT_TRUE(Visible("PSBDot20"));
  EXPECT_FALSE(Visible("PSBDot5"));
  EXPECT_EQ(Text("PSBUseForAllValue"), "80");
  EXPECT_TRUE(Checked("PSBUseForAll"));
  EXPECT_FALSE(Visible("PsbUseForAllDot")) << "a stored tick is shown, not applied";
  EXPECT_EQ(Text("GuildHouseRadius"), "40");
  EXPECT_TRUE(Checked("GuildHouseUseAreaValue"));
  EXPECT_TRUE(Checked("GuildHouseUseTownhallItems"));
  EXPECT_TRUE(Visible("GuildHouseRadiusDot"));
  EXPECT_EQ(Text("DepotStorageValue"), "300");
  EXPECT_TRUE(Visible("HarbourBuildingRangeDot"));

  // The save writes what is shown.
  panels_->SavePanels();
  EXPECT_EQ(StoredByPos(3, 3), "60");
  // Shows that the typed 90 is gone from the panels' values too, not merely from the display.
  EXPECT_EQ(StoredByPos(5, 3), "35");
  EXPECT_EQ(StoredByPos(32, 3), "80");
  EXPECT_EQ(StoredByPos(32, 4), "-1");
  EXPECT_EQ(StoredByType("GHR", 8), "-1");
}

TEST_F(EditorPanelsTest, FullResetReloadShowsTheShippedValues) {
  Load();
  // Edits three panels and saves them, so the settings on disk really differ from the template
  // before the reset.
  Type("HarbourRadius", "90");
  ClickButton("PSBUseForAll");
  Key("HarbourBuildingRange", Qt::Key_PageUp);
  panels_->SavePanels();
  // What the full reset does: a fresh template, then the reloads.
  for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
    // Both files already exist in the template folder, and without this option copy_file would
    // fail on them.
    std::filesystem::copy_file(testing_support::kShippedTemplate / name, state().templateFolder / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  panels_->ReloadPanels();
  ExpectValues(panels_->TakeEditorValues(), ShippedValues());
  EXPECT_FALSE(Checked("PSBUseForAll"));
  // The value for all buildings is not part of the snapshot, so its field and tick are checked
  // separately.
  EXPECT_EQ(Text("PSBUseForAllValue"), "35");
}

TEST_F(EditorPanelsTest, AnErrorInAResetHandlerGoesToTheErrorBox) {
  QStringList shown;
  // The panels were built on the old host, so they go before it is replaced.
  panels_.reset();
  host_ = std::make_unique<QWidget>();
  // Collects error messages in a list in place of a message box, so the test can count and read
  // them.
  panels_ = std::make_unique<EditorPanels>(host_.get(), ImageCollection::Program(), *editor_,
                                           [&shown](const QString& message) { shown << message; });
  Load();
  Key("KontorStorageValue", Qt::Key_PageUp);
  // The edit above is itself an unsaved change. Clearing the mark lets the checks below tell
  // whether a reset handler ran to its end.
  state().unsavedChanges = false;
  // Removed only after the load, so the error arises when a handler reads the document on a click.
  std::filesystem::remove(OriginalFile());
  Click("KontorStorageResetImg");
  Click("TownHallResetImage");
  // An ASSERT, because the next line reads the first entry and must not run on an empty list.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].contains("BuildingsShortOrg.xml")) << shown[0].toStdString();
  // Still the edited value: the failed reset did not put the shipped 75 back.
  EXPECT_EQ(Text("KontorStorageValue"), "100");
  EXPECT_FALSE(state().unsavedChanges);  // the handlers ended at the error
  // Row resets use the values kept at load and need no document.
  Click("PSBReset3");
  EXPECT_EQ(shown.size(), 2);
  EXPECT_TRUE(state().unsavedChanges);
}

// One save is one write of the whole document: a save that fails anywhere, in the last panel's values or in
// the write itself, leaves the document exactly as it was, never with the first panels' new values beside the
// last one's old ones.
TEST_F(EditorPanelsTest, ASaveThatFailsLeavesTheWholeDocumentAsItWas) {
  const struct {
    const char* fault;
    std::function<void(const std::filesystem::path&)> breakDocument;
    bool fileLimit;
  } cases[] = {
      {"the goods control's last row is missing",
       [](const std::filesystem::path& file) {
         // Removes the row whose value is stored last, so the save fails only after the earlier
         // panels have handed over their values.
         BuildingsDocument document = LoadBuildingsDocument(file);
         const BuildingRow row = RowByType(document, "HAB");
         row.node.parent().remove_child(row.node);
         SaveBuildingsDocument(document, file);
       },
       false},
      {"the disk is full", [](const std::filesystem::path&) {}, true},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.fault);
    // Starts each case from fresh files, since the first case leaves a settings document without
    // its HAB row.
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
      std::filesystem::copy_file(testing_support::kShippedTemplate / name, state().templateFolder / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    NewHost();
    Load();
    Type("TownHallRadius", "40");
    Leave("TownHallRadius");
    Key("PSBValue11", Qt::Key_Up);
    Key("KontorStorageValue", Qt::Key_PageUp);
    // Comes after the load and the edits, so that loading works and only the save meets the fault.
    example.breakDocument(SettingsFile());
    // Read after the document was broken: the save must leave it in this state, not in the shipped
    // one.
    const std::string before = ReadBytes(SettingsFile());

    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of SIGXFSZ ends the process. With the signal ignored, a write beyond the
    // limit returns an error that the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (example.fileLimit) {
      rlimit small = previous;
      // Lowers only the soft limit, to 64 bytes, far less than the document needs. The hard limit
      // stays, so the old value can be set again without special rights.
      small.rlim_cur = 64;
      ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    EXPECT_THROW(panels_->SavePanels(), Error);
    // Limit and signal belong to the whole process, so both are put back before anything else
    // writes. EXPECT_THROW does not leave the test, so these lines run even when it fails.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadBytes(SettingsFile()), before);
  }
}

}  // namespace
}  // namespace quaystead
