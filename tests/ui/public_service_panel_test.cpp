/*
 * Drives the panel of 32 building rows through its named widgets and checks the values, the
 * markers, the unsaved-changes flag and the stored settings. Tests usually call Load(), act on the
 * boxes, then compare all rows at once through Values() and Dots() with expectations worked out
 * from the shipped numbers. Rows 0 to 30 share one range, while row 31, the water pump, has its
 * own. Stored settings are changed before the load, since the panel takes them over only then.
 */
#include "ui/public_service_panel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>

#include "panel_fixture.h"

namespace quaystead {
namespace {

using testing_support::PanelFixture;
using testing_support::ReadBytes;

// Indexed by row, so the order matters: row 0 is 35, row 11 is 50 and the last entry, row 31, is
// the water pump's 250. A row shows its marker when its value differs from the entry here.
constexpr std::array<int, 32> kShippedValues = {35, 30, 25, 30, 40, 35, 40, 45, 35, 45, 25,
                                                50, 44, 44, 44, 40, 30, 30, 30, 20, 50, 30,
                                                50, 35, 18, 25, 24, 12, 12, 12, 30, 250};
// Position of the value within a stored row, as StoredByPos and StoreByPos take it. In entry 32,
// which belongs to the shared value, the next position holds the tick, "-1" when set.
constexpr int kValue = 3;

// Builds a widget name from its prefix and row number without padding: "PSBValue" and 3 give
// "PSBValue3".
QString Row(const char* prefix, int row) {
  return QString::fromLatin1(prefix) + QString::number(row);
}

class PublicServicePanelTest : public PanelFixture {
 protected:
  std::vector<int> Values() const {
    std::vector<int> values;
    for (int row = 0; row < 32; ++row) values.push_back(Text(Row("PSBValue", row)).toInt());
    return values;
  }
  std::vector<bool> Dots() const {
    std::vector<bool> dots;
    for (int row = 0; row < 32; ++row) dots.push_back(Visible(Row("PSBDot", row)));
    return dots;
  }
  static std::vector<int> Shipped() { return {kShippedValues.begin(), kShippedValues.end()}; }
  // Rows 0 to 30 at `value`, the water pump at its own.
  static std::vector<int> AllAt(int value, int waterPump) {
    std::vector<int> values(32, value);
    values[31] = waterPump;
    return values;
  }
  // Works out the markers from the values rather than from what was edited. With all rows at 40
  // and the pump at 250, rows 4, 6, 15 and 31 stay unmarked because they ship with those numbers.
  static std::vector<bool> DotsWhereShippedDiffers(const std::vector<int>& values) {
    std::vector<bool> dots;
    for (int row = 0; row < 32; ++row) dots.push_back(values[row] != kShippedValues[row]);
    return dots;
  }
  // Types the shared value and then leaves the box. What follows depends on the tick: when set,
  // all rows take the value; when clear, they show the shipped numbers.
  void SetAllValue(int value) {
    Type("PSBUseForAllValue", QString::number(value));
    Leave("PSBUseForAllValue");
  }
};

TEST_F(PublicServicePanelTest, ShowsTheShippedRowsWithoutMarkers) {
  Load();
  EXPECT_EQ(Values(), Shipped());
  EXPECT_EQ(Dots(), std::vector<bool>(32, false));
  EXPECT_FALSE(Checked("PSBUseForAll"));
  EXPECT_EQ(Text("PSBUseForAllValue"), "35");
  EXPECT_FALSE(Visible("PsbUseForAllDot"));
  EXPECT_TRUE(panels_->publicService().ready());
  EXPECT_EQ(Find<QLabel>("PSBName6")->text(), QString::fromUtf8("Varieté"));
  EXPECT_EQ(Find<QLabel>("PSBName31")->text(), "Wasserpumpe");
  // "icon_Oil" of row 28 finds the collection's "icon_oil", the picture of row 29.
  EXPECT_FALSE(Find<QLabel>("PSBImage28")->pixmap().isNull());
  EXPECT_EQ(Find<QLabel>("PSBImage28")->pixmap().toImage(), Find<QLabel>("PSBImage29")->pixmap().toImage());
  EXPECT_TRUE(Visible("PSBFrame11"));
}

// Rows are 44 pixels apart, so row 15 stands at 116 + 15 * 44 = 776 and row 16 starts again at
// 116. The right column's pictures and names lie 310 pixels further right, but its names are 5
// pixels narrower, so the value, marker and reset move by only 305.
TEST_F(PublicServicePanelTest, RowsStandInTwoColumnsOfSixteen) {
  Load();
  struct Case {
    int row;
    QRect image, name, value, dot, reset;
  };
  for (const Case& c : {Case{0,
                             {560, 116, 32, 32},
                             {602, 116, 105, 32},
                             {709, 119, 80, 28},
                             {791, 119, 23, 23},
                             {816, 119, 23, 23}},
                        Case{15,
                             {560, 776, 32, 32},
                             {602, 776, 105, 32},
                             {709, 779, 80, 28},
                             {791, 779, 23, 23},
                             {816, 779, 23, 23}},
                        Case{16,
                             {870, 116, 32, 32},
                             {912, 116, 100, 32},
                             {1014, 119, 80, 28},
                             {1096, 119, 23, 23},
                             {1121, 119, 23, 23}},
                        Case{31,
                             {870, 776, 32, 32},
                             {912, 776, 100, 32},
                             {1014, 779, 80, 28},
                             {1096, 779, 23, 23},
                             {1121, 779, 23, 23}}}) {
    EXPECT_EQ(Find<QWidget>(Row("PSBImage", c.row))->geometry(), c.image) << c.row;
    EXPECT_EQ(Find<QWidget>(Row("PSBName", c.row))->geometry(), c.name) << c.row;
    EXPECT_EQ(Find<QWidget>(Row("PSBValue", c.row))->geometry(), c.value) << c.row;
    EXPECT_EQ(Find<QWidget>(Row("PSBDot", c.row))->geometry(), c.dot) << c.row;
    // The frame shares the marker's rectangle, so a marker that appears covers exactly that place.
    EXPECT_EQ(Find<QWidget>(Row("PSBFrame", c.row))->geometry(), c.dot) << c.row;
    EXPECT_EQ(Find<QWidget>(Row("PSBReset", c.row))->geometry(), c.reset) << c.row;
  }
}

TEST_F(PublicServicePanelTest, RowElevenUpAndBackAndItsReset) {
  Load();
  Key("PSBValue11", Qt::Key_Up);
  EXPECT_EQ(Text("PSBValue11"), "51");
  std::vector<bool> onlyEleven(32, false);
  onlyEleven[11] = true;
  EXPECT_EQ(Dots(), onlyEleven);
  EXPECT_TRUE(state().unsavedChanges);
  // Back at the shipped 50 the marker goes, but the flag stays: it records that something was
  // edited, not that a value differs.
  Key("PSBValue11", Qt::Key_Down);
  EXPECT_FALSE(Visible("PSBDot11"));
  EXPECT_TRUE(state().unsavedChanges);

  Type("PSBValue11", "51");
  EXPECT_TRUE(Visible("PSBDot11"));
  // Cleared by hand so that the check after the click proves the reset itself sets the flag.
  state().unsavedChanges = false;
  Click("PSBReset11");
  EXPECT_EQ(Text("PSBValue11"), "50");
  EXPECT_FALSE(Visible("PSBDot11"));
  EXPECT_TRUE(state().unsavedChanges);
}

TEST_F(PublicServicePanelTest, ClickingIntoARowOnlyChecksItAndLeavesUnsavedChanges) {
  Load();
  QTest::mouseClick(Box("PSBValue4")->findChild<QWidget*>(), Qt::LeftButton);
  EXPECT_FALSE(state().unsavedChanges);
  EXPECT_FALSE(Visible("PSBDot4"));
}

TEST_F(PublicServicePanelTest, TickingAllBuildingsAtFortySetsEveryRow) {
  Load();
  SetAllValue(40);
  EXPECT_EQ(Values(), Shipped());  // the value alone changes nothing while the box is clear
  ClickButton("PSBUseForAll");
  EXPECT_EQ(Values(), AllAt(40, 250));
  std::vector<bool> dots = DotsWhereShippedDiffers(AllAt(40, 250));
  EXPECT_FALSE(dots[31]);
  EXPECT_EQ(Dots(), dots);
  EXPECT_TRUE(Visible("PsbUseForAllDot"));
  EXPECT_TRUE(state().unsavedChanges);
}

// The pump takes five times the value, held between 250 and 750: 100 gives 500, 150 just reaches
// 750, and 12 would give 60 and is raised to 250. The box stays ticked throughout, so each new
// value reaches the rows at once.
TEST_F(PublicServicePanelTest, WaterPumpFollowsFiveTimesTheValueWithinItsRange) {
  Load();
  ClickButton("PSBUseForAll");
  struct Case {
    int value;
    int waterPump;
  };
  for (const Case& c : {Case{100, 500}, Case{150, 750}, Case{12, 250}, Case{60, 300}}) {
    SetAllValue(c.value);
    EXPECT_EQ(Values(), AllAt(c.value, c.waterPump)) << c.value;
    EXPECT_EQ(Dots(), DotsWhereShippedDiffers(AllAt(c.value, c.waterPump))) << c.value;
  }
}

TEST_F(PublicServicePanelTest, ClearingTheBoxOrChangingTheValueWhileClearRestoresEveryRow) {
  Load();
  ClickButton("PSBUseForAll");
  Key("PSBValue3", Qt::Key_Up, 5);  // edited one by one after the tick
  ClickButton("PSBUseForAll");
  EXPECT_EQ(Values(), Shipped());
  EXPECT_EQ(Dots(), std::vector<bool>(32, false));
  EXPECT_FALSE(Visible("PsbUseForAllDot"));

  Key("PSBValue3", Qt::Key_Up, 5);
  Key("PSBValue31", Qt::Key_PageUp);
  // Makes sure the edits took hold; otherwise the restoring checked below would prove nothing.
  ASSERT_NE(Values(), Shipped());
  Key("PSBUseForAllValue", Qt::Key_Up);  // 35 to 36 with the box clear
  EXPECT_EQ(Text("PSBUseForAllValue"), "36");
  EXPECT_EQ(Values(), Shipped());
  EXPECT_EQ(Dots(), std::vector<bool>(32, false));
}

TEST_F(PublicServicePanelTest, AllResetImageClearsTheBoxAndRestoresTheRows) {
  Load();
  SetAllValue(90);
  ClickButton("PSBUseForAll");
  ASSERT_EQ(Values(), AllAt(90, 450));
  state().unsavedChanges = false;
  Click("PSBAllResetImg");
  EXPECT_FALSE(Checked("PSBUseForAll"));
  EXPECT_EQ(Text("PSBUseForAllValue"), "35");
  EXPECT_EQ(Values(), Shipped());
  EXPECT_EQ(Dots(), std::vector<bool>(32, false));
  EXPECT_FALSE(Visible("PsbUseForAllDot"));
  EXPECT_TRUE(state().unsavedChanges);
}

// Entry 32 keeps the shared value and the tick, while each row's own value is written as well. The
// pump is checked apart from the loop because 5 * 40 = 200 is raised to its lower limit of 250.
TEST_F(PublicServicePanelTest, SavingTickedAtFortyAndTheStateAfterARestart) {
  Load();
  SetAllValue(40);
  ClickButton("PSBUseForAll");
  panels_->SavePanels();
  EXPECT_EQ(StoredByPos(32, kValue), "40");
  EXPECT_EQ(StoredByPos(32, kValue + 1), "-1");
  for (int pos = 0; pos < 31; ++pos) EXPECT_EQ(StoredByPos(pos, kValue), "40") << pos;
  EXPECT_EQ(StoredByPos(31, kValue), "250");

  Restart();
  EXPECT_TRUE(Checked("PSBUseForAll"));
  EXPECT_EQ(Text("PSBUseForAllValue"), "40");
  EXPECT_EQ(Values(), AllAt(40, 250));
  EXPECT_EQ(Dots(), DotsWhereShippedDiffers(AllAt(40, 250)));
  // Ticking by hand showed this marker, but a tick that comes from the stored settings does not.
  EXPECT_FALSE(Visible("PsbUseForAllDot"));
  EXPECT_FALSE(state().unsavedChanges);
}

TEST_F(PublicServicePanelTest, SpinningStopsAtTheRowLimits) {
  Load();
  struct Case {
    const char* box;
    Qt::Key key;
    int presses;
    QString shown;
  };
  // The cases run on one panel in this order, so the second starts from the 12 the first left.
  // Each has more presses than the range needs, to show that the value stops at the limit instead
  // of passing it or wrapping round.
  for (const Case& c :
       {Case{"PSBValue0", Qt::Key_PageDown, 5, "12"}, Case{"PSBValue0", Qt::Key_PageUp, 20, "150"},
        Case{"PSBValue31", Qt::Key_Down, 3, "250"}, Case{"PSBValue31", Qt::Key_PageUp, 60, "750"}}) {
    Key(c.box, c.key, c.presses);
    EXPECT_EQ(Text(c.box), c.shown) << c.box;
  }
}

// The values must be stored before Load(). Rows 3 and 7 stand in the left column, 20 and 31 in the
// right; the shared value in entry 32 is limited like an ordinary row, so its 500 shows as 150.
TEST_F(PublicServicePanelTest, StoredValuesOutsideTheRangeShowAsTheNearerLimitInBothColumns) {
  StoreByPos(SettingsFile(), 3, kValue, "5");
  StoreByPos(SettingsFile(), 7, kValue, "400");
  StoreByPos(SettingsFile(), 20, kValue, "8");
  StoreByPos(SettingsFile(), 31, kValue, "100");
  StoreByPos(SettingsFile(), 32, kValue, "500");
  Load();
  EXPECT_EQ(Text("PSBValue3"), "12");
  EXPECT_EQ(Text("PSBValue7"), "150");
  EXPECT_EQ(Text("PSBValue20"), "12");
  EXPECT_EQ(Text("PSBValue31"), "250");
  EXPECT_EQ(Text("PSBUseForAllValue"), "150");
  // Markers compare the shown value, not the stored one: the pump's 100 is raised to 250 and
  // matches, while row 3 shows 12 against a shipped 30.
  EXPECT_FALSE(Visible("PSBDot31"));  // shown as 250, the original
  EXPECT_TRUE(Visible("PSBDot3"));
}

TEST_F(PublicServicePanelTest, FullResetReturnsToTheGameValues) {
  Load();
  SetAllValue(70);
  ClickButton("PSBUseForAll");
  panels_->publicService().ResetPublicServicePanel();
  EXPECT_EQ(Values(), Shipped());
  EXPECT_EQ(Dots(), std::vector<bool>(32, false));
  EXPECT_EQ(Text("PSBUseForAllValue"), "35");
  EXPECT_FALSE(Checked("PSBUseForAll"));
  EXPECT_FALSE(Visible("PsbUseForAllDot"));
}

// A name with markup from the settings document is shown as plain text, never as rich text.
TEST_F(PublicServicePanelTest, ANameWithMarkupIsShownAsPlainText) {
  // A QLabel left at its default format would detect this as rich text and try to load the image,
  // so the format must be set explicitly.
  const std::string markup = "<img src=\"/usr/share/pixmaps/debian-logo.png\"><b>Schule</b>";
  StoreByPos(SettingsFile(), 5, kNamePosition, markup);
  Load();
  const auto* name = Find<QLabel>("PSBName5");
  EXPECT_EQ(name->textFormat(), Qt::PlainText);
  EXPECT_EQ(name->text().toStdString(), markup);
  for (int row = 0; row < 32; ++row)
    EXPECT_EQ(Find<QLabel>(Row("PSBName", row))->textFormat(), Qt::PlainText);
}

// The pump's row is removed from the original document, not from the settings file. The settings
// are read before and after the failed load and must be the same byte for byte.
TEST_F(PublicServicePanelTest, AMissingRowStopsTheLoadAndWritesNothing) {
  {
    const BuildingsDocument original = LoadBuildingsDocument(OriginalFile());
    const BuildingRow pump = RowByPos(original, 31);
    pump.node.parent().remove_child(pump.node);
    SaveBuildingsDocument(original, OriginalFile());
  }
  const std::string before = ReadBytes(SettingsFile());
  EXPECT_THROW(panels_->publicService().LoadPublicServicePanel(), Error);
  EXPECT_FALSE(panels_->publicService().rowsCreated());
  EXPECT_EQ(ReadBytes(SettingsFile()), before);
}

// Row 20 is in the right column, so the left one would already exist if rows were created while
// their values were being read. All values must therefore be converted before the first widget is
// made.
TEST_F(PublicServicePanelTest, ABadValueInTheRightColumnCreatesNoRowAtAll) {
  StoreByPos(SettingsFile(), 20, kValue, "fünfzig");
  // Caught by hand rather than with EXPECT_THROW so that the message can be compared too.
  try {
    panels_->publicService().LoadPublicServicePanel();
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "'fünfzig' ist kein gültiger Integerwert");
  }
  EXPECT_EQ(host_->findChild<QWidget*>("PSBValue0"), nullptr);
  EXPECT_FALSE(panels_->publicService().rowsCreated());
}

}  // namespace
}  // namespace quaystead
