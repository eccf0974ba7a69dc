/*
 * Builds the sets of editor values that tests compare with or feed to the generator. ShippedValues
 * is the unchanged state, ChangeEveryValue edits a set in place, and EveryValueChanged applies the
 * second to the first. The changed flags are set by hand here, not worked out by comparison, so a
 * new value needs its flag set as well.
 */
#include "support/shipped_values.h"

namespace quaystead::test {

EditorValues ShippedValues() {
  EditorValues values;
  // In each entry come the radius, the island-wide tick, the accepted families and the changed
  // flag. Each building starts with a different one of the four families ticked.
  values.itemBuildings[ItemBuilding::kGuildHouse] = {"15", false, {{true, false, false, false}}, false};
  values.itemBuildings[ItemBuilding::kTownHall] = {"17", false, {{false, true, false, false}}, false};
  values.itemBuildings[ItemBuilding::kHarbourOffice] = {"28", false, {{false, false, true, false}}, false};
  values.itemBuildings[ItemBuilding::kLodge] = {"15", false, {{false, false, false, true}}, false};
  // Indexed by row: row 0 is 35, row 11 is 50 and row 31 is 250. Tests use these row numbers
  // directly, so the order matters.
  const int distances[kPublicServiceRowCount] = {35, 30, 25, 30, 40, 35, 40, 45, 35, 45, 25,
                                                 50, 44, 44, 44, 40, 30, 30, 30, 20, 50, 30,
                                                 50, 35, 18, 25, 24, 12, 12, 12, 30, 250};
  for (int row = 0; row < kPublicServiceRowCount; ++row) values.publicService[row] = {distances[row], false};
  values.goods[GoodsSetting::kKontorStorage] = {"75", false};
  values.goods[GoodsSetting::kLogisticRamp] = {"2", false};
  values.goods[GoodsSetting::kPierLoadingSpeed] = {"2", false};
  values.goods[GoodsSetting::kDepotStorage] = {"50", false};
  values.goods[GoodsSetting::kOilStorageDepot] = {"200", false};
  values.goods[GoodsSetting::kOilStorage] = {"500", false};
  values.goods[GoodsSetting::kHarbourBuildingRange] = {"45", false};
  return values;
}

void ChangeEveryValue(EditorValues& values) {
  values.itemBuildings[ItemBuilding::kGuildHouse] = {"125", false, {{true, true, true, true}}, true};
  values.itemBuildings[ItemBuilding::kTownHall] = {"40", false, {{true, false, true, false}}, true};
  values.itemBuildings[ItemBuilding::kHarbourOffice] = {"60", false, {{false, false, true, true}}, true};
  values.itemBuildings[ItemBuilding::kLodge] = {"30", false, {{true, true, true, false}}, true};
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // Adds to the value already there, so row 0 goes from 35 to 45, and a second call would raise
    // it again. The item buildings and goods get fixed values instead.
    values.publicService[row].value += row == static_cast<int>(PublicServiceRow::kWaterPump) ? 250 : 10;
    values.publicService[row].changed = true;
  }
  values.allBuildingsChanged = true;
  values.goods[GoodsSetting::kKontorStorage] = {"350", true};
  values.goods[GoodsSetting::kLogisticRamp] = {"6", true};
  values.goods[GoodsSetting::kPierLoadingSpeed] = {"10", true};
  values.goods[GoodsSetting::kDepotStorage] = {"300", true};
  values.goods[GoodsSetting::kOilStorageDepot] = {"1000", true};
  values.goods[GoodsSetting::kOilStorage] = {"2000", true};
  values.goods[GoodsSetting::kHarbourBuildingRange] = {"60", true};
}

EditorValues EveryValueChanged() {
  EditorValues values = ShippedValues();
  ChangeEveryValue(values);
  return values;
}

}  // namespace quaystead::test
