#include "model/editor_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/error.h"
#include "support/files.h"

namespace quaystead {
namespace {

using enum GoodsSetting;

const std::filesystem::path kTemplate = test::kSourceDir / "resources/template/XMLG";

struct Documents {
  BuildingsDocument original = LoadBuildingsDocument(kTemplate / "BuildingsShortOrg.xml");
  BuildingsDocument settings = LoadBuildingsDocument(kTemplate / "BuildingsShort.xml");
};

EditorModel Loaded(const Documents& documents) {
  EditorModel model;
  model.LoadGoods(documents.original, documents.settings);
  return model;
}

TEST(EditorModelGoods, LoadsTheGameValuesAndTheStoredValuesAndNothingDiffers) {
  const Documents documents;
  const EditorModel model = Loaded(documents);
  EXPECT_TRUE(model.goodsLoaded());
  const PerGoodsSetting<int> shipped = {{75, 2, 2, 50, 200, 500, 45}};
  for (GoodsSetting setting : kGoodsSettingOrder) {
    EXPECT_EQ(model.Number(setting), shipped[setting]) << Index(setting);
    EXPECT_EQ(model.GameText(setting), std::to_string(shipped[setting])) << Index(setting);
    EXPECT_FALSE(model.Differs(setting)) << Index(setting);
  }
}

// The handler's rule: the box's text against the game's text, on every edit; the number kept within bounds.
TEST(EditorModelGoods, AnEditDiffersByItsTextAndKeepsItsNumberWithinBounds) {
  const struct {
    GoodsSetting setting;
    const char* shown;
    int number;
    int kept;
    bool differs;
  } cases[] = {
      {kKontorStorage, "100", 100, 100, true},      {kKontorStorage, "75", 75, 75, false},
      {kKontorStorage, "075", 75, 75, true},  // typed with a leading zero: not the game's text
      {kKontorStorage, "9999", 9999, 5000, true},   {kLogisticRamp, "1", 1, 2, true},
      {kHarbourBuildingRange, "45", 45, 45, false}, {kOilStorage, "", 500, 500, true},
  };
  const Documents documents;
  for (const auto& example : cases) {
    EditorModel model = Loaded(documents);
    model.EditGoods(example.setting, example.shown, example.number);
    EXPECT_EQ(model.Number(example.setting), example.kept) << example.shown;
    EXPECT_EQ(model.Differs(example.setting), example.differs) << example.shown;
  }
}

TEST(EditorModelGoods, ResetBringsBackTheGamesNumberAndTheGameValueCanBeReplaced) {
  const Documents documents;
  EditorModel model = Loaded(documents);
  model.EditGoods(kDepotStorage, "300", 300);
  const int reset = EditorModel::GameNumber(kDepotStorage, documents.original);
  EXPECT_EQ(reset, 50);
  model.EditGoods(kDepotStorage, std::to_string(reset), reset);
  EXPECT_FALSE(model.Differs(kDepotStorage));

  // Another source of game values, such as the installed game's: the same value now differs from it.
  model.SetGameText(kDepotStorage, "100");
  EXPECT_TRUE(model.Differs(kDepotStorage));
}

TEST(EditorModelGoods, ADocumentWithoutARowKeepsTheValuesAndCountsAsNotLoaded) {
  const Documents documents;
  EditorModel model = Loaded(documents);
  model.EditGoods(kPierLoadingSpeed, "10", 10);
  Documents broken;
  const BuildingRow harbourArea = RowByType(broken.settings, row_type::kHarbourArea);
  harbourArea.node.parent().remove_child(harbourArea.node);
  EXPECT_THROW(model.LoadGoods(broken.original, broken.settings), Error);
  EXPECT_EQ(model.Number(kPierLoadingSpeed), 10);
  EXPECT_FALSE(model.goodsLoaded()) << "nothing differs while the values are not loaded";
  EXPECT_FALSE(model.Differs(kPierLoadingSpeed));
}

TEST(EditorModelGoods, AStoredValueOutsideItsBoundsIsTheNearerBound) {
  Documents documents;
  SetAttributeAt(RowByType(documents.settings, row_type::kWarehouse), kFirstValuePosition, "9");
  const EditorModel model = Loaded(documents);
  EXPECT_EQ(model.Number(kLogisticRamp), 6);
  EXPECT_TRUE(model.Differs(kLogisticRamp));
}

// A sequence of edits as the player makes them: what the save writes and what the generator is given.
TEST(EditorModelGoods, SaveAndGeneratorInputAfterASequenceOfEdits) {
  Documents documents;
  EditorModel model = Loaded(documents);
  model.EditGoods(kKontorStorage, "3", 3);  // typing "350", one key at a time
  model.EditGoods(kKontorStorage, "35", 35);
  model.EditGoods(kKontorStorage, "350", 350);
  model.EditGoods(kOilStorageDepot, "1000", 1000);
  model.EditGoods(kOilStorageDepot, "200", 200);  // back to the game's value

  model.WriteGoods(documents.settings);
  EXPECT_EQ(AttributeAt(RowByType(documents.settings, row_type::kKontor), kFirstValuePosition), "350");
  EXPECT_EQ(AttributeAt(RowByType(documents.settings, row_type::kOilDepot), kFirstValuePosition), "200");

  EditorValues values;
  model.TakeGoods(values);
  EXPECT_EQ(values.goods[kKontorStorage].text, "350");
  EXPECT_TRUE(values.goods[kKontorStorage].changed);
  EXPECT_EQ(values.goods[kOilStorageDepot].text, "200");
  EXPECT_FALSE(values.goods[kOilStorageDepot].changed);
  EXPECT_FALSE(values.goods[kHarbourBuildingRange].changed);
}

EditorModel WithItemBuildings(const Documents& documents) {
  EditorModel model;
  model.LoadItemBuildingGameValues(documents.original);
  model.SetItemBuildingsLoaded(true);
  return model;
}

// Each building with its own family accepted, as the game has it.
PerItemBuilding<bool> OwnFamily(ItemBuilding building) {
  PerItemBuilding<bool> families;
  families[building] = true;
  return families;
}

// The item-building handler's rule: the radius compared as text, island-wide always differs, and so does any
// family other than the game's.
TEST(EditorModelItemBuildings, AnEditDiffersByRadiusTextIslandWideOrFamilies) {
  using enum ItemBuilding;
  const struct {
    const char* edit;
    ItemBuilding building;
    const char* radius;
    int number;
    bool islandWide;
    std::optional<ItemBuilding> extraFamily;
    int kept;
    bool differs;
  } cases[] = {
      {"the game's values", kTownHall, "17", 17, false, std::nullopt, 17, false},
      {"another radius", kTownHall, "40", 40, false, std::nullopt, 40, true},
      {"a leading zero", kTownHall, "017", 17, false, std::nullopt, 17, true},
      {"island-wide", kHarbourOffice, "28", 28, true, std::nullopt, 28, true},
      {"a further family", kLodge, "15", 15, false, kTownHall, 15, true},
      {"below the bounds", kGuildHouse, "3", 3, false, std::nullopt, 15, true},
      {"above the bounds", kGuildHouse, "999", 999, false, std::nullopt, 125, true},
  };
  const Documents documents;
  for (const auto& example : cases) {
    EditorModel model = WithItemBuildings(documents);
    PerItemBuilding<bool> families = OwnFamily(example.building);
    if (example.extraFamily) families[*example.extraFamily] = true;
    model.EditItemBuilding(example.building, example.radius, example.number, families, example.islandWide);
    EXPECT_EQ(model.Differs(example.building), example.differs) << example.edit;
    EditorValues values;
    model.TakeItemBuildings(values);
    EXPECT_EQ(values.itemBuildings[example.building].radiusText, example.radius) << example.edit;
    EXPECT_EQ(values.itemBuildings[example.building].changed, example.differs) << example.edit;
    BuildingsDocument settings = LoadBuildingsDocument(kTemplate / "BuildingsShort.xml");
    model.WriteItemBuildings(settings);
    const BuildingRow row = RowByType(settings, kItemBuildingRules[example.building].rowType);
    EXPECT_EQ(IntAt(row, kFirstValuePosition), example.kept) << example.edit;
    EXPECT_EQ(FlagAt(row, kIslandWidePosition), example.islandWide) << example.edit;
  }
}

TEST(EditorModelItemBuildings, NothingDiffersUntilLoadedAndTheGameRadiusCanBeReplaced) {
  const Documents documents;
  EditorModel model;
  model.LoadItemBuildingGameValues(documents.original);
  model.EditItemBuilding(ItemBuilding::kTownHall, "40", 40, OwnFamily(ItemBuilding::kTownHall), false);
  EXPECT_FALSE(model.Differs(ItemBuilding::kTownHall)) << "not yet shown by the panel";
  model.SetItemBuildingsLoaded(true);
  EXPECT_TRUE(model.Differs(ItemBuilding::kTownHall));
  model.SetGameRadiusText(ItemBuilding::kTownHall, "40");
  EXPECT_FALSE(model.Differs(ItemBuilding::kTownHall));
}

EditorModel WithPublicService(const Documents& documents) {
  EditorModel model;
  model.LoadPublicServiceGameValues(documents.original);
  model.SetPublicServiceLoaded(true);
  for (int row = 0; row < kPublicServiceRowCount; ++row) model.EditRow(row, model.GameValue(row));
  return model;
}

// The public-service handler's rules: a row differs when its number is not the game's; each row keeps to
// its bounds, the water pump to its own.
TEST(EditorModelPublicService, ARowDiffersByItsNumberWithinItsBounds) {
  const int waterPump = Index(PublicServiceRow::kWaterPump);
  const struct {
    int row;
    int value;
    int kept;
    bool differs;
  } cases[] = {
      {0, 35, 35, false},           {0, 36, 36, true},
      {11, 200, 150, true},         {5, 1, 12, true},
      {waterPump, 250, 250, false}, {waterPump, 100, 250, false},
      {waterPump, 900, 750, true},
  };
  const Documents documents;
  for (const auto& example : cases) {
    EditorModel model = WithPublicService(documents);
    model.EditRow(example.row, example.value);
    EXPECT_EQ(model.RowValue(example.row), example.kept) << example.row << " " << example.value;
    EXPECT_EQ(model.RowDiffers(example.row), example.differs) << example.row << " " << example.value;
  }
}

TEST(EditorModelPublicService, TheAllBuildingsValueGivesEveryRowItAndTheWaterPumpFiveTimesIt) {
  const std::array<int, kPublicServiceRowCount> values = EditorModel::AllBuildingsRowValues(60);
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    EXPECT_EQ(values[static_cast<size_t>(row)], row == Index(PublicServiceRow::kWaterPump) ? 300 : 60) << row;
  }
}

TEST(EditorModelPublicService, SaveAndGeneratorInputWithTheAllBuildingsValueInForce) {
  Documents documents;
  EditorModel model = WithPublicService(documents);
  const std::array<int, kPublicServiceRowCount> values = EditorModel::AllBuildingsRowValues(40);
  for (int row = 0; row < kPublicServiceRowCount; ++row) model.EditRow(row, values[static_cast<size_t>(row)]);
  model.SetAllBuildings(40, true);
  model.SetAllBuildingsInForce(true);

  model.WritePublicService(documents.settings);
  // Five times 40 is below the water pump's range: it keeps its smallest value.
  EXPECT_EQ(AttributeAt(RowByPos(documents.settings, 31), kFirstValuePosition), "250");
  EXPECT_EQ(AttributeAt(RowByPos(documents.settings, 4), kFirstValuePosition), "40");
  const BuildingRow allBuildings = RowByPos(documents.settings, kAllBuildingsPos);
  EXPECT_EQ(AttributeAt(allBuildings, kFirstValuePosition), "40");
  EXPECT_EQ(AttributeAt(allBuildings, kFirstValuePosition + 1), "-1");

  EditorValues input;
  model.TakePublicService(input);
  EXPECT_TRUE(input.allBuildingsChanged);
  EXPECT_EQ(input.publicService[4].value, 40);
  EXPECT_FALSE(input.publicService[4].changed) << "the church's game value is 40";
  EXPECT_TRUE(input.publicService[0].changed);

  // A panel that could not be loaded: nothing differs.
  model.SetPublicServiceLoaded(false);
  model.TakePublicService(input);
  EXPECT_FALSE(input.allBuildingsChanged);
  EXPECT_FALSE(input.publicService[0].changed);
}

}  // namespace
}  // namespace quaystead
