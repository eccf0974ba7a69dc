/*
 * Drives the goods panel with key presses, typed text and clicks on widgets found by name, then
 * checks the shown text, the markers and the rows written on saving. kGoods ties each building
 * type to its box, marker, reset picture and shipped value, so loops and DotOf share one list. A
 * test that needs other values stores them before Load(), either in the settings, which fill the
 * boxes, or in the original, which decides markers and resets.
 */
#include "ui/goods_control_panel.h"

#include <gtest/gtest.h>

#include "panel_fixture.h"

namespace quaystead {
namespace {

using testing_support::PanelFixture;

// Position of a box's value within its type's row, as StoreByType and StoredByType count it.
constexpr int kValue = 3;

struct GoodsNames {
  const char* type;
  QString box;
  QString dot;
  QString reset;
  QString shipped;
};

// The names follow no common pattern: OilStorageValue belongs to OilHarbourStorageDot. They are
// therefore spelled out and cannot be built from the box name.
const std::array<GoodsNames, 7> kGoods = {{
    {"KON", "KontorStorageValue", "KontorStorageDot", "KontorStorageResetImg", "75"},
    {"MAG", "LogisticRampValue", "LogisticRampDot", "LogisticRampResetImg", "2"},
    {"ANL", "PierLoadingSpeedValue", "PierLoadingDot", "PierLoadingSpeedResetImg", "2"},
    {"OEL", "OilStorageValue", "OilHarbourStorageDot", "OilHarbourStorageResetImg", "500"},
    {"DOL", "OilStorageDepotValue", "OilStorageDepotDot", "OilStorageDepotValueResetImg", "200"},
    {"DEP", "DepotStorageValue", "DepotStorageDot", "DepotStorageResetImg", "50"},
    {"HAB", "HarbourBuildingRange", "HarbourBuildingRangeDot", "HarbourBuildingRangeResetImg", "45"},
}};

// A box missing from kGoods yields a null name, so a new case needs its row in the table first.
QString DotOf(const QString& box) {
  for (const GoodsNames& goods : kGoods) {
    if (goods.box == box) return goods.dot;
  }
  return {};
}

using GoodsControlPanelTest = PanelFixture;

TEST_F(GoodsControlPanelTest, ShowsTheShippedValuesWithoutMarkers) {
  Load();
  for (const GoodsNames& goods : kGoods) {
    EXPECT_EQ(Text(goods.box), goods.shipped) << goods.type;
    EXPECT_FALSE(Visible(goods.dot)) << goods.type;
  }
}

// The depot shows two step sizes: Up takes 50 to 100, Page Up takes 50 to 60. A step down at the
// lower bound leaves the value alone, as with 75 and 200. Coming back to the original value hides
// the marker again.
TEST_F(GoodsControlPanelTest, KeysStepEachBoxByItsOwnSteps) {
  Load();
  struct Case {
    QString box;
    Qt::Key key;
    int presses;
    QString shown;
    bool dot;
  };
  // In sequence, each on the state the one before left.
  const Case cases[] = {
      {"KontorStorageValue", Qt::Key_PageUp, 1, "100", true},
      {"KontorStorageValue", Qt::Key_PageDown, 1, "75", false},
      {"KontorStorageValue", Qt::Key_PageDown, 1, "75", false},
      {"DepotStorageValue", Qt::Key_Up, 1, "100", true},
      {"DepotStorageValue", Qt::Key_Down, 1, "50", false},
      {"DepotStorageValue", Qt::Key_PageUp, 1, "60", true},
      {"OilStorageDepotValue", Qt::Key_Down, 1, "200", false},
      {"OilStorageDepotValue", Qt::Key_Up, 1, "250", true},
      {"OilStorageValue", Qt::Key_PageUp, 1, "600", true},
      {"PierLoadingSpeedValue", Qt::Key_PageUp, 12, "100", true},
      {"HarbourBuildingRange", Qt::Key_PageUp, 1, "50", true},
      {"LogisticRampValue", Qt::Key_PageUp, 1, "6", true},
  };
  for (const Case& c : cases) {
    Key(c.box, c.key, c.presses);
    EXPECT_EQ(Text(c.box), c.shown) << c.box.toStdString() << " key " << c.key;
    EXPECT_EQ(Visible(DotOf(c.box)), c.dot) << c.box.toStdString();
  }
}

TEST_F(GoodsControlPanelTest, KontorStorageStopsAtFiveThousand) {
  // The original keeps 75, so the marker is due as soon as the panel loads.
  StoreByType(SettingsFile(), "KON", kValue, "5000");
  Load();
  EXPECT_TRUE(Visible("KontorStorageDot"));
  Key("KontorStorageValue", Qt::Key_Up);
  Key("KontorStorageValue", Qt::Key_PageUp);
  EXPECT_EQ(Text("KontorStorageValue"), "5000");
}

TEST_F(GoodsControlPanelTest, CharacterLimitsAndBounds) {
  Load();
  struct Case {
    QString box;
    QString typed;
    QString whileTyping;
    QString afterwards;
  };
  // The length limit acts during typing, the bounds on leaving the box. "123" is cut to "12",
  // which then rises to the minimum of 45, while "99" drops to 90. "1234" stays, so typed values
  // are not rounded to the key steps.
  for (const Case& c :
       {Case{"LogisticRampValue", "45", "4", "4"}, Case{"LogisticRampValue", "9", "9", "6"},
        Case{"LogisticRampValue", "1", "1", "2"}, Case{"HarbourBuildingRange", "123", "12", "45"},
        Case{"HarbourBuildingRange", "99", "99", "90"}, Case{"HarbourBuildingRange", "60", "60", "60"},
        Case{"KontorStorageValue", "123456", "1234", "1234"}}) {
    Type(c.box, c.typed);
    EXPECT_EQ(Text(c.box), c.whileTyping) << c.box.toStdString() << " " << c.typed.toStdString();
    Leave(c.box);
    EXPECT_EQ(Text(c.box), c.afterwards) << c.box.toStdString() << " " << c.typed.toStdString();
  }
}

TEST_F(GoodsControlPanelTest, ResetGivesTheOriginalText) {
  StoreByType(OriginalFile(), "MAG", kValue, "3");
  Load();
  EXPECT_EQ(Text("LogisticRampValue"), "2");
  EXPECT_TRUE(Visible("LogisticRampDot"));
  // The reset takes 3 from the original document, not the shipped 2.
  Click("LogisticRampResetImg");
  EXPECT_EQ(Text("LogisticRampValue"), "3");
  EXPECT_FALSE(Visible("LogisticRampDot"));
  EXPECT_TRUE(state().unsavedChanges);
}

TEST_F(GoodsControlPanelTest, ResetWithNothingChangedSetsUnsavedChangesExceptTheOilDepots) {
  Load();
  for (const GoodsNames& goods : kGoods) {
    // Cleared in each round, or the flag set by the previous reset would hide a reset that sets
    // nothing.
    state().unsavedChanges = false;
    Click(goods.reset);
    EXPECT_EQ(Text(goods.box), goods.shipped);
    EXPECT_EQ(state().unsavedChanges, goods.box != "OilStorageDepotValue") << goods.type;
  }
  // With a change to undo, the oil depot's reset sets it through the change it causes.
  Key("OilStorageDepotValue", Qt::Key_Up);
  state().unsavedChanges = false;
  Click("OilStorageDepotValueResetImg");
  EXPECT_EQ(Text("OilStorageDepotValue"), "200");
  EXPECT_TRUE(state().unsavedChanges);
}

TEST_F(GoodsControlPanelTest, SavingFourRampsLeavesTheKontorRampsAlone) {
  StoreByType(SettingsFile(), "KON", kValue + 1, "7");
  Load();
  Type("LogisticRampValue", "4");
  Leave("LogisticRampValue");
  Key("DepotStorageValue", Qt::Key_PageUp);
  panels_->SavePanels();
  EXPECT_EQ(StoredByType("MAG", kValue), "4");
  EXPECT_EQ(StoredByType("KON", kValue + 1), "7");
  EXPECT_EQ(StoredByType("KON", kValue), "75");
  EXPECT_EQ(StoredByType("DEP", kValue), "60");
  EXPECT_EQ(StoredByType("HAB", kValue), "45");
}

// "02" and "2" are equal as numbers but differ as text, and the difference in text is what counts
// for the marker.
TEST_F(GoodsControlPanelTest, AnOriginalWithALeadingZeroShowsTheMarker) {
  StoreByType(OriginalFile(), "ANL", kValue, "02");
  Load();
  EXPECT_EQ(Text("PierLoadingSpeedValue"), "2");
  EXPECT_TRUE(Visible("PierLoadingDot"));
}

TEST_F(GoodsControlPanelTest, AMissingRowStopsTheLoad) {
  {
    const BuildingsDocument settings = LoadBuildingsDocument(SettingsFile());
    const BuildingRow depot = RowByType(settings, "DEP");
    // A node is a handle into the document, so removing it changes the tree even though both
    // variables are const.
    depot.node.parent().remove_child(depot.node);
    SaveBuildingsDocument(settings, SettingsFile());
  }
  EXPECT_THROW(panels_->goodsControl().LoadGoodsControlPanel(), Error);
  // Nothing was shown from the incomplete document: the boxes keep their design values.
  EXPECT_EQ(Text("KontorStorageValue"), "75");
  // The shipped value is 2, so 6 proves that the box was not filled. The 75 above could not tell,
  // being both the design value and the shipped one.
  EXPECT_EQ(Text("LogisticRampValue"), "6");
}

}  // namespace
}  // namespace quaystead
