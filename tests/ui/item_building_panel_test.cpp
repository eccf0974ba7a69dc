/*
 * Drives the item building panel through its widgets and checks the shown values, the marker dots
 * and the stored settings against each other. Most tests loop over kBuildings, which holds the
 * widget names and shipped values of the four building types. The fixture gives each test new
 * copies of a settings and an original document; a test that needs other contents changes them on
 * disk before the panel loads them. After that, edits move the dots at once, while the settings
 * file is expected to keep its contents until SavePanels runs. The dots show a difference from the
 * original document, so they remain after a save.
 */
#include "ui/item_building_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace quaystead {
namespace {

using testing::HasSubstr;
using testing_support::PanelFixture;
using testing_support::ReadBytes;

// Attribute positions within a building's row, as StoreByType and StoredByType take them. The four
// item flags lie side by side from kGhi to kLoi in the order of BuildingNames::items, so kGhi + 2
// = 6 is the harbour flag.
constexpr int kScope = 3;
constexpr int kGhi = 4;
constexpr int kLoi = 7;
constexpr int kArea = 8;

// Widget names are spelled out in full because they follow no common pattern: TownHallRadius
// stands beside TownhallRadiusDot, and findChild matches the exact spelling.
struct BuildingNames {
  const char* type;
  QString radius;
  QString dot;
  QString reset;
  QString useRadius;
  QString useArea;
  std::array<QString, 4> items;  // trade-union, town-hall, harbour, lodge items
  QString shippedRadius;
  // Index into items of the one box that is checked in the shipped documents; for HAR it is 2,
  // HarbourOfficeUseHarbourItems.
  int ownItem;
};

// The order here is also the order of the flags from Dots(), so {true, false, true, true} means
// GHR, HAR and LOR are marked and TOR is not.
const std::array<BuildingNames, 4> kBuildings = {{
    {"GHR",
     "GuildHouseRadius",
     "GuildHouseRadiusDot",
     "GuildHouseResetImage",
     "GuildHouseUseRadiusValue",
     "GuildHouseUseAreaValue",
     {"GuildHouseUseGuildhouseItems", "GuildHouseUseTownhallItems", "GuildHouseUseHarbourItems",
      "GuildHouseUseLodgeItems"},
     "15",
     0},
    {"TOR",
     "TownHallRadius",
     "TownhallRadiusDot",
     "TownHallResetImage",
     "TownhallUseRadiusValue",
     "TownhallUseAreaValue",
     {"TownHallUseGuildhouseItems", "TownHallUseTownhallItems", "TownHallUseHarbourItems",
      "TownhallUseLodgeItems"},
     "17",
     1},
    {"HAR",
     "HarbourRadius",
     "HarbourRadiusDot",
     "HarbourOfficeResetImage",
     "HarbourUseRadiusValue",
     "HarbourUseAreaValue",
     {"HarbourOfficeUseGuildhouseItems", "HarbourOfficeUseTownhallItems", "HarbourOfficeUseHarbourItems",
      "HarbourOfficeUseLodgeItems"},
     "28",
     2},
    {"LOR",
     "LodgeRadius",
     "LodgeRadiusDot",
     "LodgeArcticResetImage",
     "LodgeUseRadiusValue",
     "LodgeUseAreaValue",
     {"LodgeUseGuildhouseItems", "LodgeUseTownhallItems", "LodgeUseHarbourItems", "LodgeUseLodgeItems"},
     "15",
     3},
}};

class ItemBuildingPanelTest : public PanelFixture {
 protected:
  // Collects the state of all four markers, so that one comparison also catches a dot that appears
  // at the wrong building.
  std::vector<bool> Dots() const {
    std::vector<bool> dots;
    for (const BuildingNames& building : kBuildings) dots.push_back(Visible(building.dot));
    return dots;
  }
};

TEST_F(ItemBuildingPanelTest, ShowsTheShippedValuesWithoutMarkers) {
  Load();
  for (const BuildingNames& building : kBuildings) {
    EXPECT_EQ(Text(building.radius), building.shippedRadius) << building.type;
    EXPECT_TRUE(Checked(building.useRadius)) << building.type;
    EXPECT_FALSE(Checked(building.useArea)) << building.type;
    // Exactly one box per building may be checked, the one at ownItem; the other three must be
    // clear.
    for (int item = 0; item < 4; ++item) {
      EXPECT_EQ(Checked(building.items[item]), item == building.ownItem)
          << building.items[item].toStdString();
    }
    EXPECT_FALSE(Visible(building.dot)) << building.type;
  }
  EXPECT_FALSE(Find<QLabel>("GuildHouseImage")->pixmap().isNull());
  EXPECT_EQ(Find<QLabel>("GuildHouseImage")->pixmap().size(), QSize(64, 64));
}

// Going back to "17" hides the dot but leaves unsavedChanges set: the dot is a comparison with the
// original, the flag merely records that something was edited.
TEST_F(ItemBuildingPanelTest, RadiusIsComparedAsTextOnEveryKey) {
  Load();
  Type("TownHallRadius", "40");
  EXPECT_TRUE(Visible("TownhallRadiusDot"));
  EXPECT_TRUE(state().unsavedChanges);
  Type("TownHallRadius", "17");
  EXPECT_FALSE(Visible("TownhallRadiusDot"));
  EXPECT_TRUE(state().unsavedChanges);
  EXPECT_EQ(Dots(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(ItemBuildingPanelTest, TypingFourThenZeroEvaluatesTwice) {
  // An original radius of 40: the marker shows at "4" and hides again at "40".
  StoreByType(OriginalFile(), "TOR", kScope, "40");
  // Both documents get 40. With the original alone changed, the dot would already show after Load
  // and the first expectation would fail.
  StoreByType(SettingsFile(), "TOR", kScope, "40");
  Load();
  EXPECT_FALSE(Visible("TownhallRadiusDot"));
  Type("TownHallRadius", "4");
  EXPECT_TRUE(Visible("TownhallRadiusDot"));
  // Typed without emptying the box first, so the 0 is appended to the "4" and the text becomes
  // "40". Type would clear the box and leave "0".
  QTest::keyClicks(Box("TownHallRadius"), "0");
  EXPECT_FALSE(Visible("TownhallRadiusDot"));
}

// The radius text stays as shipped throughout, so the dot can only come from the choice between
// the two radio buttons.
TEST_F(ItemBuildingPanelTest, InselweitAloneShowsTheMarker) {
  Load();
  for (const BuildingNames& building : kBuildings) {
    ClickButton(building.useArea);
    EXPECT_TRUE(Checked(building.useArea)) << building.type;
    EXPECT_TRUE(Visible(building.dot)) << building.type;
    ClickButton(building.useRadius);
    EXPECT_FALSE(Visible(building.dot)) << building.type;
  }
  EXPECT_TRUE(state().unsavedChanges);
}

// The first click moves one flag away from the original and the second brings it back, so every
// round starts without markers and a dot can be traced to a single box.
TEST_F(ItemBuildingPanelTest, EachItemCheckBoxMarksOnlyItsBuilding) {
  Load();
  for (size_t b = 0; b < kBuildings.size(); ++b) {
    for (int item = 0; item < 4; ++item) {
      const QString& box = kBuildings[b].items[item];
      ClickButton(box);
      std::vector<bool> expected(4, false);
      expected[b] = true;
      EXPECT_EQ(Dots(), expected) << box.toStdString();
      ClickButton(box);
      EXPECT_EQ(Dots(), std::vector<bool>(4, false)) << box.toStdString();
    }
  }
}

TEST_F(ItemBuildingPanelTest, ResetRestoresTheOriginalAndAlwaysSetsUnsavedChanges) {
  Load();
  for (const BuildingNames& building : kBuildings) {
    // The previous round left the flag set, so it is cleared to prove that this reset sets it even
    // with nothing to restore.
    state().unsavedChanges = false;
    Click(building.reset);  // nothing changed yet
    EXPECT_TRUE(state().unsavedChanges) << building.type;
    EXPECT_FALSE(Visible(building.dot));

    Type(building.radius, "99");
    ClickButton(building.useArea);
    // Checks a box that is clear in the shipped state; the remainder wraps the last building
    // round, (3 + 1) % 4 = 0. The next click clears the building's own box, so radius, mode and
    // two flags now differ.
    ClickButton(building.items[(building.ownItem + 1) % 4]);
    ClickButton(building.items[building.ownItem]);
    // Without a visible dot here, the checks after the reset could pass with nothing having been
    // changed.
    ASSERT_TRUE(Visible(building.dot));
    Click(building.reset);
    EXPECT_EQ(Text(building.radius), building.shippedRadius) << building.type;
    EXPECT_TRUE(Checked(building.useRadius));
    for (int item = 0; item < 4; ++item) EXPECT_EQ(Checked(building.items[item]), item == building.ownItem);
    EXPECT_FALSE(Visible(building.dot)) << building.type;
  }
}

// Flags are stored as "-1" for true and "0" for false. The reset changes the widgets alone: the
// file keeps "-1" until SavePanels writes the "0".
TEST_F(ItemBuildingPanelTest, ResetSelectsRadiusAndLeavesTheSettingsDocumentUntilTheSave) {
  StoreByType(SettingsFile(), "LOR", kArea, "-1");
  Load();
  EXPECT_TRUE(Checked("LodgeUseAreaValue"));
  EXPECT_TRUE(Visible("LodgeRadiusDot"));
  Click("LodgeArcticResetImage");
  EXPECT_TRUE(Checked("LodgeUseRadiusValue"));
  EXPECT_FALSE(Visible("LodgeRadiusDot"));
  EXPECT_EQ(StoredByType("LOR", kArea), "-1");
  panels_->SavePanels();
  EXPECT_EQ(StoredByType("LOR", kArea), "0");
}

TEST_F(ItemBuildingPanelTest, SaveWritesEveryValueAndRefills) {
  Load();
  ClickButton("GuildHouseUseGuildhouseItems");
  ClickButton("LodgeUseHarbourItems");
  ClickButton("HarbourUseAreaValue");
  Type("HarbourRadius", "60");
  panels_->SavePanels();

  EXPECT_EQ(StoredByType("GHR", kGhi), "0");
  EXPECT_EQ(StoredByType("LOR", kGhi + 2), "-1");
  EXPECT_EQ(StoredByType("HAR", kScope), "60");
  EXPECT_EQ(StoredByType("HAR", kArea), "-1");
  // The town hall was not touched, so its row must come through the save with its shipped values.
  EXPECT_EQ(StoredByType("TOR", kScope), "17");
  EXPECT_EQ(StoredByType("TOR", kLoi), "0");
  // The panel still compares with the original document.
  EXPECT_EQ(Dots(), (std::vector<bool>{true, false, true, true}));

  // A new editor and new panels read the same folder, so the values below come from the file and
  // not from widgets left over. The dots return because the original document was not changed by
  // the save.
  Restart();
  EXPECT_EQ(Text("HarbourRadius"), "60");
  EXPECT_TRUE(Checked("HarbourUseAreaValue"));
  EXPECT_FALSE(Checked("GuildHouseUseGuildhouseItems"));
  EXPECT_EQ(Dots(), (std::vector<bool>{true, false, true, true}));
}

// Bounds apply at loading already, so the save writes 125 for 400 and 28 for 3 without any edit.
// The flag "TRUE" is accepted as true and is rewritten as "-1".
TEST_F(ItemBuildingPanelTest, StoredRadiusOutsideTheBoundsShowsAndSavesAsTheNearerBound) {
  StoreByType(SettingsFile(), "GHR", kScope, "400");
  StoreByType(SettingsFile(), "HAR", kScope, "3");
  StoreByType(SettingsFile(), "TOR", kLoi, "TRUE");
  Load();
  EXPECT_EQ(Text("GuildHouseRadius"), "125");
  EXPECT_EQ(Text("HarbourRadius"), "28");
  EXPECT_TRUE(Checked("TownhallUseLodgeItems"));
  panels_->SavePanels();
  EXPECT_EQ(StoredByType("GHR", kScope), "125");
  EXPECT_EQ(StoredByType("HAR", kScope), "28");
  EXPECT_EQ(StoredByType("TOR", kLoi), "-1");
}

TEST_F(ItemBuildingPanelTest, RadiusBoxesTakeThreeCharactersAndStayWithinTheirBounds) {
  Load();
  struct Case {
    QString box;
    QString typed;
    QString whileTyping;
    QString afterwards;
  };
  // Covers a fourth character that is refused, a number below the minimum, one above the maximum
  // and an empty box. The bounds take effect when the box loses the focus, not during typing.
  for (const Case& c :
       {Case{"GuildHouseRadius", "1000", "100", "100"}, Case{"TownHallRadius", "5", "5", "17"},
        Case{"HarbourRadius", "130", "130", "125"}, Case{"LodgeRadius", "", "", "15"}}) {
    Type(c.box, c.typed);
    EXPECT_EQ(Text(c.box), c.whileTyping) << c.box.toStdString();
    Leave(c.box);
    EXPECT_EQ(Text(c.box), c.afterwards) << c.box.toStdString();
  }
  // The loop left this box at its minimum of 17, so one large step of 10 gives 27.
  Key("TownHallRadius", Qt::Key_PageUp);
  EXPECT_EQ(Text("TownHallRadius"), "27");
}

TEST_F(ItemBuildingPanelTest, MissingRowOrBadFlagStopsTheLoadAndWritesNothing) {
  {
    const BuildingsDocument settings = LoadBuildingsDocument(SettingsFile());
    const BuildingRow lodge = RowByType(settings, "LOR");
    // The node refers into the tree of settings, so removing it here is what the save below writes
    // to disk.
    lodge.node.parent().remove_child(lodge.node);
    SaveBuildingsDocument(settings, SettingsFile());
  }
  // Raw bytes are compared, so even a rewrite with equal values but different formatting would be
  // noticed.
  const std::string before = ReadBytes(SettingsFile());
  try {
    panels_->itemBuildings().LoadItemBuildings();
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), HasSubstr("LOR"));
  }
  EXPECT_EQ(ReadBytes(SettingsFile()), before);

  // Puts the lodge row back, so that the second failure can only come from the flag. That flag is
  // spoiled in the original document, which shows that the load checks this document too.
  std::filesystem::copy_file(testing_support::kShippedTemplate / "BuildingsShort.xml", SettingsFile(),
                             std::filesystem::copy_options::overwrite_existing);
  StoreByType(OriginalFile(), "HAR", kGhi, "ja");
  try {
    panels_->itemBuildings().LoadItemBuildings();
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "'ja' ist kein gültiger boolescher Wert");
  }
}

}  // namespace
}  // namespace quaystead
